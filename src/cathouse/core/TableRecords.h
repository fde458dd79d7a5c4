#pragma once

#include <cstdint>
#include <string>

#include "platform/io/JsonRecord.h"

// The records of the cat-house tables, filled by member name; every number is 32-bit.
namespace PUX_Cat {

// "Table/KEB_level", keyed by level.
struct PUX_LVObject {
    std::int32_t level = 0;
    std::int32_t Exp = 0;        // experience that completes this level
    std::int32_t CheckNum = 0;   // board cells open at this level
    std::int32_t diamondReward = 0;
    std::int32_t goldReward = 0;
};
ENGINE_JSON_RECORD(PUX_LVObject, level, Exp, CheckNum, diamondReward, goldReward)

// "Table/KEB_ballBase", keyed by ballLv. Amounts are mantissa x 1000^weight.
struct PUX_BallObject {
    std::int32_t ballLv = 0;
    std::int32_t name = 0;
    std::int32_t description = 0;
    float goldPriceBase = 0;
    std::int32_t goldPriceWeight = 0;
    std::int32_t modelId = 0;
    std::int32_t textureId = 0;  // portrait sprite name
    std::int32_t plan = 0;       // board sprite name
    float index = 1;             // store price growth per purchase
    std::int32_t diamondPrice = 0;
    std::int32_t diamondReward = 0;
    float returnsTime = 1;       // seconds per production cycle
    float goldRewardBase = 0;
    std::int32_t goldRewardWeight = 0;
    float exp = 0;
};
ENGINE_JSON_RECORD(PUX_BallObject, ballLv, name, description, goldPriceBase, goldPriceWeight, modelId, textureId, plan,
                   index, diamondPrice, diamondReward, returnsTime, goldRewardBase, goldRewardWeight, exp)

// "Table/count": the unit suffix of each power of 1000.
struct PUX_WeightObject {
    std::int32_t id = 0;
    std::string mark;
};
ENGINE_JSON_RECORD(PUX_WeightObject, id, mark)

// "Table/language_*": the texts by number.
struct PUX_Language {
    std::int32_t Number = 0;
    std::string text;
};
ENGINE_JSON_RECORD(PUX_Language, Number, text)

enum class PrivilegeType : std::int32_t { Buff = 0, Discount = 1 };

// "Table/KEB_science", in file order.
struct PUX_Privilege {
    std::int32_t scienceLv = 0;
    PrivilegeType type = PrivilegeType::Buff;
    std::int32_t name = 0;
    std::int32_t doc = 0;
    float effectValue = 0;
    float goldPriceBase = 0;
    std::int32_t goldPriceWeight = 0;
};
ENGINE_JSON_RECORD(PUX_Privilege, scienceLv, type, name, doc, effectValue, goldPriceBase, goldPriceWeight)

// "Table/KEB_signIn", keyed by day.
struct PUX_SigninObject {
    std::int32_t day = 0;
    std::int32_t diamondReward = 0;
};
ENGINE_JSON_RECORD(PUX_SigninObject, day, diamondReward)

// "Table/turntable", keyed by Id.
struct PUX_TurnObejct {
    std::int32_t Id = 0;
    std::int32_t text = 0;
    std::int32_t image = 0;
    std::int32_t probability = 0;
};
ENGINE_JSON_RECORD(PUX_TurnObejct, Id, text, image, probability)

// "Table/timeprops", keyed by Id.
struct PUX_TimePropObj {
    std::int32_t Id = 0;
    std::string iconname;
    std::int32_t text1 = 0;
    std::int32_t text2 = 0;
    std::int32_t diamond = 0;
};
ENGINE_JSON_RECORD(PUX_TimePropObj, Id, iconname, text1, text2, diamond)

enum class TaskType : std::int32_t { Achieve = 1, TaskCompound = 2, TaskAds = 3 };

// "Table/KEB_ach", in file order. `lv` is the counter watched: a cat level, 10001 merges, 10002 videos.
struct PUX_AchieveObject {
    std::int32_t Id = 0;
    std::string image;
    std::int32_t ballLv = 0;
    std::int32_t name = 0;
    std::int32_t doc = 0;
    TaskType type = TaskType::Achieve;
    std::int32_t sum = 0;
    std::int32_t lv = 0;
    std::int32_t diamondReward = 0;
    std::int32_t goldReward = 0;
};
ENGINE_JSON_RECORD(PUX_AchieveObject, Id, image, ballLv, name, doc, type, sum, lv, diamondReward, goldReward)

}  // namespace PUX_Cat
