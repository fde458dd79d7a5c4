/*
 * Keeps yes/no flags and per-suit counters as integers in the preferences. A flag counts as set
 * only while its stored integer is exactly 1; the "first" getters negate that test, so an absent
 * key answers true there and false elsewhere.
 */
#include "dressup/data/Archive.h"

#include "dressup/data/JsonManager.h"
#include "platform/io/PlayerPrefs.h"

namespace dressup {
namespace {

using engine::PlayerPrefs;

bool IsOne(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

bool Archive::GetIsFirstWatchAds() { return !IsOne("FirstWatchAds"); }
void Archive::SetIsFirstWatchAds() { PlayerPrefs::SetInt("FirstWatchAds", 1); }
bool Archive::GetIsFirstEnterGame() { return !IsOne("FirstEnterGame"); }
void Archive::SetIsFirstEnterGame() { PlayerPrefs::SetInt("FirstEnterGame", 1); }
bool Archive::GetIsFirstInCat() { return !IsOne("FirstInCat"); }
void Archive::SetIsFirstInCat() { PlayerPrefs::SetInt("FirstInCat", 1); }
bool Archive::GetIsGood() { return IsOne("GetIsGood"); }

void Archive::SetIsGood() {
    PlayerPrefs::SetInt("GetIsGood", 1);
    // Must follow the write above: UnLockGood asks GetIsGood first and returns without creating
    // anything while the flag is unset.
    JsonManager::Instance().UnLockGood();
}

bool Archive::GetAppearGood() { return IsOne("GetAppearGood"); }
void Archive::SetAppearGood() { PlayerPrefs::SetInt("GetAppearGood", 1); }
int Archive::GetPackageAdsTimes(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }
void Archive::SetPackageAdsTimes(std::string_view key, int count) { PlayerPrefs::SetInt(key, count); }

}  // namespace dressup
