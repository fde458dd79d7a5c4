/*
 * Loads the colour table and the owned lists on first request, and keeps balances, slot prices and
 * look sizes in the preferences. A balance read goes from the stored text through decryption and
 * decimal parsing into a cached member. A balance write compares with that member, stores new
 * cipher text and then announces the change through EventManager. The owned lists are read by
 * JsonManager, which also appends to these same vectors when something is bought.
 */
#include "dressup/data/DataManager.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "dressup/data/Encryption.h"
#include "dressup/data/EventContent.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/data/RecordsJson.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/io/TableText.h"
#include "platform/render/Screen.h"
#include "services/BuildSettings.h"

namespace dressup {
namespace {

using engine::PlayerPrefs;

struct ScreenSize {
    int width = engine::Screen::width;
    int height = engine::Screen::height;
};

// The static is built on the first call, so a later change of the window size does not alter the
// result.
const ScreenSize& FirstScreenSize() {
    static const ScreenSize size;
    return size;
}

// Accepts the text only when the whole of it is one int: "120" gives 120, while "", "12a", "+5"
// and a number beyond the int range give null.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

DataManager::DataManager() { FirstScreenSize(); }

int DataManager::wide() { return FirstScreenSize().width; }
int DataManager::height() { return FirstScreenSize().height; }

OrderedMap<short, std::shared_ptr<ColorJsonObject>>& DataManager::ColorData() {
    if (!colorData) {
        // Set before loading, so a missing or unreadable table leaves an empty map and is not
        // tried again by this instance.
        colorData.emplace();
        std::vector<ColorJsonObject> rows;
        const auto text = engine::Resources::LoadText("total_color");
        if (!text) spdlog::error("the colour table \"total_color\" is missing");
        if (text && engine::TableText::Read(*text, rows, "total_color")) {
            for (auto& row : rows) colorData->Set(row.rowId, std::make_shared<ColorJsonObject>(std::move(row)));
        }
    }
    return *colorData;
}

std::vector<std::shared_ptr<TaoJsonObject>>& DataManager::AlreadyTao() {
    if (!alreadyTao) {
        alreadyTao.emplace();
        JsonManager::Instance().ReadTaoJson(*alreadyTao);
    }
    return *alreadyTao;
}

std::vector<std::shared_ptr<BodyJsonObject>>& DataManager::AlreadyBody() {
    if (!alreadyBody) {
        alreadyBody.emplace();
        JsonManager::Instance().ReadBodyBuyItem(*alreadyBody);
    }
    return *alreadyBody;
}

// Null means that a stored text exists but yields no number; the callers then keep the value they
// have cached.
std::optional<int> DataManager::ReadBalance(const char* key, bool plainIntegerFallback) {
    const char* cipherKey = services::BuildSettings::CurrencyKey;
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetString(key, Encryption::EncryResult("0", cipherKey));
        return 0;
    }
    const std::string stored = PlayerPrefs::GetString(key);
    if (const auto plain = Encryption::Decode(stored, cipherKey)) {
        if (const auto value = ParseDecimal(*plain)) return value;
    }
    // An empty string is taken as the sign of an old integer entry. An old 120 is returned and
    // rewritten as encrypted "120", so the next call succeeds in the branch above.
    if (plainIntegerFallback && stored.empty()) {
        // Older installs kept the balance as a plain integer under the same key.
        const int value = PlayerPrefs::GetInt(key, 0);
        spdlog::info("{} balance upgraded from a plain integer: {}", key, value);
        PlayerPrefs::SetString(key, Encryption::EncryResult(std::to_string(value), cipherKey));
        return value;
    }
    // Keep the unreadable value where it can still be recovered before anything overwrites it.
    const std::string aside = std::string(key) + ".unreadable";
    // The first value set aside stays; a later unreadable one does not replace it.
    if (!PlayerPrefs::HasKey(aside)) PlayerPrefs::SetString(aside, stored);
    spdlog::error("the stored {} balance cannot be read; it is kept under \"{}\"", key, aside);
    return std::nullopt;
}

void DataManager::WriteBalance(const char* key, int value) {
    PlayerPrefs::SetString(key, Encryption::EncryResult(std::to_string(value), services::BuildSettings::CurrencyKey));
}

// Reads the preferences on each call and falls back to the cached amount, 0 at first, when the
// stored one is unreadable.
int DataManager::Coin() {
    if (const auto value = ReadBalance("Coin", true)) coin = *value;
    return coin;
}

void DataManager::SetCoin(int value) {
    // Must run before the assignment, as it compares with the cached balance: going from 100 to
    // 120 emits 120, the new total, not the gain of 20.
    if (value > coin) GainAnimation.Emit(value, CoinType::Gold);
    coin = value;
    WriteBalance("Coin", value);
    // Sent after the write, so a listener that calls Coin() already reads the new balance.
    EventManager::Instance().OnCoinChange(value);
}

int DataManager::Diamond() {
    if (const auto value = ReadBalance("Diamond", false)) diamond = *value;
    return diamond;
}

void DataManager::SetDiamond(int value) {
    if (value > diamond) GainAnimation.Emit(value, CoinType::Diamond);
    diamond = value;
    WriteBalance("Diamond", value);
    EventManager::Instance().OnDiamondChange(value);
}

int DataManager::GetSavePrice(std::string_view key) {
    // Stores the 50 as well as returning it, so a following SetSavePrice moves to 100; without an
    // earlier read, its first call stores 50.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 50);
    return PlayerPrefs::GetInt(key, 50);
}

void DataManager::SetSavePrice(std::string_view key) {
    PlayerPrefs::SetInt(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, 0) + 50 : 50);
}

void DataManager::SetLineXY(engine::Vec2 size, int slot) {
    PlayerPrefs::SetFloat(std::string(EventContent::SaveBodyLineX) + std::to_string(slot), size.x);
    PlayerPrefs::SetFloat(std::string(EventContent::SaveBodyLineY) + std::to_string(slot), size.y);
}

engine::Vec2 DataManager::GetLineXY(int slot) {
    return {PlayerPrefs::GetFloat(std::string(EventContent::SaveBodyLineX) + std::to_string(slot), 0),
            PlayerPrefs::GetFloat(std::string(EventContent::SaveBodyLineY) + std::to_string(slot), 0)};
}

std::string DataManager::BodyPngIOPath() { return (engine::DataFolder::Path() / "BodyPng" / "BodyPng").string(); }

std::string DataManager::BodyPngWWWPath() { return "file://" + BodyPngIOPath(); }

// Drops both catalogues too, so the Init routines of JsonManager must fill them again for the next
// scene. Colours, owned lists and balances stay.
void DataManager::ClearSceneData() {
    roomGridEquipToTransform.clear();
    roomBodyEquipToTransform.clear();
    roomIDAndTargetParent.clear();
    saveIDAndTargetTransform.clear();
    gridEquipToTransform.clear();
    bodyJson.Clear();
    roomJson.Clear();
    bodyGridChongTu.clear();
}

}  // namespace dressup
