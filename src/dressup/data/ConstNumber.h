#pragma once

#include "platform/core/Math.h"

namespace dressup {

// Named constants of the dress-up game.
struct ConstNumber {
    static constexpr int awardCoin = 20;
    static constexpr int playChaTime = 90;  // seconds between two interstitials
    static constexpr int playChaLongTime = 90;
    static constexpr int ClearBodyTime = 2;
    static constexpr int RateTime = 15;
    static constexpr int FBRateTime = 5;
    static constexpr int CanvasWidth = 1080;
    static constexpr int CanvasHeight = 1920;
    static constexpr short DefaultColor = 18;  // palette id that removes the tint
    static constexpr short ClearHand = 19;     // palette id that clears a coat
    static constexpr short DefaultEyesID = 990;
    // The face the doll wears from the first start and after a clear. DefaultEyesID cannot name
    // it: the catalogue is keyed by item id and 990 is the default back hair.
    static constexpr short DefaultFaceID = 1091;
    static constexpr short DefaultBackHairID = 990;
    static constexpr short DefaultFrontHairID = 899;
    static constexpr short transparencyID = 991;  // the transparent coat
    static constexpr engine::Vec3 MoveOut{0, 5000, 0};
    static constexpr int DefaultSubSuit = 3;
    static constexpr int RateSuit = 13;
    static constexpr int DefaultMoneySuit = 4;
    static constexpr int FreeSuit = 6;
    static constexpr int signinSuit = 25;
    static constexpr float RoomSmall = 0.5f;
    static constexpr float RoomBodyScale = 0.5f;
    static constexpr float PanelTime = 0.0f;
    static constexpr const char* defaultHead = "head_01";
    static constexpr int OpenFBUrl = 6;
    static constexpr int RateNum = 13;
};

}  // namespace dressup
