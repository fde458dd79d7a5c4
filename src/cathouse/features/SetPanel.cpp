#include "cathouse/features/SetPanel.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"

namespace PUX_Cat {

void SetPanel::OnInit() {
    PopPanel::OnInit();
    const std::pair<const char*, int> labels[] = {
        {"BG/Grid/Lang/Text", 1006}, {"BG/Grid/Lang/C1/Text", 1010}, {"BG/Grid/Lang/C2/Text", 1011},
        {"BG/Grid/Lang/E1/Text", 1012}};
    for (const auto& [path, number] : labels) {
        engine::Node* node = GetNode()->Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        PUX_Look::SetText(text, number);
        // Each language names itself in its own script, whatever the panel's language.
        if (text != nullptr && number != 1006) text->font = engine::Font::Load("Font/ChineseFont");
    }
}

void SetPanel::ChooseLanguage(const std::string& language) {
    if (PUX_DataManager::OnClose) return;
    PUX_DataManager::Instance().GameData().SetLanguage(language);
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->LoadScene("PUX");
}

}  // namespace PUX_Cat
