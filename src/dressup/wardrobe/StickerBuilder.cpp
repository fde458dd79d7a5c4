/*
 * Builds the text sticker on a canvas of its own and the buttons that choose its style. Build
 * creates the layer first, then the sticker inside it, and last one button per entry of kStyles.
 * The layer hangs under a separate root, so a ViewFollower ties it to the dressing view. Inside
 * the sticker the holder carries FontItem, while its content child carries the frame, the drag,
 * the input field, the label and the two handles.
 */
#include "dressup/wardrobe/StickerBuilder.h"

#include "app/views/UiBuild.h"
#include "dressup/wardrobe/FontButton.h"
#include "dressup/wardrobe/FontItem.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/StickerMove.h"
#include "dressup/wardrobe/StickerTurn.h"
#include "dressup/wardrobe/ViewFollower.h"
#include "dressup/wardrobe/WardrobeArt.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace dressup {
namespace {

namespace ui = app::ui;

// Above the views and the doll, below the store, the tip window and the cloud curtain.
constexpr int kStickerOrder = 750;
// Leaves a margin of 30 on each side of the centred label: a label 400 wide would get a frame 460
// wide.
constexpr engine::Vec2 kContentSize{FontItem::kLabelSize.x + 60, FontItem::kLabelSize.y + 60};
constexpr engine::Vec2 kStartPlace{0, 120};
constexpr engine::Vec2 kHandleSize{76, 76};
constexpr engine::Color kStickerInk = engine::Color::Hex(0xE0628F);

struct StickerStyle {
    short type;
    const char* fontName;
    const char* sample;
};

// Each style starts with a sample the player then types over.
constexpr StickerStyle kStyles[] = {
    {0, "EnglishFont", "So cute!"},
    {1, "ChineseFont", "好可爱"},
    {2, "SerifFont", "Lovely"},
    {3, "BoldFont", "WOW!"},
};

engine::Node* StickerLayer(engine::RectTransform* view, engine::Node* shownWith) {
    engine::Node* root = engine::Node::Create("StickerCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kStickerOrder;
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    auto* layer = ui::Stretched("StickerLayer", root);
    layer->GetNode()->AddComponent<engine::CanvasGroup>();
    auto* follower = layer->GetNode()->AddComponent<ViewFollower>();
    follower->view = view;
    follower->shownWith = shownWith;
    return layer->GetNode();
}

void BuildSticker(engine::Node* layer) {
    auto* holder = ui::Stretched("FontItem", layer);
    auto* content = ui::Placed("Content", holder->GetNode(), {0.5f, 0.5f}, kStartPlace, kContentSize);
    ui::Picture(content, ui::Art("UI/Dress/sticker_frame"));
    content->GetNode()->AddComponent<StickerMove>();
    auto* input = content->GetNode()->AddComponent<engine::InputField>();

    auto* labelRect = ui::Placed("fontText", content->GetNode(), {0.5f, 0.5f}, {0, 0}, FontItem::kLabelSize);
    engine::Text* label = ui::Label(labelRect, "", 60, kStickerInk);
    // Presses go past the label to the frame behind it, whose node has the drag and the input
    // field.
    label->raycastTarget = false;
    input->textComponent = label;

    // Both handles are children of the content, at opposite corners, so they travel with the
    // sticker when it is dragged.
    auto* remove = ui::Placed("Delete", content->GetNode(), {0, 1}, {0, 0}, kHandleSize);
    engine::Button* removeButton = ui::MakeButton(ui::Picture(remove, ui::Art("UI/Dress/sticker_delete")));
    auto* turn = ui::Placed("Turn", content->GetNode(), {1, 0}, {0, 0}, kHandleSize);
    ui::Picture(turn, ui::Art("UI/Dress/sticker_rotate"));
    turn->GetNode()->AddComponent<StickerTurn>();

    auto* sticker = holder->GetNode()->AddComponent<FontItem>();
    sticker->fontText = label;
    sticker->inputField = input;
    // The delete handle disables the sticker and does not destroy it, since Build makes just one
    // and the style buttons need it later.
    removeButton->onClick.Connect([sticker = engine::Ref<FontItem>(sticker)] {
        if (sticker) sticker->SetEnable(false);
    });
    // The first record repeats the place the content was built at, (0, 120), with the first
    // style's font. The label and input field are assigned before it is applied.
    FontJsonObejct place;
    place.fontName = kStyles[0].fontName;
    place.xPos = kStartPlace.x;
    place.yPos = kStartPlace.y;
    sticker->CreateInit(place);
    // Hides the content alone; the holder stays active, and FontItem with it.
    content->GetNode()->SetActive(false);
}

void BuildStyleButton(engine::Node* page, const StickerStyle& style) {
    auto* rect = engine::RectTransform::CreateNode("FontButton_" + std::to_string(style.type), page);
    ui::MakeButton(ui::Picture(rect, WardrobeArt::Get(WardrobeArt::Piece::Cell)));
    auto* sample = ui::Spanned("Sample", rect->GetNode(), {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    engine::Text* text = ui::Label(sample, style.sample, 40, kStickerInk);
    text->font = ItemFactory::GetFontByName(style.fontName);
    text->raycastTarget = false;
    auto* button = rect->GetNode()->AddComponent<FontButton>();
    // The type number also forms the names: type 1 gives both the node and iconName FontButton_1.
    // The sample shown on the button doubles as saveText.
    button->style.FontType = style.type;
    button->style.iconName = "FontButton_" + std::to_string(style.type);
    button->style.fontName = style.fontName;
    button->style.saveText = style.sample;
}

}  // namespace

void StickerBuilder::Build(engine::RectTransform* view, engine::Node* shownWith, engine::Node* stylePage) {
    BuildSticker(StickerLayer(view, shownWith));
    // A missing style page costs only the buttons; the sticker and its layer are already built.
    if (stylePage == nullptr) return;
    for (const StickerStyle& style : kStyles) BuildStyleButton(stylePage, style);
}

}  // namespace dressup
