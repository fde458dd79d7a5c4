/*
 * Picks a language from the device, loads its table and font, and answers lookups by text number.
 * Instance() runs Init() when it first creates the manager, and a lookup runs it again while
 * HaveInit is false. ReadTable() reports trouble by throwing; Init() catches that, logs it and
 * remembers the language, so callers see HaveInit false instead of an exception.
 */
#include "app/loading/TextManager.h"

#include <spdlog/spdlog.h>

#include <stdexcept>
#include <vector>

#include "app/loading/LeaguageJsonObject.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/device/ToastOverlay.h"
#include "platform/io/Resources.h"
#include "platform/io/TableText.h"

namespace app {

TextManager& TextManager::Instance() {
    // Has to be asked before the base Instance() call, which would make the manager exist.
    const bool fresh = !Exists();
    TextManager& manager = SingleTon::Instance();
    if (fresh) manager.Init();
    return manager;
}

// Codes 6, 40 and 41 pass through and any other becomes 10, which Init() serves with the English
// table.
int TextManager::ChooseLanguage() {
    const int system = engine::Device::SystemLanguageCode();
    return system == 6 ? 6 : (system == 40 || system == 41) ? system : 10;
}

void TextManager::Init() {
    std::lock_guard guard(lock_);
    if (inIntail || HaveInit) return;
    const int language = ChooseLanguage();
    // A table that failed to read fails again: it is read anew only for another language.
    if (failedLanguage_ == language) return;
    inIntail = true;
    try {
        // Set before the table is read, so it holds the chosen language even after a failure;
        // Loading reads it in that case too.
        CurruntLanguage = language;
        if (CurruntLanguage == 6 || CurruntLanguage == 40) {
            ReadTable("language_Chinese");
            CurrentFont = engine::Font::Load("Font/ChineseFont");
        } else if (CurruntLanguage == 41) {
            ReadTable("language_ChineseTraditional");
            // The Chinese face draws traditional characters as well; without it the texts would
            // fall back to a face that has no Chinese at all.
            CurrentFont = engine::Font::Load("Font/ChineseFont");
        } else {
            ReadTable("language_English");
            CurrentFont = engine::Font::Load("Font/EnglishFont");
        }
        engine::ToastOverlay::UseFont(CurrentFont);
        HaveInit = true;
        failedLanguage_.reset();
    } catch (const std::exception& e) {
        HaveInit = false;
        failedLanguage_ = language;
        spdlog::error("Text init faild :{}", e.what());
    }
    inIntail = false;
}

void TextManager::ReadTable(const char* table) {
    // A failed read can leave rows behind, and on the next attempt emplace would reject them as
    // duplicates.
    TextDictionary.clear();
    const auto text = engine::Resources::LoadText(table);
    if (!text) throw std::runtime_error(std::string("the language table ") + table + " is missing");
    std::vector<LeaguageJsonObject> rows;
    if (!engine::TableText::Read(*text, rows, table))
        throw std::runtime_error(std::string("the language table ") + table + " cannot be read");
    for (auto& row : rows) {
        // emplace keeps the first text and returns false for a repeated number, which fails the
        // whole table. Only the text was moved from, so the number is still good for the message.
        if (!TextDictionary.emplace(row.Number, std::move(row.text)).second)
            throw std::runtime_error("text number " + std::to_string(row.Number) + " appears twice");
    }
}

// An unknown number gives an empty string, and the target still gets the current font.
std::string TextManager::operator()(int number, engine::Text* target) {
    if (!HaveInit) {
        // After a failure this returns at once unless the device's language now leads to a
        // different choice.
        Init();
        spdlog::error("text ： {}", target && target->GetNode() ? target->GetNode()->Name() : std::string());
    }
    if (target != nullptr && CurrentFont) target->font = CurrentFont;
    const auto it = TextDictionary.find(number);
    return it == TextDictionary.end() ? std::string() : it->second;
}

}  // namespace app
