#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/render/Font.h"
#include "platform/ui/Text.h"

namespace app {

// The dress-up game's language table: every visible text is looked up by number. The language is
// chosen once per process from the system language.
class TextManager {
public:
    static TextManager& Instance();

    bool HaveInit = false;
    bool inIntail = false;
    int CurruntLanguage = 10;
    std::shared_ptr<engine::Font> CurrentFont;
    std::unordered_map<int, std::string> TextDictionary;

    // Chooses the language and reads its table (once).
    void Init();
    // The text of `number` (empty when unknown); switches `target`'s font to the current one.
    std::string operator()(int number, engine::Text* target = nullptr);
    // Forgets the table, for a fresh choice in tests.
    static void DropInstance();

private:
    void ReadTable(const char* table);
    std::recursive_mutex lock_;
};

}  // namespace app
