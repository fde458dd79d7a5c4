/*
 * Builds the sign-in popup as a tree of nodes and hands the pieces that change at run time to a
 * NetQiandao component: the day buttons, the claim buttons with their pulse, and the mask with its
 * text and retry. Build adds that component before it calls the helpers, because they write
 * straight into its fields. The back button also has to exist before the open button, which keeps
 * a pointer to it. Labels take their words from TextManager by number.
 */
#include "dressup/economy/SignInBuilder.h"

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/StoreView.h"
#include "app/views/UiBuild.h"
#include "dressup/economy/GoToStore.h"
#include "dressup/economy/NetQiandao.h"
#include "dressup/economy/QiandaoRegister.h"
#include "platform/tween/Tweens.h"

namespace dressup {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr Vec2 kPanelSize{960, 1320};
constexpr Vec2 kCardSize{200, 250};
// Measured from centre to centre, so cards 200 wide stand 20 apart.
constexpr float kCardStep = 220;
constexpr Vec2 kClaimSize{400, 140};
// Shared by the claim buttons and the mask, so moving the row keeps them together. The buttons
// reach from -415 to 415 across, inside the mask's 860 (-430 to 430).
constexpr float kClaimRowY = -218;
constexpr int kShopText = 100103;
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.6f;

std::string Words(int number, engine::Text* label) { return app::TextManager::Instance()(number, label); }

// Fills in the first "{0}" only; a text without one comes back unchanged.
std::string WithNumber(std::string text, int number) {
    const std::string placeholder = "{0}";
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), std::to_string(number));
    return text;
}

// One day of the cycle: its name, the reward's icon and amount; the claimed mark is its second
// child and the today frame its third, as the panel expects.
engine::Button* DayCard(engine::Node* parent, int index, Vec2 position, float width) {
    auto* card = ui::Box("Day" + std::to_string(index + 1), parent, {width, kCardSize.y}, position);
    engine::Node* node = card->GetNode();
    engine::Image* face = ui::Picture(card, ui::Art("UI/Static/panel"), ui::kCream);
    engine::Button* button = ui::MakeButton(face);
    // The cards only show the cycle: a disabled card keeps its colours.
    button->colors.disabledColor = engine::Color::White();

    // Content, Claimed and Today are created in this order to keep the child positions the panel
    // relies on. A further element belongs inside one of them or after Today.
    engine::Node* content = ui::Stretched("Content", node)->GetNode();
    engine::Text* name = ui::FittedLabel(ui::Spanned("Name", content, {0, 1}, {1, 1}, {12, -62}, {-12, -12}), 38, ui::kDusk);
    name->SetText(WithNumber(Words(NetQiandao::kDayText, name), index + 1));
    // One table holds both currencies, told apart by size: a value up to 10 means diamonds and is
    // shown ten times as large. A 5 would read ×50 beside the diamond, a 200 would read ×200
    // beside the coin. The index is not checked, so it has to lie within the table.
    const int value = NetQiandao::kRewards[static_cast<std::size_t>(index)];
    const bool diamonds = value <= 10;
    ui::Decoration(ui::Placed("Icon", content, {0.5f, 0.5f}, {0, 4}, {104, 104}),
                   ui::Art(diamonds ? "UI/Static/diamond" : "UI/Static/coin"))
        ->preserveAspect = true;
    const std::string amount = "\xC3\x97" + std::to_string(diamonds ? value * 10 : value);
    ui::FittedLabel(ui::Spanned("Amount", content, {0, 0}, {1, 0}, {12, 12}, {-12, 66}), 44, ui::kInk)->SetText(amount);

    engine::Node* claimed = ui::Stretched("Claimed", node)->GetNode();
    ui::Decoration(ui::Stretched("Veil", claimed), ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.7f));
    ui::Decoration(ui::Placed("Check", claimed, {0.5f, 0.5f}, {0, 0}, {120, 120}), ui::Art("UI/Static/check"));
    claimed->SetActive(false);
    engine::Node* today = ui::Stretched("Today", node)->GetNode();
    ui::Decoration(ui::Spanned("Frame", today, {0, 0}, {1, 1}, {-10, -10}, {10, 10}), ui::Art("UI/Static/today_frame"));
    today->SetActive(false);
    return button;
}

// Lays the seven cards out in two rows of four columns. The column centres come from (i - 1.5) *
// 220: -330, -110, 110 and 330. The seventh card is 420 wide and centred at 220, so it spans 10 to
// 430, exactly the third and fourth columns.
void BuildDays(NetQiandao& panel, engine::Node* root) {
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kCardStep;
        panel.signInButton[static_cast<std::size_t>(i)] = DayCard(root, i, {x, 340}, kCardSize.x);
    }
    // Subtracting 4 restarts the columns, so days five and six stand under days one and two.
    for (int i = 4; i < 6; ++i) {
        const float x = (static_cast<float>(i - 4) - 1.5f) * kCardStep;
        panel.signInButton[static_cast<std::size_t>(i)] = DayCard(root, i, {x, 60}, kCardSize.x);
    }
    // The last day's big reward gets a double card.
    panel.signInButton[6] = DayCard(root, 6, {kCardStep, 60}, kCardSize.x + kCardStep);
}

void BuildClaimRow(NetQiandao& panel, engine::Node* root) {
    const ui::Pill plain = ui::PillButton("Signin", root, {0.5f, 0.5f}, {-215, kClaimRowY}, kClaimSize, ui::kLilac);
    plain.label->SetText(Words(NetQiandao::kSignInText, plain.label));
    panel.Signin = plain.button;
    const ui::Pill collect = ui::PillButton("DoubleSignin", root, {0.5f, 0.5f}, {215, kClaimRowY}, kClaimSize);
    collect.label->SetText(Words(NetQiandao::kCollectText, collect.label));
    panel.DoubleSignin = collect.button;
    // Grows the button to 1.08 and back without end. It starts paused and is not killed
    // automatically, so the panel can start and stop the same tween whenever a claim is possible.
    panel.doubleSigninTween = engine::Tweens::Scale(collect.button->GetNode(), kPulseScale, kPulseSeconds)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetEase(engine::Ease::InOutSine)
                                  .SetAutoKill(false)
                                  .SetPaused(true);

    // Over the claim buttons while nothing can be claimed: why, and a retry when the time is unknown.
    auto* mask = ui::Box("mask", root, {860, 286}, {0, kClaimRowY});
    ui::Picture(mask, ui::Art("UI/Static/panel"), ui::kPaper);
    panel.mask = mask->GetNode();
    // The bottom inset of 120 keeps the text above the retry button, which is centred 66 above the
    // mask's lower edge.
    panel.maskText = ui::FittedLabel(ui::Spanned("Text", mask->GetNode(), {0, 0}, {1, 1}, {40, 120}, {-40, -20}), 44, ui::kInk);
    const ui::Pill retry = ui::PillButton("Retry", mask->GetNode(), {0.5f, 0}, {0, 66}, {360, 110}, ui::kWhite, 44);
    retry.label->SetText(Words(NetQiandao::kRetryText, retry.label));
    panel.retryButton = retry.button;
}

// Leaves for the store's coin exchange: the store opens here, GoToStore closes this panel
// through the back stack and then puts the store's back button there.
void BuildShopButton(engine::Node* root, app::StoreView* store) {
    const ui::Pill shop = ui::PillButton("GoToStore", root, {0.5f, 0.5f}, {0, -482}, {460, 120}, ui::kLilac, 46);
    shop.label->SetText(Words(kShopText, shop.label));
    // The click handler outlives this call, so it holds a Ref and tests it on each press. With a
    // null store the button is still built, and this handler returns at once.
    const engine::Ref<app::StoreView> target(store);
    shop.button->onClick.Connect([target] {
        if (!target) return;
        target->ShowStore(true);
        if (target->goldToggle) target->goldToggle->SetIsOn(true);
    });
    auto* go = shop.button->GetNode()->AddComponent<GoToStore>();
    // storeBack is set only when the store has a close button; otherwise it keeps its default.
    if (store != nullptr && store->CloseButton) go->storeBack = store->CloseButton->GetComponent<app::ReturnButton>();
}

// Pins the button to the top right corner of the start view, 110 in and 335 down. It receives the
// panel's own back button, the one whose doBack1 is the popup's tween.
void BuildOpenButton(engine::Node* startContent, app::ReturnButton* back) {
    auto* rect = ui::Placed("QiandaoRegister", startContent, {1, 1}, {-110, -335}, {120, 120});
    ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/signin")));
    rect->GetNode()->AddComponent<QiandaoRegister>()->rbButton = back;
}

}  // namespace

// Returns the NetQiandao component on the popup's root. A null `startContent` leaves out the open
// button, and a null `store` leaves the shop button without a target; `overlays` is passed on
// unchecked.
NetQiandao* SignInBuilder::Build(engine::Node* overlays, engine::Node* startContent, app::StoreView* store) {
    const ui::Popup popup = ui::MakePopup("NetQiandao", overlays, kPanelSize);
    engine::Node* root = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", root), ui::Art("UI/Static/panel"));
    auto* panel = popup.root->GetNode()->AddComponent<NetQiandao>();
    // The back button below is given this same tween as doBack1, so it has to be set before that
    // assignment.
    panel->qianDao = ui::PopupTween(popup.group, root);

    engine::Text* title = ui::FittedLabel(ui::Spanned("Title", root, {0, 1}, {1, 1}, {150, -190}, {-150, -60}), 64, ui::kInk);
    title->SetText(Words(NetQiandao::kTitleText, title));
    auto* close = ui::Placed("rbButton", root, {0, 1}, {70, -70}, {110, 110});
    ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/back")));
    auto* back = close->GetNode()->AddComponent<app::ReturnButton>();
    back->doBack1 = panel->qianDao;

    BuildDays(*panel, root);
    BuildClaimRow(*panel, root);
    BuildShopButton(root, store);
    if (startContent != nullptr) BuildOpenButton(startContent, back);
    return panel;
}

}  // namespace dressup
