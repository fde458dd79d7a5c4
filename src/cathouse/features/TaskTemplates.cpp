/*
 * Builds the task panel and its goal rows in code and registers both as templates. TaskPanel asks
 * for a row as "Other/achieveItem" and finds the parts of the tabs by path, so node names such as
 * "selectText", "unselect/unselectText" and "red" must match on both sides. BuildTaskPanel makes
 * two tabs and two empty lists; the rows come later, when TaskPanel::BuildRows puts them under the
 * content of each list.
 */
#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "cathouse/features/DailyTemplates.h"
#include "cathouse/features/PanelPieces.h"
#include "cathouse/features/TaskPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

constexpr int kTaskSort = 120;
// Serves as both the row's box and the grid's cell. The width is the card's 900 less the list's
// margin of 40 at either side.
constexpr Vec2 kRow{820, 230};
constexpr float kCardHeight = 1500;

using PanelPieces::Sprite;
using PanelPieces::Words;

// A goal's row: its icon, title, description and progress bar, and the claim button with the
// reward, the claimed word and the dim of a button that cannot be pressed.
engine::Node* BuildRow(engine::Node* parent) {
    auto* row = ui::Box("achieveItem", parent, kRow);
    ui::Decoration(row, ui::Art("UI/Static/panel"), engine::Color::White());
    engine::Node* node = row->GetNode();
    ui::Decoration(ui::Placed("lvImage", node, {0, 0.5f}, {115, 0}, {160, 160}), nullptr);

    // In a row 820 wide, the title, description and bar get 820 - 220 - 250 = 350 between the icon
    // and the button.
    constexpr float kLeft = 220, kRight = 250;
    Words(ui::Spanned("Text", node, {0, 0.5f}, {1, 0.5f}, {kLeft, 30}, {-kRight, 86}), 44, engine::TextAnchor::MiddleLeft);
    Words(ui::Spanned("des", node, {0, 0.5f}, {1, 0.5f}, {kLeft, -22}, {-kRight, 26}), 32, engine::TextAnchor::MiddleLeft);

    // Three strips stack around the row's middle line without touching: title 30 to 86,
    // description -22 to 26, bar -82 to -42.
    auto* bar = ui::Spanned("Slider", node, {0, 0.5f}, {1, 0.5f}, {kLeft, -82}, {-kRight, -42});
    ui::Decoration(bar, ui::Art("UI/Static/loading_bar_bg"));
    auto* slider = bar->GetNode()->AddComponent<engine::Slider>();
    slider->interactable = false;
    auto* area = ui::Stretched("Fill Area", bar->GetNode());
    auto* fill = ui::Stretched("Fill", area->GetNode());
    ui::Decoration(fill, ui::Art("UI/Static/loading_bar"));
    slider->fillRect = fill;
    // Created after the fill, so the words lie over it.
    Words(ui::Stretched("Text", area->GetNode()), 28);

    auto* button = ui::Placed("SucceedButton", node, {1, 0.5f}, {-130, 0}, {220, 150});
    ui::MakeButton(ui::Picture(button, Sprite("lockButton")));
    engine::Node* claim = button->GetNode();
    auto* reward = ui::Placed("diamond", claim, {0.5f, 0.5f}, {-40, 28}, {73, 64});
    ui::Decoration(reward, Sprite("diamond"));
    Words(ui::Placed("diamondText", reward->GetNode(), {1, 0.5f}, {60, 0}, {110, 56}), 38, engine::TextAnchor::MiddleLeft);
    Words(ui::Placed("Text", claim, {0.5f, 0.5f}, {0, -30}, {190, 56}), 40);
    auto* claimed = ui::Stretched("alreadyGetTxt", claim);
    Words(claimed, 42)->GetNode()->SetActive(false);
    // Comes last among the button's children, so it lies over the reward and the words.
    auto* mask = ui::Spanned("btnMask", claim, {0, 0}, {1, 1}, {4, 12}, {-4, -4});
    ui::Decoration(mask, nullptr, engine::Color{1, 1, 1, 0.5f});
    return node;
}

// A tab: its word, the greyed cover shown while it is not selected, and its red dot.
engine::Button* BuildTab(engine::Node* card, const char* name, float x) {
    // Tabs are 400 wide and sit at -210 and 210, which leaves 20 between them.
    auto* tab = ui::Placed(name, card, {0.5f, 1}, {x, -200}, {400, 114});
    engine::Button* button = ui::MakeButton(ui::Picture(tab, Sprite("tab")));
    Words(ui::Spanned("selectText", tab->GetNode(), {0, 0}, {1, 1}, {20, 6}, {-20, 0}), 46);
    // The cover hides the word beneath it, so it carries one of its own.
    auto* cover = ui::Stretched("unselect", tab->GetNode());
    ui::Decoration(cover, Sprite("tab"), engine::Color{0.82f, 0.78f, 0.76f, 1});
    Words(ui::Spanned("unselectText", cover->GetNode(), {0, 0}, {1, 1}, {20, 6}, {-20, 0}), 46);
    auto* red = ui::Placed("red", tab->GetNode(), {1, 1}, {-16, -14}, {48, 48});
    ui::Decoration(red, Sprite("red"));
    red->GetNode()->SetActive(false);
    return button;
}

// A list of rows that scrolls up and down inside "Viewport".
engine::ScrollRect* BuildList(engine::Node* card, const char* name) {
    // The top 270 stay free for the tabs, whose lower edge is at 200 + 57 = 257.
    auto* view = ui::Spanned(name, card, {0, 0}, {1, 1}, {40, 64}, {-40, -270});
    // An invisible picture gives drags that start between the rows something to hit.
    ui::Picture(view, nullptr, engine::Color::Clear());
    auto* scroll = view->GetNode()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* viewport = ui::Stretched("Viewport", view->GetNode());
    viewport->GetNode()->AddComponent<engine::RectMask2D>();
    auto* content = engine::RectTransform::CreateNode("Content", viewport->GetNode());
    // Anchored and pivoted at the top, the content keeps the viewport's width and grows downwards
    // as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->GetNode()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kRow;
    grid->spacing = {0, 16};
    grid->padding = {0, 0, 8, 8};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // The fitter takes the height from the grid: two rows need 8 + 230 + 16 + 230 + 8 = 492. The
    // view is 1500 - 64 - 270 = 1166 high, so a list that short has nothing to scroll.
    content->GetNode()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = viewport;
    return scroll;
}

engine::Node* BuildTaskPanel(engine::Node* parent) {
    auto* panel =
        PopPanelBuilder::Build<TaskPanel>(parent, "TaskPanel", PUX_PanelType::Task, 2039, kTaskSort, {900, kCardHeight});
    engine::Node* card = PopPanelBuilder::Card(panel->GetNode())->GetNode();
    panel->commodityButton = BuildTab(card, "commodityButton", -210);
    panel->privilegeButton = BuildTab(card, "privilegeButton", 210);
    panel->commodityView = BuildList(card, "commodityView");
    panel->privilegeView = BuildList(card, "privilegeView");
    // The daily tasks show first.
    panel->commodityView->GetNode()->SetActive(false);
    // Together with the hidden list this is the state Tab(true) would set; the other tab keeps its
    // cover.
    panel->commodityButton->GetNode()->FindChild("unselect")->SetActive(false);
    return panel->GetNode();
}

}  // namespace

void RegisterTaskTemplates() {
    engine::Templates::Register("Prefabs/Other/achieveItem", BuildRow);
    engine::Templates::Register("Prefabs/Panel/TaskPanel", BuildTaskPanel);
}

}  // namespace PUX_Cat
