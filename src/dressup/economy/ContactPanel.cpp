/*
 * Fills a contact list for the device language and lets the player open or copy each entry. Awake
 * hides the panel and wires its buttons, then Start reads the tables, labels the buttons, adds the
 * matching rows and, for an automatic panel, either closes it or schedules its appearance. The two
 * opt-out buttons only store a preference, which the Start of a later panel reads. Each way out
 * goes through Close, which also cancels the scheduled appearance.
 */
#include "dressup/economy/ContactPanel.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "app/loading/TextManager.h"
#include "app/views/ViewMamager.h"
#include "app/views/UiBuild.h"
#include "platform/core/Node.h"
#include "platform/core/WallClock.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Device.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/io/TableText.h"
#include "platform/io/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace dressup {
namespace {

using engine::PlayerPrefs;

// Reads a preference, storing `fallback` when it has never been written.
int CreatedInt(const char* key, int fallback) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, fallback);
    return PlayerPrefs::GetInt(key, fallback);
}

int Today() { return engine::WallClock::LocalNow().day; }

template <class T>
bool ReadTable(const char* name, std::vector<T>& rows) {
    // A missing table is logged and reported as false, so the caller leaves its map empty and the
    // panel still opens.
    const auto text = engine::Resources::LoadText(name);
    if (!text) {
        spdlog::warn("the contact table {} is missing", name);
        return false;
    }
    return engine::TableText::Read(*text, rows, name);
}

// Shows `text` in the font of the player's language.
void Show(engine::Text* label, const std::string& text) {
    // Null is accepted so that callers can pass the result of a failed lookup straight in.
    if (label == nullptr) return;
    if (auto font = app::TextManager::Instance().CurrentFont) label->font = font;
    label->SetText(text);
}

void SetText(engine::Node* item, const char* child, const std::string& text) {
    engine::Node* node = item->Find(child);
    Show(node ? node->GetComponent<engine::Text>() : nullptr, text);
}

}  // namespace

void ContactPanel::Awake() {
    ins = this;
    // Zero scale hides the panel without deactivating its node; ShowPanel restores it.
    GetNode()->SetLocalScale({0, 0, 0});
    if (scrollView) scrollView->SetEnabled(false);
    // The handlers hold a Ref and test it, so a click that arrives after the panel is gone does
    // nothing.
    const engine::Ref<ContactPanel> self(this);
    if (nextText)
        nextText->onClick.Connect([self] {
            PlayerPrefs::SetInt("welcomeTodayNotTip", 1);
            if (self) self->Close();
        });
    if (neverText)
        neverText->onClick.Connect([self] {
            PlayerPrefs::SetInt("welcomeNeverTip", 1);
            if (self) self->Close();
        });
    if (closeBtn)
        closeBtn->onClick.Connect([self] {
            if (self) self->Close();
        });
}

void ContactPanel::Start() {
    // Codes 40 and 6 select country 1 and the Chinese table, 41 selects country 3 and the
    // traditional one; other codes keep country 2 and English.
    const int language = engine::Device::SystemLanguageCode();
    int country = 2;
    const char* textTable = "Data/language_English";
    if (language == 40 || language == 6) {
        country = 1;
        textTable = "Data/language_Chinese";
    } else if (language == 41) {
        country = 3;
        textTable = "Data/language_ChineseTraditional";
    }
    // The tables must be read before the labels are set, because TextOf looks in `texts`.
    ReadTables(textTable);
    Show(titleText.Get(), TextOf(kTitleText));
    auto label = [](const engine::Ref<engine::Button>& button) {
        return button ? button->GetNode()->GetComponentInChildren<engine::Text>() : nullptr;
    };
    Show(label(nextText), TextOf(kNotTodayText));
    Show(label(neverText), TextOf(kNeverText));

    for (const auto& [line, contact] : contacts) {
        if (contact.country != country) continue;
        // A row for game 0 passes for every game. With gameName DressCat (1), rows marked 0 or 1
        // stay and a row marked 2 is skipped.
        if (contact.locaGame != 0 && contact.locaGame != static_cast<int>(gameName)) continue;
        // A link row without an address would have nothing to open when tapped.
        if (contact.formLink && contact.arriveLink.empty()) continue;
        AddItem(contact);
    }

    // A panel that is not automatic stays at zero scale until ShowPanel is called.
    if (!isAutoShow) return;
    const int storedDay = CreatedInt("welcomeDay", Today());
    const bool never = CreatedInt("welcomeNeverTip", 0) == 1;
    const bool notToday = CreatedInt("welcomeTodayNotTip", 0) == 1;
    if (never || (notToday && Today() == storedDay)) {
        // Close destroys the panel, so the return keeps a delayed show from being scheduled for
        // it.
        Close();
        return;
    }
    const engine::Ref<ContactPanel> self(this);
    // The handle is kept so that Close can cancel the show during the three-second wait.
    pendingShow_ = Invoke(kAutoShowDelay, [self] {
        if (self) self->ShowPanel();
    });
}

void ContactPanel::ReadTables(const char* textTable) {
    // emplace does not overwrite, so entries left from an earlier read would win over the new
    // ones.
    contacts.clear();
    texts.clear();
    std::vector<ContactData> rows;
    // Keys count from 1 in table order: rows[0] becomes contact 1. Start walks the map by key, so
    // items appear in the order of the table.
    if (ReadTable("Data/commune", rows))
        for (std::size_t i = 0; i < rows.size(); ++i) contacts.emplace(static_cast<int>(i) + 1, std::move(rows[i]));
    std::vector<ContactLanData> lines;
    // If an ID occurs twice, the first line is kept.
    if (ReadTable(textTable, lines))
        for (auto& line : lines) texts.emplace(line.ID, std::move(line.text));
}

void ContactPanel::AddItem(const ContactData& contact) {
    if (!content) return;
    engine::Node* item = engine::Templates::Instantiate(kItemTemplate, content.Get());
    if (item == nullptr) return;
    if (engine::Node* icon = item->Find("icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(app::ui::Art("Sprite/" + contact.icon));
    SetText(item, "nameText", contact.socialname);
    SetText(item, "urlNameText", contact.linkName);
    // A line break in the address moves both the text and its underline from y -38 to y -58.
    const bool twoLines = contact.linkName.find('\n') != std::string::npos;
    for (const char* child : {"urlNameText", "underLine"}) {
        engine::Node* node = item->Find(child);
        if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(twoLines ? kTwoLineLinkPosition : kLinkPosition);
    }
    engine::Node* link = item->Find("urlNameText");
    // The handler captures its own copy of the contact, so it does not depend on the entry in
    // `contacts` staying alive.
    if (auto* button = link ? link->GetComponent<engine::Button>() : nullptr)
        button->onClick.Connect([self = engine::Ref<ContactPanel>(this), contact] {
            if (self) self->OnLinkTapped(contact);
        });
}

void ContactPanel::OnLinkTapped(const ContactData& contact) {
    if (contact.formLink) {
        engine::Device::OpenUrl(contact.arriveLink);
        return;
    }
    engine::Clipboard::SetText(contact.linkName);
    // The notice is optional: without a popup window the address has still been copied.
    if (app::ViewMamager* views = app::ViewMamager::instance.Get(); views && views->PopWindow_)
        views->PopWindow_->OnOpen(TextOf(kCopiedText));
}

// An unknown id yields an empty string, so a missing table gives blank labels.
std::string ContactPanel::TextOf(int id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
}

void ContactPanel::ShowPanel() {
    GetNode()->SetLocalScale({1, 1, 1});
    if (scrollView) scrollView->SetEnabled(true);
    GetNode()->SetAsLastSibling();
}

void ContactPanel::Close() {
    CancelInvoke(pendingShow_);
    engine::Object::Destroy(GetNode());
}

}  // namespace dressup
