#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/SingleTon.h"
#include "platform/render/Font.h"
#include "platform/ui/Text.h"

namespace app {

// The dress-up game's language table: every visible text is looked up by number. The language is
// chosen once per process from the system language.
class TextManager : public engine::SingleTon<TextManager> {
public:
    // The manager, made and initialised on first use.
    static TextManager& Instance();

    bool HaveInit = false;
    bool inIntail = false;
    int CurruntLanguage = 10;
    std::shared_ptr<engine::Font> CurrentFont;
    std::unordered_map<int, std::string> TextDictionary;

    // Chooses the language and reads its table (once). A table that could not be read is not
    // read again until the chosen language changes.
    void Init();
    // The text of `number` (empty when unknown); switches `target`'s font to the current one.
    std::string operator()(int number, engine::Text* target = nullptr);

private:
    static int ChooseLanguage();
    void ReadTable(const char* table);
    std::recursive_mutex lock_;
    std::optional<int> failedLanguage_;
};

}  // namespace app
