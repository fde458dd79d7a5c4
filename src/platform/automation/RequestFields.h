#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// Typed reads of a request's fields; a missing required field or a wrong type throws a
// RequestError naming the field.
class RequestFields {
public:
    explicit RequestFields(const nlohmann::json& request) : request_(request) {}

    bool Has(const char* field) const { return request_.contains(field); }
    std::string String(const char* field) const;
    std::optional<std::string> OptionalString(const char* field) const;
    // A whole number in [min, max]; `fallback` when the field is missing.
    int Int(const char* field, int fallback, int min, int max) const;
    // A finite number; `fallback` when missing.
    double Number(const char* field, double fallback) const;
    double RequiredNumber(const char* field) const;
    bool Bool(const char* field, bool fallback) const;
    // An [x, y] pair of finite numbers.
    Vec2 Point(const char* field) const;

private:
    const nlohmann::json& request_;
};

}  // namespace engine
