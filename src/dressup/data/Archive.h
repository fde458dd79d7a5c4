#pragma once

#include <string_view>

namespace dressup {

// Named preference flags of the dress-up game. The "first" flags read true until set; the others
// read false until set.
class Archive {
public:
    static bool GetIsFirstWatchAds();
    static void SetIsFirstWatchAds();
    static bool GetIsFirstEnterGame();
    static void SetIsFirstEnterGame();
    static bool GetIsFirstInCat();
    static void SetIsFirstInCat();
    static bool GetIsGood();
    // Also shows the rating-reward items at once.
    static void SetIsGood();
    static bool GetAppearGood();
    static void SetAppearGood();
    // Rewarded videos watched for a suit, under its id in decimal.
    static int GetPackageAdsTimes(std::string_view key);
    static void SetPackageAdsTimes(std::string_view key, int count);
};

}  // namespace dressup
