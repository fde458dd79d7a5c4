/*
 * Supplies compile-time numbers and strings, so nothing here runs or holds state. PUX_GameData
 * passes the key strings to PUX_PrefsStore, which makes their text part of the save format: after
 * a key's text is changed, the getter finds nothing under the new name and returns its default.
 * Some strings are prefixes that get a number appended, and the language names are values stored
 * under a key, not keys themselves.
 */
#pragma once

// The cat house's fixed numbers and its preference keys.
namespace PUX_Cat::PUX_Const {

inline constexpr int BigGridSum = 12;
inline constexpr int AutoAddSec = 3;
inline constexpr float PanelTime = 0.2f;
inline constexpr int diamondNum = 5;
inline constexpr int adsNum = 6;
inline constexpr int subtwo = 2;
inline constexpr int subthree = 3;
inline constexpr int subsix = 3;
inline constexpr int compoundMix = 30;
inline constexpr int compoundMax = 71;
inline constexpr int supply = 20;
inline constexpr int AutoOpenSurprise = 10;
inline constexpr int AirDropBegin = 180;
inline constexpr int AirTimes = 60;
inline constexpr int ExitGameTime = 60;
inline constexpr int taskCompount = 10001;
inline constexpr int taskAds = 10002;
// Longest time away that pays offline earnings: eight hours.
inline constexpr int MaxExitTime = 28800;
// Highest cat level the game keeps.
inline constexpr int MaxCubeLv = 50;

inline constexpr const char* PUX_LV = "PUX_LV";
inline constexpr const char* PUX_EXP = "PUX_EXP";
inline constexpr const char* PUX_Coin = "PUX_Coin";
inline constexpr const char* PUX_goldWeight = "PUX_goldWeight";
inline constexpr const char* PUX_Diamond = "PUX_Diamond";
// The lasting earnings factor. PUX_GameData broadcasts it multiplied by the temporary one below,
// so 1.5 here with 5 there is announced as 7.5.
inline constexpr const char* PUX_Earnings = "PUX_Earnings";
inline constexpr const char* PUX_EarningsTemp = "PUX_EarningsTemp";
inline constexpr const char* PUX_Speed = "PUX_Speed";
inline constexpr const char* PUX_SpeedTime = "PUX_SpeedTime";
inline constexpr const char* PUX_Discount = "PUX_Discount";
inline constexpr const char* PUX_CubeMaxLv = "PUX_CubeMaxLv";
inline constexpr const char* PUX_CurrentMakeLv = "PUX_CurrentMakeLv";
inline constexpr const char* PUX_Language = "PUX_Language";
inline constexpr const char* PUX_CubeLvUpindex = "PUX_CubeLvUpindex";
inline constexpr const char* PUX_AirFlowItem = "PUX_AirFlowItem";
inline constexpr const char* PUX_HighAirFlowItem = "PUX_HighAirFlowItem";
inline constexpr const char* PUX_BuffLv = "PUX_BuffLv";
inline constexpr const char* PUX_DiscountLv = "PUX_DiscountLv";
inline constexpr const char* PUX_LastTime = "PUX_LastTime";
inline constexpr const char* PUX_LastSignin = "PUX_LastSignin";
inline constexpr const char* PUX_LoginTime = "PUX_LoginTime";
inline constexpr const char* PUX_SigninIndex = "PUX_SigninIndex";
inline constexpr const char* PUX_TurnLimit = "PUX_TurnLimit";
inline constexpr const char* PUX_TurnTime = "PUX_TurnTime";
inline constexpr const char* PUX_SelectBall = "PUX_SelectBall";
inline constexpr const char* PUX_AirEarningTime = "PUX_AirEarningTime";
// A prefix: the counter's number is appended, so counter 3 is saved under "PUX_AchieveLv3". The
// two keys below work the same way with an achievement's id.
inline constexpr const char* PUX_AchieveLv = "PUX_AchieveLv";
inline constexpr const char* PUX_AchieveItem = "PUX_AchieveItem";
inline constexpr const char* PUX_StateAchieveItem = "PUX_StateAchieveItem";
inline constexpr const char* PUX_Power = "PUX_Power";
inline constexpr const char* PUX_offlineSecEarning = "PUX_offlineSecEarning";
inline constexpr const char* PUX_ScenePtr = "PUX_ScenePtr";
// Holds the shake setting as 1 for on, the opposite sense to the "Audio" key, where 1 means off.
inline constexpr const char* PUX_WengWeng = "PUX_WengWeng";
// The player's choice of number notation (NumberNotation).
inline constexpr const char* PUX_Notation = "PUX_Notation";
inline constexpr const char* PUX_BallPos = "PUX_BallPos";
inline constexpr const char* PUX_BallLv = "PUX_BallLv";
// A prefix completed by the cat level, as is PUX_IsFirstTime, so each level has its own saved
// entry.
inline constexpr const char* PUX_BuyNum = "PUX_BuyNum";
inline constexpr const char* PUX_IsFirstTime = "PUX_IsFirstTime";
inline constexpr const char* PUX_HighAirCount = "PUX_HighAirCount";
inline constexpr const char* IsFirstAds = "IsFirstAds";
inline constexpr const char* PUX_Music = "Audio";
inline constexpr const char* isGuide = "isGuide";
// A language table's name, saved as the value of PUX_Language. It is also the fallback when no
// language is stored and the device has already been asked once.
inline constexpr const char* PUX_DefaultLanguage = "language_Chinese";
inline constexpr const char* PUX_ChineseTraditional = "language_ChineseTraditional";
inline constexpr const char* PUX_English = "language_English";
inline constexpr const char* unlockButton = "unlockButton";
inline constexpr const char* lockButton = "lockButton";

}  // namespace PUX_Cat::PUX_Const
