/*
 * Lets callers fill an event's properties with plain strings and numbers: the implicit
 * constructors reduce each argument to one of three stored kinds, and ToJson passes on whichever
 * is held, so numbers stay numbers in the JSON.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One property value of an analytics event: a text or a number.
class EventValue {
public:
    EventValue(std::string text) : value_(std::move(text)) {}
    EventValue(std::string_view text) : value_(std::string(text)) {}
    EventValue(const char* text) : value_(std::string(text)) {}
    // Also takes bool, so true is stored as the number 1.
    template <std::integral T>
    EventValue(T number) : value_(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    EventValue(T number) : value_(static_cast<double>(number)) {}

    nlohmann::json ToJson() const {
        return std::visit([](const auto& v) { return nlohmann::json(v); }, value_);
    }

private:
    std::variant<std::string, std::int64_t, double> value_;
};

using EventProperties = std::map<std::string, EventValue, std::less<>>;

}  // namespace engine
