#pragma once

#include <nlohmann/json.hpp>

// Lists the JSON members of a record type in declaration order, which is also the order they
// are written in. Use it in the namespace of the type, after its definition:
//   ENGINE_JSON_RECORD(BodyJsonObject, dressupID, BigEquipTypeID, isShowStore)
// A member is read by its own name; members missing from the text keep their defaults and
// members the type does not list are ignored.
#define ENGINE_JSON_RECORD(Type, ...)                                                   \
    template <class EngineJsonVisitor>                                                  \
    void VisitJsonMembers(Type& record, EngineJsonVisitor&& visit) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_VISIT_MEMBER, __VA_ARGS__)) \
    }                                                                                   \
    template <class EngineJsonVisitor>                                                  \
    void VisitJsonMembers(const Type& record, EngineJsonVisitor&& visit) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_VISIT_MEMBER, __VA_ARGS__)) \
    }

#define ENGINE_JSON_VISIT_MEMBER(member) visit(#member, record.member);
