/*
 * Checks and converts the fields of a JSON request, turning bad input into a RequestError whose
 * text names the field. Each read tests for presence first, then type, then range or finiteness,
 * and converts last. The request is held by reference, so it must outlive the reader.
 */
#include "platform/automation/RequestFields.h"

#include <cmath>

#include "platform/automation/RequestError.h"

namespace engine {
namespace {

// Being noreturn, it lets callers go straight on to the conversion after a failed check.
[[noreturn]] void Fail(const char* field, const char* wanted) {
    throw RequestError(std::string("\"") + field + "\" must be " + wanted);
}

}  // namespace

std::string RequestFields::String(const char* field) const {
    if (!Has(field)) throw RequestError(std::string("missing \"") + field + "\"");
    const auto& value = request_.at(field);
    if (!value.is_string()) Fail(field, "a text");
    return value.get<std::string>();
}

// Only an absent field gives null; one that is present with another type, JSON null included,
// still throws.
std::optional<std::string> RequestFields::OptionalString(const char* field) const {
    if (!Has(field)) return std::nullopt;
    return String(field);
}

// The range applies to values from the request; `fallback` is returned unchecked.
int RequestFields::Int(const char* field, int fallback, int min, int max) const {
    if (!Has(field)) return fallback;
    const auto& value = request_.at(field);
    if (!value.is_number_integer()) Fail(field, "a whole number");
    // Read wide and compared before narrowing, so 5000000000 is refused instead of wrapping to
    // some int within the range.
    const auto number = value.get<long long>();
    if (number < min || number > max)
        throw RequestError(std::string("\"") + field + "\" must be from " + std::to_string(min) + " to " +
                           std::to_string(max));
    return static_cast<int>(number);
}

double RequestFields::Number(const char* field, double fallback) const {
    if (!Has(field)) return fallback;
    return RequiredNumber(field);
}

double RequestFields::RequiredNumber(const char* field) const {
    if (!Has(field)) throw RequestError(std::string("missing \"") + field + "\"");
    const auto& value = request_.at(field);
    if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(field, "a number");
    return value.get<double>();
}

bool RequestFields::Bool(const char* field, bool fallback) const {
    if (!Has(field)) return fallback;
    const auto& value = request_.at(field);
    if (!value.is_boolean()) Fail(field, "true or false");
    return value.get<bool>();
}

Vec2 RequestFields::Point(const char* field) const {
    if (!Has(field)) throw RequestError(std::string("missing \"") + field + "\"");
    const auto& value = request_.at(field);
    // The order matters: the elements may be indexed only once the value is known to be an array
    // of two.
    const bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (!pair || !std::isfinite(value[0].get<double>()) || !std::isfinite(value[1].get<double>()))
        Fail(field, "[x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace engine
