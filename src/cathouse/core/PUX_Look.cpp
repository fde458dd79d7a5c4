/*
 * Chooses the font by searching the loaded language's name for "Chinese", and gives a text that
 * font together with its numbered entry from the language table.
 */
#include "cathouse/core/PUX_Look.h"

#include "cathouse/core/PUX_DataManager.h"

namespace PUX_Cat {

std::shared_ptr<engine::Font> PUX_Look::LanguageFont() {
    const std::string& language = PUX_DataManager::Instance().LoadedLanguage;
    return engine::Font::Load(language.find("Chinese") != std::string::npos ? "Font/ChineseFont" : "Font/EnglishFont");
}

void PUX_Look::SetText(engine::Text* text, int number) {
    if (text == nullptr) return;
    text->font = LanguageFont();
    text->SetText(PUX_DataManager::Instance().Text(number));
}

}  // namespace PUX_Cat
