#include "root/loading/LoadingOverlay.h"

#include "app/loading/Loading.h"
#include "app/loading/TextManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::Vec2;

constexpr float kBarWidth = 768;
constexpr int kOverlayOrder = 900;

RectTransform* Box(const char* name, Node* parent, Vec2 size, Vec2 position = {}) {
    RectTransform* rect = RectTransform::CreateNode(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* Picture(const char* name, Node* parent, const char* sprite, Vec2 size, Vec2 position = {}) {
    auto* image = Box(name, parent, size, position)->GetNode()->AddComponent<Image>();
    image->SetSprite(Sprite::Load(sprite));
    image->raycastTarget = false;
    return image;
}

Text* Label(const char* name, Node* parent, std::string text, int size, Vec2 box, Vec2 position, Color color) {
    auto* label = Box(name, parent, box, position)->GetNode()->AddComponent<Text>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The logo of the language in use: the Chinese set for Chinese and simplified Chinese.
const char* LogoPath() {
    const int language = TextManager::Instance().CurruntLanguage;
    return language == 6 || language == 40 ? "MultiLeaguageUI/Cn/logo" : "MultiLeaguageUI/En/logo";
}

engine::Button* LinkButton(const char* name, Node* parent, const char* label, Vec2 position) {
    Node* node = Box(name, parent, {260, 64}, position)->GetNode();
    auto* hit = node->AddComponent<Image>();
    hit->color = Color::Clear();
    Text* text = Label("Text", node, label, 34, {260, 64}, {}, Color::Hex(0x8A5CA8));
    TextManager::Instance()(0, text);
    return node->AddComponent<engine::Button>();
}

}  // namespace

Loading* BuildLoadingOverlay(const StartSceneParts& parts) {
    Node* root = Node::Create("LoadingCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    root->AddComponent<engine::CanvasScaler>();
    RectTransform* view = RectTransform::CreateNode("LoadingView", root);
    view->Stretch();

    std::vector<engine::Ref<Node>> decorations;
    auto* background = view->GetNode()->AddComponent<Image>();
    background->color = Color::Hex(0xFCE4EC);
    decorations.emplace_back(view->GetNode());
    decorations.emplace_back(Picture("Logo", view->GetNode(), LogoPath(), {620, 620}, {0, 360})->GetNode());
    decorations.emplace_back(Picture("Cat", view->GetNode(), "UI/Source/skin/3", {300, 300}, {0, -230})->GetNode());
    decorations.emplace_back(Picture("BarTrack", view->GetNode(), "UI/Static/loading_bar_bg", {820, 72}, {0, -560})->GetNode());

    RectTransform* window = Box("BarWindow", view->GetNode(), {kBarWidth, 48}, {0, -560});
    window->GetNode()->AddComponent<engine::RectMask2D>();
    Image* fill = Picture("Bar", window->GetNode(), "UI/Static/loading_bar", {kBarWidth, 48});
    decorations.emplace_back(fill->GetNode());
    auto* loading = fill->GetNode()->AddComponent<Loading>();
    fill->GetNode()->SetLocalPosition({loading->pos, 0, 0});

    // The agreement row: Chinese players confirm they read the terms before playing.
    RectTransform* row = Box("Agreement", view->GetNode(), {900, 80}, {0, -700});
    Node* toggleNode = Box("readProtocol", row->GetNode(), {64, 64}, {-400, 0})->GetNode();
    auto* box = toggleNode->AddComponent<Image>();
    box->SetSprite(Sprite::Load("UI/Static/toggle_off"));
    Image* check = Picture("Checkmark", toggleNode, "UI/Static/toggle_on", {64, 64});
    auto* toggle = toggleNode->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    toggle->targetGraphic = box;
    Text* tip = Label("TipText", row->GetNode(), "我已阅读并同意", 34, {300, 64}, {-200, 0}, Color::Hex(0x6B4F7A));
    TextManager::Instance()(0, tip);
    // The links sit on the tip, so they show and hide with it.
    loading->userAgreementBtn = LinkButton("userAgreementBtn", tip->GetNode(), "《用户协议》", {270, 0});
    loading->privacyBtn = LinkButton("privacyBtn", tip->GetNode(), "《隐私政策》", {530, 0});
    loading->readProtocol = toggle;
    loading->TipText = tip;
    loading->LoadingView = view->GetNode();

    loading->OpenObjects = parts.OpenObjects;
    loading->btnArray = parts.btnArray;
    loading->CanvasArray_SaceScroll_701 = parts.CanvasArray_SaceScroll_701;
    loading->CanvasArray_Body_740 = parts.CanvasArray_Body_740;
    loading->CanvasArray_Static_700 = parts.CanvasArray_Static_700;
    loading->loadingITem = std::move(decorations);
    for (auto& object : loading->OpenObjects)
        if (object) object->SetActive(false);
    for (auto& image : loading->btnArray)
        if (image) image->SetEnabled(false);
    return loading;
}

}  // namespace app
