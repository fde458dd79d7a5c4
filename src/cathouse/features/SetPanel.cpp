/*
 * Connects the settings buttons to stored values and keeps the switch faces and selection markers
 * in step with them. Create finds the nodes, wires the clicks and subscribes to the Music and
 * Shake events; OnInit writes the texts and shows the current state. A switch only stores its new
 * value, and its face follows through the event. A language or notation is stored first and the
 * scene loaded again after that. Nodes are found by path, and one that isn't there is skipped.
 */
#include "cathouse/features/SetPanel.h"

#include <utility>

#include "cathouse/core/CallBack.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_GameData.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// The language box's buttons and the table each one chooses.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"Lang/BG/C1", PUX_Const::PUX_DefaultLanguage},
    {"Lang/BG/C2", PUX_Const::PUX_ChineseTraditional},
    {"Lang/BG/E1", PUX_Const::PUX_English},
};

// As with the languages, each path serves three times: the node takes the click, its child "Text"
// is the label and its child "select" the marker. A new row here needs all three in the layout.
constexpr std::pair<const char*, NumberNotation> kNotations[] = {
    {"BG/Grid/notation/Units", NumberNotation::Units},
    {"BG/Grid/notation/Scientific", NumberNotation::Scientific},
};

// Null when the node or its text component is absent, so a caller that uses the result directly
// has to check it.
engine::Text* TextAt(engine::Node* root, const std::string& path) {
    engine::Node* node = root->Find(path);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::Node* root, const std::string& path, bool shown) {
    if (engine::Node* node = root->Find(path)) node->SetActive(shown);
}

// A path without a button is passed over silently, so a renamed node shows up as a button that
// does nothing.
void OnClick(engine::Node* root, const std::string& path, std::function<void()> action) {
    engine::Node* node = root->Find(path);
    auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick.Connect(std::move(action));
}

}  // namespace

void SetPanel::Create() {
    PopPanel::Create();
    engine::Node* root = GetNode();
    langBox_ = root->FindChild("Lang");
    Wire("BG/BGPanel/videoImg/Image", &SetPanel::ToggleMusic);
    Wire("BG/BGPanel/shakeImg/Image", &SetPanel::ToggleShake);
    Wire("BG/Grid/Lang", &SetPanel::OpenLanguageBox);
    Wire("Lang/BG/Close", &SetPanel::CloseLanguageBox);
    Wire("BG/Grid/privacy", &SetPanel::OpenPrivacyPolicy);
    Wire("BG/Grid/user", &SetPanel::OpenUserAgreement);
    // The click handlers hold this reference and test it before use, so a click that outlives the
    // panel does nothing. They don't test OnClose, because ChooseLanguage and ChooseNotation do so
    // themselves.
    engine::Ref<SetPanel> self(this);
    for (const auto& [path, language] : kLanguages)
        OnClick(root, path, [self, chosen = std::string(language)] {
            if (self) self->ChooseLanguage(chosen);
        });
    for (const auto& [path, notation] : kNotations)
        OnClick(root, path, [self, chosen = notation] {
            if (self) self->ChooseNotation(chosen);
        });
    // Nothing in the game shows the entry to the language box.
    Show(root, "BG/Grid/Lang", false);
    if (langBox_) langBox_->SetActive(false);
    // These two events are what redraws the switches, so a change made outside this panel reaches
    // the faces as well.
    EventCenter::AddListener(EventType::Music, CallBack<>::Bind<&SetPanel::RefreshMusic>(this));
    EventCenter::AddListener(EventType::Shake, CallBack<>::Bind<&SetPanel::RefreshShake>(this));
}

// Ties a button to a method that takes no arguments. Both the panel and OnClose are checked at the
// click, not at wiring, so the methods passed here need no closing check of their own.
void SetPanel::Wire(const std::string& path, void (SetPanel::*action)()) {
    OnClick(GetNode(), path, [self = engine::Ref<SetPanel>(this), action] {
        if (self && !PUX_DataManager::OnClose) (self.Get()->*action)();
    });
}

void SetPanel::OnDestroy() {
    // Each removal binds the same method and object as Create did, so that it matches the listener
    // added there. The base class is torn down last, the reverse of the order in Create.
    if (EventCenter::HasListeners(EventType::Music))
        EventCenter::RemoveListener(EventType::Music, CallBack<>::Bind<&SetPanel::RefreshMusic>(this));
    if (EventCenter::HasListeners(EventType::Shake))
        EventCenter::RemoveListener(EventType::Shake, CallBack<>::Bind<&SetPanel::RefreshShake>(this));
    PopPanel::OnDestroy();
}

void SetPanel::OnInit() {
    PopPanel::OnInit();
    engine::Node* root = GetNode();
    const std::pair<const char*, int> labels[] = {
        {"BG/Grid/Lang/Text", 1006},    {"BG/Grid/callme/Text", 1007}, {"BG/Grid/privacy/Text", 1008},
        {"BG/Grid/user/Text", 1009},    {"BG/Grid/notation/Text", 1013}, {"Lang/BG/Text", 1006},
        {"Lang/BG/C1/Text", 1010},      {"Lang/BG/C2/Text", 1011},       {"Lang/BG/E1/Text", 1012}};
    // Runs ahead of the font loop below, so that the font picked there is the last one put on the
    // language names.
    for (const auto& [path, number] : labels) PUX_Look::SetText(TextAt(root, path), number);
    // Each language names itself in its own script, whatever the panel's language.
    for (const auto& [path, language] : kLanguages)
        if (engine::Text* text = TextAt(root, std::string(path) + "/Text")) text->font = engine::Font::Load("Font/ChineseFont");
    for (const char* path : {"BG/BGPanel/videoImg/Image/Off/Text", "BG/BGPanel/shakeImg/Image/Off/Text"})
        if (engine::Text* text = TextAt(root, path)) text->SetText("off");
    for (const char* path : {"BG/BGPanel/videoImg/Image/On/On/Text", "BG/BGPanel/shakeImg/Image/On/On/Text"})
        if (engine::Text* text = TextAt(root, path)) text->SetText("on");
    // Each notation shows the same sample amount in its own form.
    for (const auto& [path, notation] : kNotations)
        if (engine::Text* text = TextAt(root, std::string(path) + "/Text"))
            text->SetText(PUX_Extension::GetString(engine::BigInteger(1234), notation));
    // The events report only later changes, so the opening state of the switches is read from the
    // stored values here. The two markers have no event at all and are set only from this method.
    RefreshMusic();
    RefreshShake();
    RefreshLanguage();
    RefreshNotation();
}

// The Off and On nodes are shown in opposition, so one of them is visible whatever the state was
// before.
void SetPanel::RefreshMusic() {
    const bool on = Game().Music();
    Show(GetNode(), "BG/BGPanel/videoImg/Image/Off", !on);
    Show(GetNode(), "BG/BGPanel/videoImg/Image/On", on);
}

void SetPanel::RefreshShake() {
    const bool on = Game().Shake();
    Show(GetNode(), "BG/BGPanel/shakeImg/Image/Off", !on);
    Show(GetNode(), "BG/BGPanel/shakeImg/Image/On", on);
}

// The marker follows the language the scene shows: a player who never chose one sees the
// device's language, not the stored fallback.
void SetPanel::RefreshLanguage() {
    const std::string& current = PUX_DataManager::Instance().LoadedLanguage;
    for (const auto& [path, language] : kLanguages) Show(GetNode(), std::string(path) + "/select", current == language);
}

// Goes through every notation, not just the chosen one, so the old marker is cleared in the same
// pass.
void SetPanel::RefreshNotation() {
    const NumberNotation current = Game().Notation();
    for (const auto& [path, notation] : kNotations) Show(GetNode(), std::string(path) + "/select", current == notation);
}

// Writes the opposite of the stored value and leaves the face alone; RefreshMusic changes that
// when the Music event arrives.
void SetPanel::ToggleMusic() { Game().SetMusic(!Game().Music()); }

void SetPanel::ToggleShake() { Game().SetShake(!Game().Shake()); }

void SetPanel::ChooseLanguage(const std::string& language) {
    // Compared with the language on screen, not the stored one, so a tap on the language already
    // shown neither stores it nor reloads. Once the scene is closing, further taps are dropped and
    // can't start a second load.
    if (PUX_DataManager::OnClose || language == PUX_DataManager::Instance().LoadedLanguage) return;
    // Stored before the load, so the new scene can read the choice. Without a game manager the
    // value is still stored, but the texts on screen stay as they are.
    Game().SetLanguage(language);
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->LoadScene("PUX");
}

void SetPanel::ChooseNotation(NumberNotation notation) {
    // Here the stored notation is the one compared, unlike the language, which is checked against
    // what the scene loaded.
    if (PUX_DataManager::OnClose || notation == Game().Notation()) return;
    Game().SetNotation(notation);
    if (PUX_GameManager::_instance) PUX_GameManager::_instance->LoadScene("PUX");
}

void SetPanel::OpenLanguageBox() {
    if (langBox_) langBox_->SetActive(true);
}

void SetPanel::CloseLanguageBox() {
    if (langBox_) langBox_->SetActive(false);
}

void SetPanel::OpenPrivacyPolicy() {
    // Without an ads instance the button does nothing; the user agreement below behaves the same
    // way.
    if (auto* ads = services::AdsController::Instance().AdsInstance()) ads->JumpToPrivacyPolicyView();
}

void SetPanel::OpenUserAgreement() {
    if (auto* ads = services::AdsController::Instance().AdsInstance()) ads->JumpToUserAgreementView();
}

// The language box is a child that keeps its own active state, so it is closed here, or the panel
// would next open with the box still over it.
void SetPanel::OnHidden() { CloseLanguageBox(); }

}  // namespace PUX_Cat
