/*
 * Gives event names and key prefixes one shared spelling as compile-time strings. The texts, not
 * the constant names, are what reaches the receiver, so renaming a constant is harmless while
 * changing its text starts a new event or key.
 */
#pragma once

namespace dressup {

// Analytics event names and a few preference key prefixes.
struct EventContent {
    static constexpr const char* PopularProduct = "PopularProduct";
    static constexpr const char* Remain_Start = "Remain_Start";
    static constexpr const char* Remain_Room = "Remain_Room";
    static constexpr const char* Remain_Shop_Item = "Remain_Shop_Item";
    static constexpr const char* Remain_Rate = "Remain_Rate";
    static constexpr const char* Remain_Save_Body = "Remain_Save_Body";
    static constexpr const char* Remain_Save_Room = "Remain_Save_Room";
    static constexpr const char* Remain_St_Body = "Remain_St_Body";
    static constexpr const char* Remain_St_Head = "Remain_St_Head";
    static constexpr const char* Remain_St_Room = "Remain_St_Room";
    static constexpr const char* Remain_Share = "Remain_Share";
    static constexpr const char* Remain_Reward = "Remain_Reward";
    static constexpr const char* Remain_H5 = "Remain_H5";
    static constexpr const char* Remain_Interstitial = "Remain_Interstitial";
    static constexpr const char* Revenue_Reward = "Revenue_Reward";
    static constexpr const char* Revenue_H5 = "Revenue_H5";
    static constexpr const char* Revenue_Interstitial = "Revenue_Interstitial";
    // The text ends in lower-case "suit", unlike the constant's name.
    static constexpr const char* PopularProduct_Suit = "PopularProduct_suit";
    static constexpr const char* PopularProduct_Room = "PopularProduct_Room";
    // DataManager appends the slot number, so slot 3 uses "SaveBodyLineX3"; sizes already stored
    // are found only under this text.
    static constexpr const char* SaveBodyLineX = "SaveBodyLineX";
    static constexpr const char* SaveBodyLineY = "SaveBodyLineY";
    // Separate from ConstNumber::RateTime, which is 15.
    static constexpr short RateTime = 20;
};

}  // namespace dressup
