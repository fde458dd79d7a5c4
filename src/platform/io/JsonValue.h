#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// A JSON document with object members kept in the order they were added.
using JsonNode = nlohmann::ordered_json;

namespace json_detail {

template <class T>
concept Record = requires(T& record) { VisitJsonMembers(record, [](const char*, auto&) {}); };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class Integer>
bool ReadInteger(const JsonNode& node, Integer& out) {
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return false;
        out = static_cast<Integer>(value);
        return true;
    }
    if (!node.is_number_integer()) return false;
    const auto value = node.get<std::int64_t>();
    if constexpr (std::is_signed_v<Integer>) {
        if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return false;
    } else {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<Integer>::max()) return false;
    }
    out = static_cast<Integer>(value);
    return true;
}

// A float as the shortest decimal that reads back as the same float (0.1f is written 0.1).
inline JsonNode FloatNode(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

// The magnitude from which a double no longer rounds to a finite T (FLT_MAX plus half a step).
template <class T>
constexpr double FiniteLimit() {
    if constexpr (std::is_same_v<T, float>) return 0x1.ffffffp127;
    return std::numeric_limits<double>::infinity();
}

// Fills `out` from `node`. On a mismatch answers false with `error` naming where.
template <class T>
bool ReadValue(const JsonNode& node, T& out, std::string& error);

template <Record T>
bool ReadRecord(const JsonNode& node, T& out, std::string& error) {
    // A null in place of a record (a list element, a table row) is not a record: code that walks
    // a list of records may rely on every element being there.
    if (!node.is_object()) {
        error = "expected an object";
        return false;
    }
    bool ok = true;
    VisitJsonMembers(out, [&](const char* name, auto& member) {
        if (!ok) return;
        const auto found = node.find(name);
        if (found == node.end() || found->is_null()) return;
        if (!ReadValue(*found, member, error)) {
            error = std::string(name) + ": " + error;
            ok = false;
        }
    });
    return ok;
}

template <class T>
bool ReadValue(const JsonNode& node, T& out, std::string& error) {
    bool ok = true;
    if constexpr (std::is_same_v<T, bool>) {
        ok = node.is_boolean();
        if (ok) out = node.get<bool>();
        if (!ok) error = "expected true or false";
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ok = ReadInteger(node, raw);
        if (ok) out = static_cast<T>(raw);
        if (!ok) error = "expected an enumeration number";
    } else if constexpr (std::is_integral_v<T>) {
        ok = ReadInteger(node, out);
        if (!ok) error = "expected a whole number that fits";
    } else if constexpr (std::is_floating_point_v<T>) {
        // A number beyond the member's range would become an infinity that later casts trip on.
        const double value = node.is_number() ? node.get<double>() : 0;
        ok = node.is_number() && std::abs(value) < FiniteLimit<T>();
        if (ok) out = static_cast<T>(value);
        if (!ok) error = "expected a number that fits";
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = node.is_string() || node.is_null();
        if (ok) out = node.is_null() ? std::string() : node.get<std::string>();
        if (!ok) error = "expected a text";
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (node.is_null()) return true;
        if (!node.is_array()) {
            error = "expected a list";
            return false;
        }
        out.resize(node.size());
        for (std::size_t i = 0; i < node.size() && ok; ++i) {
            ok = ReadValue(node[i], out[i], error);
            if (!ok) error = "[" + std::to_string(i) + "] " + error;
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        out.reset();
        auto made = std::make_shared<typename T::element_type>();
        ok = ReadValue(node, *made, error);
        if (ok) out = std::move(made);
    } else {
        static_assert(Record<T>, "list the members of this type with ENGINE_JSON_RECORD");
        ok = ReadRecord(node, out, error);
    }
    return ok;
}

template <class T>
JsonNode WriteValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatNode(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        JsonNode list = JsonNode::array();
        for (const auto& element : value) list.push_back(WriteValue(element));
        return list;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!value) return nullptr;
        return WriteValue(*value);
    } else {
        static_assert(Record<T>, "list the members of this type with ENGINE_JSON_RECORD");
        JsonNode object = JsonNode::object();
        VisitJsonMembers(value, [&](const char* name, const auto& member) { object[name] = WriteValue(member); });
        return object;
    }
}

}  // namespace json_detail
}  // namespace engine
