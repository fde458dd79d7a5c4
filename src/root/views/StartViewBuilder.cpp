/*
 * Builds the start view as a node tree and returns its StartGameView with the images, buttons and
 * panel it works with already set. The background hangs directly on the panel, while the logo,
 * buttons and balances hang on a content node that starts inactive. That node goes into
 * parts.OpenObjects, and the images of the three pills and the cat button, created disabled, go
 * into parts.btnArray. Neither is switched on here, so the holder of those lists has to activate
 * the content and enable the images before the buttons can be seen.
 */
#include "root/views/StartViewBuilder.h"

#include "app/loading/TextManager.h"
#include "app/views/AudioManager.h"
#include "app/views/OpenStoreButton.h"
#include "app/views/UiBuild.h"
#include "app/views/ViewPositionHelp.h"
#include "dressup/economy/CoinUI.h"
#include "dressup/economy/OpenContactBtn.h"
#include "dressup/wardrobe/ClearDressupData.h"
#include "dressup/wardrobe/Tools.h"
#include "platform/world/AudioSource.h"

namespace app {
namespace {

constexpr engine::Vec2 kButtonSize{567, 189};
constexpr engine::Vec2 kLabelSize{330, 118};
// The column of the three main buttons, as a fraction of the view height.
constexpr float kColumnAnchor = 0.44f;
// Buttons are 189 high, so a step of 205 leaves 16 units between neighbours; a taller button needs
// a larger step.
constexpr float kColumnSpacing = 205;

// One of the big pill buttons, with its word from the language table.
engine::Image* PillButton(const std::string& name, engine::Node* parent, float y, int textNumber,
                          StartSceneParts& parts) {
    auto* rect = ui::Placed(name, parent, {0.5f, kColumnAnchor}, {0, y}, kButtonSize);
    engine::Image* image = ui::Picture(rect, nullptr);
    ui::MakeButton(image);
    // The button starts with no sprite and its image off. The same image is queued in btnArray,
    // which is how later code reaches it to turn it on.
    image->SetEnabled(false);
    parts.btnArray.emplace_back(image);
    auto* label = ui::Placed("Label", rect->GetNode(), {0.5f, 0.5f}, {50, 6}, kLabelSize);
    engine::Text* word = ui::Label(label, "", 60, engine::Color::White());
    // The label is made with an empty text first because the lookup takes the label itself as well
    // as the text number.
    word->SetText(TextManager::Instance()(textNumber, word));
    // The word lies over the button, so it must not take pointer hits meant for the button's
    // image.
    word->raycastTarget = false;
    return image;
}

// Returns the button but also fills view.CatImage and view.CatLevelText, so the view must exist
// before this is called. Only the button's own image joins btnArray; the cat and its badge are not
// disabled separately and depend on the content node alone.
engine::Button* CatHouseButton(engine::Node* parent, StartGameView& view, StartSceneParts& parts) {
    auto* rect = ui::Placed("CatButton", parent, {1, 0}, {-180, 165}, {260, 260});
    engine::Image* image = ui::Picture(rect, nullptr);
    engine::Button* button = ui::MakeButton(image);
    image->SetEnabled(false);
    parts.btnArray.emplace_back(image);

    // The offset of -215 is beyond the button's half-width of 130, so the cat stands to the left
    // of the button rather than on it.
    auto* cat = ui::Placed("CatImage", rect->GetNode(), {0.5f, 0.5f}, {-215, -20}, {200, 200});
    view.CatImage = ui::Picture(cat, nullptr);
    cat->GetNode()->SetLocalScale({0.9f, 0.9f, 1});
    auto* badge = ui::Placed("CatLevel", rect->GetNode(), {0.5f, 0.5f}, {-140, 55}, {96, 96});
    ui::Decoration(badge, ui::Art("UI/Static/2021"));
    auto* level = ui::Placed("CatLevelText", badge->GetNode(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    // The "1" is a starting text; the view keeps the label so that the level can be written later.
    view.CatLevelText = ui::Label(level, "1", 44, engine::Color::White());
    return button;
}

// A balance badge in the top-left corner: the currency's icon and its amount.
template <class Display>
void BalanceBadge(const char* name, engine::Node* parent, float y, const char* icon) {
    // Anchored to the top-left corner, so y is negative and counts down from the top edge. Badges
    // are 86 high, and the two callers use -100 and -200, which leaves 14 units between them.
    auto* badge = ui::Placed(name, parent, {0, 1}, {190, y}, {300, 86});
    ui::Decoration(badge, ui::Art("UI/Static/panel"), ui::Translucent(ui::kWhite, 0.85f));
    ui::Decoration(ui::Placed("Icon", badge->GetNode(), {0, 0.5f}, {40, 0}, {72, 72}), ui::Art(icon));
    auto* amount = ui::Placed("Amount", badge->GetNode(), {0.5f, 0.5f}, {30, 0}, {200, 80});
    ui::Label(amount, "0", 46, ui::kInk, engine::TextAnchor::MiddleLeft)->raycastTarget = false;
    // Display is the component for one currency. It goes on the same node as the label, after it,
    // so the text is already there when the component is added.
    amount->GetNode()->AddComponent<Display>();
}

void MusicSwitch(engine::Node* parent) {
    auto* rect = ui::Placed("AudioButton", parent, {1, 1}, {-110, -100}, {144, 77});
    engine::Image* image = ui::Picture(rect, ui::Art("UI/Static/toggle_on"));
    ui::MakeButton(image);
    // The music source gets a child node of its own and is handed to AudioManager below. Nothing
    // here starts playback.
    auto* music = engine::Node::Create("MainAudio", rect->GetNode())->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Load("Audio/music");
    music->loop = true;
    auto* audio = rect->GetNode()->AddComponent<AudioManager>();
    audio->MainAudio = music;
    audio->ClickClip = engine::AudioClip::Load("Audio/click");
    // The on sprite is read back from the image, so changing the art loaded above changes both the
    // first look and the Open state.
    audio->Open = image->GetSprite();
    audio->Close = ui::Art("UI/Static/toggle_off");
}

// The round button under the music switch that opens the contact panel.
void ContactButton(engine::Node* parent) {
    auto* rect = ui::Placed("OpenContactBtn", parent, {1, 1}, {-110, -215}, {120, 120});
    ui::MakeButton(ui::Picture(rect, ui::Art("Sprite/contact_mail")));
    rect->GetNode()->AddComponent<dressup::OpenContactBtn>();
}

}  // namespace

// Child order matters here: the background is created before the content, so it is drawn behind
// it. The view component is also made before the widgets, because their pointers are stored in it
// as they are built.
StartGameView* StartViewBuilder::Build(engine::Node* views, StartSceneParts& parts) {
    auto* panel = ui::ViewPanel("StartView", views, 0);
    panel->GetNode()->AddComponent<ViewPositionHelp>()->IsMainView = true;
    auto* view = panel->GetNode()->AddComponent<StartGameView>();
    view->StartRectTransform = panel;
    view->clearDressupData = dressup::ClearDressupData;

    // A fixed 9:16 size instead of a stretched one, so the picture keeps its proportions whatever
    // the shape of the screen.
    ui::Decoration(ui::Placed("Background", panel->GetNode(), {0.5f, 0.5f}, {0, 0}, {1450, 2578}),
                   ui::Art("SoureImage/store_dressup_thumb/2306img"));

    auto* content = ui::Stretched("StartContent", panel->GetNode());
    content->GetNode()->SetActive(false);
    parts.OpenObjects.emplace_back(content->GetNode());

    // The logo has no sprite yet; the view keeps the image so that one can be set later.
    view->LogoImage = ui::Decoration(ui::Placed("LogoImage", content->GetNode(), {0.5f, 0.8f}, {0, 0}, {600, 400}), nullptr);
    // The three pills sit at +205, 0 and -205 around the column anchor. The order of these calls
    // is also their order in btnArray: dress-up, room, store, then the cat button.
    view->StartImage = PillButton("dressUpBtn", content->GetNode(), kColumnSpacing, 100101, parts);
    // PillButton returns the image, so the button is fetched from the same node.
    view->dressUpBtn = view->StartImage->GetComponent<engine::Button>();
    view->RoomImage = PillButton("roomButton", content->GetNode(), 0, 100102, parts);
    view->roomButton = view->RoomImage->GetComponent<engine::Button>();
    // Entering the room is reported once.
    view->roomButton->onClick.Connect([] { dressup::Tools::OnClickRoom(); });
    view->ShopImage = PillButton("shopButton", content->GetNode(), -kColumnSpacing, 100103, parts);
    // Unlike the other two pills, the store button is not stored in the view; this component on
    // its node does the opening.
    view->ShopImage->GetNode()->AddComponent<OpenStoreButton>();
    view->CatButton = CatHouseButton(content->GetNode(), *view, parts);
    MusicSwitch(content->GetNode());
    ContactButton(content->GetNode());
    BalanceBadge<dressup::CoinUI>("CoinUI", content->GetNode(), -100, "UI/Static/coin");
    BalanceBadge<dressup::DiamondUI>("DiamondUI", content->GetNode(), -200, "UI/Static/diamond");
    return view;
}

}  // namespace app
