#pragma once

#include <map>
#include <string>

#include "dressup/economy/ContactData.h"
#include "platform/core/Component.h"
#include "platform/core/Invoke.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace dressup {

// The panel listing the game's social channels and contact addresses for the player's language.
// Opened by a button, or by itself a few seconds after it is made unless the player declined.
class ContactPanel : public engine::Component {
public:
    static inline engine::Ref<ContactPanel> ins;

    static constexpr const char* kPanelTemplate = "Prefabs/contactPanel";
    static constexpr const char* kItemTemplate = "Prefabs/contactItem";
    static constexpr int kCopiedText = 9090;
    static constexpr int kTitleText = 9091;
    static constexpr int kNotTodayText = 9092;
    static constexpr int kNeverText = 9093;
    static constexpr float kAutoShowDelay = 3;
    static constexpr engine::Vec2 kLinkPosition{235, -38};
    // A two-line address sits lower so both lines stay inside the item.
    static constexpr engine::Vec2 kTwoLineLinkPosition{235, -58};

    GameName gameName = GameName::DressCat;
    std::map<int, ContactData> contacts;
    std::map<int, std::string> texts;
    bool isAutoShow = true;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> nextText;
    engine::Ref<engine::Button> neverText;
    engine::Ref<engine::Button> closeBtn;

    void Awake() override;
    void Start() override;

    // Grows the panel to full size, lets it scroll and brings it to the front.
    void ShowPanel();
    // Stops a pending show and removes the panel.
    void Close();

private:
    void ReadTables(const char* textTable);
    void AddItem(const ContactData& contact);
    void OnLinkTapped(const ContactData& contact);
    std::string TextOf(int id) const;

    engine::InvokeHandle pendingShow_{};
};

}  // namespace dressup
