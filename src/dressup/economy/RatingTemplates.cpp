/*
 * Builds the rating prompt, the contact panel and the contact row in code and registers the
 * builders under their template keys. Each builder creates the node tree, adds the component that
 * drives it and fills that component's references. Nothing is built at registration; the trees
 * arise when a template is instantiated, for example by GoodTimeJudge or OpenContactBtn. Child
 * names and array positions matter, because the components find their parts by them.
 */
#include "dressup/economy/RatingTemplates.h"

#include <string>

#include "app/loading/TextManager.h"
#include "app/views/UiBuild.h"
#include "dressup/economy/ContactPanel.h"
#include "dressup/economy/GoodHaoPing.h"
#include "dressup/economy/GoodTimeJudge.h"
#include "dressup/economy/UnderLine.h"
#include "platform/io/Templates.h"

namespace dressup {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr Vec2 kPillSize{520, 150};
constexpr Vec2 kStarSize{150, 150};
// Stars are 150 wide, so this step leaves a gap of 15 between neighbours.
constexpr float kStarStep = 165;
constexpr Vec2 kItemSize{840, 236};
constexpr int kLinkFontSize = 40;

// Makes the full-size root of a window with a dimming picture as its first child; cards added to
// the root afterwards come later in sibling order and so lie over it.
engine::Node* Backdrop(const std::string& name, engine::Node* parent) {
    engine::Node* root = ui::Stretched(name, parent)->GetNode();
    // Takes the taps meant for what lies below.
    ui::Picture(ui::Stretched("Dim", root), nullptr, ui::kDim);
    return root;
}

engine::RectTransform* Card(const std::string& name, engine::Node* parent, Vec2 size) {
    auto* card = ui::Box(name, parent, size);
    ui::Picture(card, ui::Art("UI/Static/panel"));
    return card;
}

void BuildStars(GoodHaoPing& panel, engine::Node* kuang) {
    engine::Node* row = ui::Placed("Stars", kuang, {0.5f, 0}, {0, 210}, {kStarStep * 5, kStarSize.y})->GetNode();
    for (int i = 0; i < 5; ++i) {
        // Centres the five stars on the row: i = 0 gives -330, i = 2 gives 0 and i = 4 gives 330.
        const float x = (static_cast<float>(i) - 2) * kStarStep;
        auto* socket = ui::Box("Star" + std::to_string(i), row, kStarSize, {x, 0});
        // The array position is the rating index that GoodHaoPing passes to OnStar, so the order
        // from left to right must be kept.
        panel.Starbtn[static_cast<std::size_t>(i)] = ui::MakeButton(ui::Picture(socket, ui::Art("UI/Static/star_socket")));
        // GoodHaoPing looks this child up by the name "star" to light it; renaming it would leave
        // the stars dark.
        engine::Node* mark = ui::Decoration(ui::Stretched("star", socket->GetNode()), ui::Art("UI/Static/star"))->GetNode();
        mark->SetActive(false);
    }
}

engine::Node* BuildGood(engine::Node* parent) {
    engine::Node* root = Backdrop("Good", parent);
    auto* panel = root->AddComponent<GoodHaoPing>();

    engine::Node* reward = Card("RewardPanel", root, {920, 760})->GetNode();
    panel->RewardPanel = reward;
    engine::Node* kuang = ui::Stretched("Kuang", reward)->GetNode();
    // Spans the card's width less 90 on each side, from 80 to 230 below the top edge. Line2 begins
    // at 250, which leaves 20 between them.
    panel->Line1 = ui::FittedLabel(ui::Spanned("Line1", kuang, {0, 1}, {1, 1}, {90, -230}, {-90, -80}), 68, ui::kInk);
    panel->Line2 = ui::FittedLabel(ui::Spanned("Line2", kuang, {0, 1}, {1, 1}, {90, -420}, {-90, -250}), 50, ui::kDusk);
    BuildStars(*panel, kuang);

    engine::Node* sure = Card("SurePanel", root, {920, 760})->GetNode();
    panel->SurePanel = sure;
    ui::Decoration(ui::Placed("Gift", sure, {0.5f, 1}, {0, -170}, {170, 170}), ui::Art("UI/Static/star"));
    engine::Text* thanks = ui::FittedLabel(ui::Spanned("Text", sure, {0, 0}, {1, 1}, {90, 280}, {-90, -270}), 54, ui::kInk);
    auto& texts = app::TextManager::Instance();
    // Set here because GoodHaoPing::Start fills in only the two lines of the star card.
    thanks->SetText(texts(GoodHaoPing::kRewardText, thanks));
    const ui::Pill collect = ui::PillButton("SureBtn", sure, {0.5f, 0}, {0, 150}, kPillSize);
    collect.label->SetText(texts(GoodHaoPing::kCollectText, collect.label));
    panel->SureBtn = collect.button;
    // Both cards have the same size and place, so this one stays hidden until GetReward swaps it
    // in for RewardPanel.
    sure->SetActive(false);
    return root;
}

engine::Node* BuildContactPanel(engine::Node* parent) {
    engine::Node* root = Backdrop("contactPanel", parent);
    auto* panel = root->AddComponent<ContactPanel>();
    engine::Node* card = Card("Panel", root, {960, 1320})->GetNode();
    panel->titleText = ui::FittedLabel(ui::Spanned("Title", card, {0, 1}, {1, 1}, {170, -190}, {-170, -60}), 64, ui::kInk);

    auto* close = ui::Placed("closeBtn", card, {0, 1}, {80, -80}, {110, 110});
    panel->closeBtn = ui::MakeButton(ui::Picture(close, ui::Art("UI/Static/back")));

    // Leaves 250 free at the bottom of the card for the two pills and 210 at the top for the title
    // and the close button.
    engine::Node* scroll = ui::Spanned("ScrollView", card, {0, 0}, {1, 1}, {40, 250}, {-40, -210})->GetNode();
    engine::ScrollRect* view = ui::ScrollGrid(ui::Stretched("Viewport", scroll), true, kItemSize, {0, 18}, 1);
    panel->scrollView = view;
    panel->content = view->content->GetNode();

    // The pills sit 440 apart, at -220 and 220, and are 420 wide, so 20 remains between them.
    const ui::Pill next = ui::PillButton("nextText", card, {0.5f, 0}, {-220, 140}, {420, 130}, ui::kLilac, 46);
    panel->nextText = next.button;
    const ui::Pill never = ui::PillButton("neverText", card, {0.5f, 0}, {220, 140}, {420, 130}, ui::kMint, 46);
    panel->neverText = never.button;
    return root;
}

// One contact: its icon and channel name, and the address under it with its underline.
engine::Node* BuildContactItem(engine::Node* parent) {
    auto* item = ui::Box("contactItem", parent, kItemSize);
    ui::Decoration(item, ui::Art("UI/Static/panel"), ui::kPaper);
    engine::Node* node = item->GetNode();
    // Created without a sprite, as the icon differs for each contact; preserveAspect keeps one
    // that is not square from being stretched.
    ui::Decoration(ui::Placed("icon", node, {0, 0.5f}, {120, 0}, {130, 130}), nullptr)->preserveAspect = true;

    auto* name = ui::Placed("nameText", node, {0, 0.5f}, {0, 0}, {560, 64});
    // With the pivot on the left edge, the x of 235 set next is where the text begins, whatever
    // the width of its box.
    name->SetPivot({0, 0.5f});
    name->SetAnchoredPosition({235, 52});
    ui::FittedLabel(name, 50, ui::kInk, engine::TextAnchor::MiddleLeft);

    auto* link = ui::Placed("urlNameText", node, {0, 0.5f}, {0, 0}, {570, 90});
    link->SetPivot({0, 0.5f});
    link->SetAnchoredPosition(ContactPanel::kLinkPosition);
    engine::Text* linkText = ui::Label(link, "", kLinkFontSize, ui::kPlum, engine::TextAnchor::MiddleLeft);
    // The text is the button's own graphic, so it has to receive the taps itself.
    linkText->raycastTarget = true;
    link->GetNode()->AddComponent<engine::Button>()->targetGraphic = linkText;

    // Has the same size, pivot and position as the link's box, so that the line drawn along its
    // bottom edge runs under the address. Change the two together.
    auto* under = ui::Placed("underLine", node, {0, 0.5f}, {0, 0}, {570, 90});
    under->SetPivot({0, 0.5f});
    under->SetAnchoredPosition(ContactPanel::kLinkPosition);
    // A strip 4 high, from 5 to 1 below the box's lower edge.
    ui::Decoration(ui::Spanned("Line", under->GetNode(), {0, 0}, {1, 0}, {0, -5}, {0, -1}), nullptr, ui::kPlum);
    auto* underLine = node->AddComponent<UnderLine>();
    // UnderLine gets both the text and the box that holds the line, not the thin strip itself.
    underLine->linkText = linkText;
    underLine->lineImage = under;
    return node;
}

}  // namespace

// Has to run before the first of these templates is instantiated, since the keys are bound to
// their builders here.
void RegisterRatingTemplates() {
    engine::Templates::Register(GoodTimeJudge::kPanelTemplate, BuildGood);
    engine::Templates::Register(ContactPanel::kPanelTemplate, BuildContactPanel);
    engine::Templates::Register(ContactPanel::kItemTemplate, BuildContactItem);
}

}  // namespace dressup
