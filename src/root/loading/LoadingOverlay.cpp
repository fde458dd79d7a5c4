/*
 * Builds the loading screen's node tree and wires it to the Loading component, which sits on the
 * bar's fill. The scene's views come in as parts; they are passed on to Loading, then hidden or
 * disabled, so the scene starts with them off. The code here sets only the starting state: it does
 * not move the bar or show the agreement row's toggle and text.
 */
#include "root/loading/LoadingOverlay.h"

#include "app/loading/Loading.h"
#include "app/loading/TextManager.h"
#include "app/views/UiBuild.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

// Used for both the mask window and the fill, so an unshifted fill covers the window exactly.
constexpr float kBarWidth = 768;
constexpr int kOverlayOrder = 900;

Image* Picture(const char* name, Node* parent, const char* sprite, Vec2 size, Vec2 position = {}) {
    return ui::Decoration(ui::Box(name, parent, size, position), ui::Art(sprite));
}

// The logo of the language in use: the Chinese set for Chinese and simplified Chinese.
const char* LogoPath() {
    // Read once while building, so a later language change does not swap the logo from here.
    const int language = TextManager::Instance().CurruntLanguage;
    return language == 6 || language == 40 ? "MultiLeaguageUI/Cn/logo" : "MultiLeaguageUI/En/logo";
}

// Builds a text link. Its picture is fully clear, so only the label is seen, while the button's
// node still has a graphic over the whole 260 by 64 box.
engine::Button* LinkButton(const char* name, Node* parent, const char* label, Vec2 position) {
    RectTransform* rect = ui::Box(name, parent, {260, 64}, position);
    ui::Picture(rect, nullptr, Color::Clear());
    Text* text = ui::Label(ui::Box("Text", rect->GetNode(), {260, 64}), label, 34, ui::kPlum);
    TextManager::Instance()(0, text);
    return rect->GetNode()->AddComponent<engine::Button>();
}

}  // namespace

Loading* BuildLoadingOverlay(const StartSceneParts& parts) {
    Node* root = Node::Create("LoadingCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    root->AddComponent<engine::CanvasScaler>();
    RectTransform* view = ui::Stretched("LoadingView", root);

    // Collects the loading screen's own nodes for Loading. The agreement row is not listed itself,
    // but it hangs under the view, which is.
    std::vector<engine::Ref<Node>> decorations;
    ui::Picture(view, nullptr, ui::kBlush);
    decorations.emplace_back(view->GetNode());
    decorations.emplace_back(Picture("Logo", view->GetNode(), LogoPath(), {620, 620}, {0, 360})->GetNode());
    decorations.emplace_back(Picture("Cat", view->GetNode(), "UI/Source/skin/3", {300, 300}, {0, -230})->GetNode());
    decorations.emplace_back(Picture("BarTrack", view->GetNode(), "UI/Static/loading_bar_bg", {820, 72}, {0, -560})->GetNode());

    RectTransform* window = ui::Box("BarWindow", view->GetNode(), {kBarWidth, 48}, {0, -560});
    // The mask cuts the fill to the window, so shifting the fill sideways sets how much of the bar
    // shows: at x -768 nothing does, at -384 the left half does.
    window->GetNode()->AddComponent<engine::RectMask2D>();
    Image* fill = Picture("Bar", window->GetNode(), "UI/Static/loading_bar", {kBarWidth, 48});
    decorations.emplace_back(fill->GetNode());
    auto* loading = fill->GetNode()->AddComponent<Loading>();
    // Takes the starting offset from the component, so the value is kept in one place.
    fill->GetNode()->SetLocalPosition({loading->pos, 0, 0});

    // The agreement row: Chinese players confirm they read the terms before playing.
    RectTransform* row = ui::Box("Agreement", view->GetNode(), {900, 80}, {0, -700});
    RectTransform* toggleRect = ui::Box("readProtocol", row->GetNode(), {64, 64}, {-400, 0});
    Image* box = ui::Picture(toggleRect, ui::Art("UI/Static/toggle_off"));
    Node* toggleNode = toggleRect->GetNode();
    // A child of the toggle, so it disappears with it when the toggle's node is switched off.
    Image* check = Picture("Checkmark", toggleNode, "UI/Static/toggle_on", {64, 64});
    auto* toggle = toggleNode->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    toggle->targetGraphic = box;
    Text* tip = ui::Label(ui::Box("TipText", row->GetNode(), {300, 64}, {-200, 0}), "我已阅读并同意", 34, ui::kDusk);
    TextManager::Instance()(0, tip);
    // The links sit on the tip, so they show and hide with it.
    loading->userAgreementBtn = LinkButton("userAgreementBtn", tip->GetNode(), "《用户协议》", {270, 0});
    // 530 - 270 = 260, the width of one link, so the two boxes meet without overlapping.
    loading->privacyBtn = LinkButton("privacyBtn", tip->GetNode(), "《隐私政策》", {530, 0});
    loading->readProtocol = toggle;
    loading->TipText = tip;
    // Hidden until the language is known, which shows them only to the players who use them:
    // no frame shows the Chinese row to anyone else, not even for the frame before it starts.
    toggleNode->SetActive(false);
    tip->GetNode()->SetActive(false);
    loading->LoadingView = view->GetNode();

    loading->OpenObjects = parts.OpenObjects;
    loading->btnArray = parts.btnArray;
    loading->CanvasArray_SaceScroll_701 = parts.CanvasArray_SaceScroll_701;
    loading->CanvasArray_Body_740 = parts.CanvasArray_Body_740;
    loading->CanvasArray_Static_700 = parts.CanvasArray_Static_700;
    loading->loadingITem = std::move(decorations);
    // The views are switched off only after Loading holds them, as nothing in this function turns
    // them on again. Empty entries are skipped.
    for (auto& object : loading->OpenObjects)
        if (object) object->SetActive(false);
    for (auto& image : loading->btnArray)
        if (image) image->SetEnabled(false);
    return loading;
}

}  // namespace app
