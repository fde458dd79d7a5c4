/*
 * Builds the spend window and its two pop-ups under the overlays node and wires them into one
 * PayController, which sits on the window's root. The builder fixes layout and static words;
 * pictures, price and the low-balance message stay empty until PayController fills them. Each
 * window's tween is stored in the controller and also given to a ReturnButton, so the controller
 * opens the window and the back stack can close it.
 */
#include "dressup/wardrobe/SpendWindowBuilder.h"

#include "app/loading/TextManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/StoreView.h"
#include "app/views/UiBuild.h"
#include "dressup/wardrobe/PayController.h"

namespace dressup {
namespace {

namespace ui = app::ui;

constexpr int kBuyText = 100110;
constexpr int kOkText = 100109;
constexpr int kDoneText = 100111;
constexpr engine::Vec2 kPill{480, 140};

// Hangs from the panel's top edge, 80 in from either side. With top -60 and bottom -190 the text
// gets a band 130 high that starts 60 below the edge; in an 800 wide panel it is 640 wide.
engine::Text* Heading(engine::Node* panel, float top, float bottom) {
    return ui::FittedLabel(ui::Spanned("Text", panel, {0, 1}, {1, 1}, {80, bottom}, {-80, top}), 58, ui::kInk);
}

// A pop-up of `size` whose OK button closes it through the back stack.
ui::Popup Notice(const char* name, engine::Node* overlays, engine::Vec2 size, engine::Tween& tween,
                 engine::Ref<engine::Button>& ok) {
    const ui::Popup popup = ui::MakePopup(name, overlays, size);
    engine::Node* panel = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", panel), ui::Art("UI/Static/panel"));
    tween = ui::PopupTween(popup.group, panel);
    const ui::Pill pill = ui::PillButton("OK", panel, {0.5f, 0}, {0, 130}, kPill);
    pill.label->SetText(app::TextManager::Instance()(kOkText, pill.label));
    // The tween must be built before this line, or the back action would receive an unset one.
    pill.button->GetNode()->AddComponent<app::ReturnButton>()->doBack1 = tween;
    ok = pill.button;
    return popup;
}

}  // namespace

PayController* SpendWindowBuilder::Build(engine::Node* overlays, app::StoreView* store) {
    const ui::Popup popup = ui::MakePopup("PayController", overlays, {880, 980});
    engine::Node* panel = popup.panel->GetNode();
    ui::Picture(ui::Stretched("Frame", panel), ui::Art("UI/Static/panel"));
    auto* pay = popup.root->GetNode()->AddComponent<PayController>();
    pay->windowTween = ui::PopupTween(popup.group, panel);

    auto* shown = ui::Placed("showImage", panel, {0.5f, 0.5f}, {0, 150}, {260, 260});
    pay->showImage = ui::Decoration(shown, nullptr);
    // Icons of different shapes go into the same 260 square, so the aspect is kept to avoid
    // stretching them.
    pay->showImage->preserveAspect = true;
    auto* price = ui::Placed("Price", panel, {0.5f, 0.5f}, {0, -90}, {420, 110});
    pay->coinImage = ui::Decoration(ui::Placed("coinImage", price->GetNode(), {0, 0.5f}, {60, 0}, {96, 96}), nullptr);
    pay->PriceText = ui::Label(ui::Placed("PriceText", price->GetNode(), {0.5f, 0.5f}, {50, 0}, {300, 100}), "", 64,
                               ui::kInk, engine::TextAnchor::MiddleLeft);
    const ui::Pill buy = ui::PillButton("BuyButton", panel, {0.5f, 0}, {0, 140}, kPill);
    buy.label->SetText(app::TextManager::Instance()(kBuyText, buy.label));
    // Has to be set before the controller's Start runs, which connects the button once and skips
    // an empty one.
    pay->BuyButton = buy.button;
    auto* cancel = ui::Placed("NoBuyButton", panel, {0, 1}, {70, -70}, {110, 110});
    pay->NoBuyButton = ui::MakeButton(ui::Picture(cancel, ui::Art("UI/Static/back")));
    cancel->GetNode()->AddComponent<app::ReturnButton>()->doBack1 = pay->windowTween;

    const ui::Popup done = Notice("PaySucceed", overlays, {800, 760}, pay->payAnimSuced, pay->paySucedauto);
    engine::Text* doneText = Heading(done.panel->GetNode(), -60, -190);
    doneText->SetText(app::TextManager::Instance()(kDoneText, doneText));
    pay->autoSprite = ui::Decoration(ui::Placed("autoSprite", done.panel->GetNode(), {0.5f, 0.5f}, {0, 40}, {220, 220}), nullptr);
    pay->autoSprite->preserveAspect = true;

    const ui::Popup fail = Notice("BuyFail", overlays, {800, 560}, pay->BuyFail, pay->BuyFailClose);
    // Left without words here because Confirm picks the diamond or the coin message at the moment
    // of refusal.
    pay->BuyFailText = Heading(fail.panel->GetNode(), -80, -300);

    // Without a store OpenGold stays empty, and a refusal then shows the pop-up without switching
    // to the gold tab.
    if (store != nullptr) {
        pay->OpenGold = store->goldToggle;
        pay->Shop = store->shopToggle;
    }
    return pay;
}

}  // namespace dressup
