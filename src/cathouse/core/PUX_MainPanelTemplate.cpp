/*
 * Builds the node trees of the main panel and the coin rain in code and registers both builders
 * under their prefab paths. BuildMainPanel creates the panel and controller components first, then
 * passes them to the section builders, which store the texts, images and buttons they make in the
 * components' fields. Other nodes are found later by path, so the names and nesting here must
 * agree with the button table and with PUX_MainPanelCtr::Awake. Stacking rests on three canvas
 * orders: 10 for the panel, 13 for the menu and 14 for the airdrop carrier.
 */
#include "cathouse/core/PUX_MainPanelTemplate.h"

#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/CoinRain.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/features/EnergyMgr.h"
#include "cathouse/features/GMPanel.h"
#include "platform/io/Templates.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

// Takes a bare sprite name from the asset manager, unlike ui::Art, which is given paths such as
// "UI/Static/button". The two are not interchangeable.
std::shared_ptr<engine::Sprite> Art(const char* name) { return PUX_AssetManager::Instance().Sprite(name); }

engine::Text* Caption(engine::RectTransform* rect, int size, engine::Color colour = PUX_Look::kInk) {
    engine::Text* text = ui::FittedLabel(rect, size, colour);
    // Labels lie on top of buttons, so they must let the pointer through to the picture below.
    text->raycastTarget = false;
    return text;
}

// A balance chip at the top: an icon ("Image") and a number.
engine::Text* Chip(engine::Node* parent, const char* name, std::shared_ptr<engine::Sprite> icon, Vec2 anchor,
                   Vec2 position, float width, const char* textName) {
    auto* chip = ui::Placed(name, parent, anchor, position, {width, 96});
    ui::Decoration(chip, ui::Art("UI/Static/button"), PUX_Look::kCream);
    ui::Decoration(ui::Placed("Image", chip->GetNode(), {0, 0.5f}, {44, 0}, {84, 84}), std::move(icon));
    // Returns the number and not the chip. Callers reach the chip through the text's Parent(), so
    // the text has to stay its direct child; the left inset of 90 leaves room for the icon.
    return Caption(ui::Spanned(textName, chip->GetNode(), {0, 0}, {1, 1}, {90, 0}, {-16, 0}), 44);
}

// A pill button with its label in "Text"; the node is named after the button.
engine::Node* PillButton(engine::Node* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                         engine::Color tint = engine::Color::White(), std::shared_ptr<engine::Sprite> face = nullptr) {
    // The name becomes the last part of the path that Wire looks up, and the click is connected
    // there. Without a face the plain button picture is used; the tint applies to either.
    auto* rect = ui::Placed(name, parent, anchor, position, size);
    ui::MakeButton(ui::Picture(rect, face ? std::move(face) : ui::Art("UI/Static/button"), tint));
    Caption(ui::Spanned("Text", rect->GetNode(), {0, 0}, {1, 1}, {14, 6}, {-14, -6}), 40);
    return rect->GetNode();
}

// The red dot in a button's top right corner, hidden until something waits there.
void RedDot(engine::Node* button) {
    auto* dot = ui::Placed("red", button, {1, 1}, {-14, -14}, {48, 48});
    ui::Decoration(dot, Art("reddot"));
    dot->GetNode()->SetActive(false);
}

// The shaking "free" tag on a button's top left corner; its word in "Text".
void FreeTag(engine::Node* button, const char* name) {
    // The name varies by place: "FreeIcon" on the store button, "Free" on the right-hand ones. The
    // controller looks for exactly these names when it starts the shaking.
    auto* tag = ui::Placed(name, button, {0, 1}, {40, 10}, {118, 52});
    ui::Decoration(tag, Art("freetag"));
    Caption(ui::Spanned("Text", tag->GetNode(), {0, 0}, {1, 1}, {10, 6}, {-10, -6}), 30, PUX_Look::kCream);
}

// Fills the text and bar fields of the panel as it goes. The second line under the coins and the
// countdown under the energy hang on their chips, so they move along with them.
void BuildTop(engine::Node* uiNode, PUX_MainPanel* panel) {
    panel->coinText = Chip(uiNode, "Coin", ui::Art("UI/Static/2021"), {0, 1}, {200, -90}, 360, "OwnCoin");
    panel->secText = Caption(ui::Placed("SecCoin", panel->coinText->GetNode()->Parent(), {0.5f, 0}, {40, -30}, {300, 46}), 32);
    engine::Text* power = Chip(uiNode, "Power", Art("energy"), {0.5f, 1}, {10, -90}, 250, "PowerText");
    engine::Text* powerTime = Caption(ui::Placed("PowerTimeText", power->GetNode()->Parent(), {0.5f, 0}, {40, -30}, {220, 46}), 30);
    // The energy keeper fills the count and the time to the next point.
    auto* energy = power->GetNode()->Parent()->AddComponent<EnergyMgr>();
    // The keeper sits on the chip itself and needs both texts handed over here.
    energy->energyCount = power;
    energy->timerCount = powerTime;
    panel->diamondText = Chip(uiNode, "Diamond", ui::Art("UI/Static/diamond"), {1, 1}, {-200, -90}, 360, "DiamondText");
    // Pulls the number's right edge in from 16 to 84 units, to make room for the plus button added
    // next.
    panel->diamondText->GetComponent<engine::RectTransform>()->SetOffsetMax({-84, 0});
    auto* plus = ui::Placed("Button", panel->diamondText->GetNode()->Parent(), {1, 0.5f}, {-44, 0}, {80, 80});
    ui::MakeButton(ui::Picture(plus, Art("plus")));

    // The level badge and the experience bar beside it.
    auto* level = ui::Placed("LV", uiNode, {0, 1}, {250, -228}, {420, 80});
    auto* bar = ui::Placed("Scrollbar", level->GetNode(), {0, 0.5f}, {250, 0}, {250, 26});
    ui::Decoration(ui::Stretched("Back", bar->GetNode()), ui::Art("UI/Static/loading_bar_bg"));
    panel->expBar = ui::Decoration(ui::Stretched("Handle", bar->GetNode()), ui::Art("UI/Static/loading_bar"));
    // With the Filled type, fillAmount sets how much of the bar is drawn; it begins empty.
    panel->expBar->type = engine::Image::Type::Filled;
    panel->expBar->fillAmount = 0;
    auto* badge = ui::Placed("Image", level->GetNode(), {0, 0.5f}, {70, 0}, {140, 76});
    ui::Decoration(badge, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    panel->levelText = Caption(ui::Stretched("LvText", badge->GetNode()), 40);

    // Makes a small line at the top right and returns its text. The two calls lie 260 apart with a
    // width of 250, which leaves a gap of 10.
    auto percent = [&](const char* name, float x) {
        auto* line = ui::Placed(name, uiNode, {1, 1}, {x, -228}, {250, 46});
        engine::Text* text = Caption(ui::Stretched("Text", line->GetNode()), 28);
        text->font = PUX_Look::LanguageFont();
        return text;
    };
    panel->earningsText = percent("Earnings", -400);
    panel->speedText = percent("Speed", -140);
}

// The sliding menu on the left: its tab stays on screen, the card slides out over a blocker.
void BuildMenu(engine::Node* uiNode) {
    auto* menu = ui::Stretched("Menu", uiNode);
    auto* canvas = menu->GetNode()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // Lies above the panel's 10, so the open menu covers the other buttons, and below the airdrop
    // carrier's 14.
    canvas->sortingOrder = 13;
    engine::Image* blocker = ui::Picture(menu, nullptr, PUX_Look::kDim);
    ui::MakeButton(blocker);
    // Starts disabled, because an enabled picture of this size would dim the panel and take its
    // clicks while the menu is closed.
    blocker->SetEnabled(false);
    // The x of -294 is minus half the width of 588, which parks the card just beyond the left edge
    // with only the tab showing.
    auto* bg = ui::Placed("BG", menu->GetNode(), {0, 1}, {-294, -560}, {588, 560});
    auto* tab = ui::Placed("LeftButton", bg->GetNode(), {1, 1}, {80, -60}, {130, 130});
    ui::MakeButton(ui::Picture(tab, Art("menu")));
    RedDot(tab->GetNode());
    auto* card = ui::Placed("Image", bg->GetNode(), {0.5f, 0.5f}, {0, 0}, {560, 540});
    ui::Picture(card, ui::Art("UI/Static/panel"), PUX_Look::kCream);
    float y = 170;
    // The buttons land at y 170, 0 and -170; with a height of 130 that leaves 40 between them. The
    // names complete the "UI/Menu/BG/Image/" paths of the button table.
    for (const char* name : {"TimeItemButton", "TaskButton", "SetButton"}) {
        engine::Node* button = PillButton(card->GetNode(), name, {0.5f, 0.5f}, {0, y}, {440, 130});
        if (std::string(name) == "TaskButton") RedDot(button);
        y -= 170;
    }
}

void BuildMiddle(engine::Node* uiNode) {
    engine::Node* right = ui::Stretched("RightButtonList", uiNode)->GetNode();
    float x = -640;
    // Measured from the right edge, the buttons land at x -640, -385 and -130. The step of 255
    // against a width of 240 leaves a gap of 15.
    for (const char* name : {"Signin", "Turn", "GetFreeCoin"}) {
        engine::Node* button = PillButton(right, name, {1, 1}, {x, -340}, {240, 124});
        if (std::string(name) == "Signin") RedDot(button);
        else FreeTag(button, "Free");
        x += 255;
    }

    // The game modes: the dress-up game, the energy start, and one still to come.
    auto* start = ui::Placed("StartButton", uiNode, {0.5f, 1}, {0, -530}, {960, 150});
    // The strip is a button in its own right, wired to leave for the dress-up game, as well as the
    // parent of the three tiles. The controller collects all its children for the slide, so
    // anything added under it slides too.
    ui::MakeButton(ui::Picture(start, ui::Art("UI/Static/panel"), ui::Translucent(PUX_Look::kCream, 0.8f)));
    const char* tiles[] = {"Button", "Button (1)", "Button (2)"};
    for (int i = 0; i < 3; ++i) {
        // The tiles sit at x -310, 0 and 310, and a width of 290 leaves 20 between them.
        auto* tile = ui::Placed(tiles[i], start->GetNode(), {0.5f, 0.5f}, {-310.0f + 310.0f * static_cast<float>(i), 0},
                                {290, 120});
        const char* faces[] = {"UI/Static/button", "storeLock", "storeUnlock"};
        engine::Image* face = ui::Picture(tile, i == 0 ? ui::Art(faces[0]) : Art(faces[i]), i == 0 ? PUX_Look::kHoney : engine::Color::White());
        // Only the middle tile gets its own button, the one Awake connects to EnergyStart.
        if (i == 1) ui::MakeButton(face);
        auto* open = ui::Stretched("openLock", tile->GetNode());
        if (i == 1) ui::Decoration(ui::Placed("Image", open->GetNode(), {0, 0.5f}, {46, 0}, {64, 64}), Art("energy"));
        // The middle tile's label starts at 80 instead of 14 to clear the energy icon.
        Caption(ui::Spanned("levelTypeTxt", open->GetNode(), {0, 0}, {1, 1}, {i == 1 ? 80.0f : 14.0f, 6}, {-14, -6}), 36);
        // Each tile is built with both faces and one is switched off at the end of the loop: tiles
        // 0 and 1 keep "openLock", tile 2 keeps "lock".
        auto* lock = ui::Stretched("lock", tile->GetNode());
        ui::Decoration(ui::Placed("Image", lock->GetNode(), {0, 0.5f}, {40, 0}, {56, 52}), Art("lock"));
        Caption(ui::Spanned("levelTypeTxt", lock->GetNode(), {0, 0.5f}, {1, 1}, {70, 0}, {-10, -6}), 32);
        Caption(ui::Spanned("OpenTypeTxt", lock->GetNode(), {0, 0}, {1, 0.5f}, {70, 6}, {-10, 0}), 24);
        (i == 2 ? open : lock)->GetNode()->SetActive(false);
    }
}

// Fills the controller's three make-button fields. The controller tests them before use, so one
// left out here would show as a button that is never repainted, not as a crash.
void BuildBottom(engine::Node* uiNode, PUX_MainPanelCtr* controller) {
    engine::Node* down = ui::Stretched("DownButtonList", uiNode)->GetNode();
    float x = -330;
    // The row is centred with x at -330, 0 and 330; a width of 300 leaves 30 between neighbours.
    for (const char* name : {"StoreButton", "SkinButton", "GameButton"}) {
        const bool leaves = std::string(name) == "GameButton";
        engine::Node* button = PillButton(down, name, {0.5f, 0}, {x, 110}, {300, 140}, leaves ? PUX_Look::kHoney : engine::Color::White());
        if (std::string(name) == "StoreButton") {
            RedDot(button);
            FreeTag(button, "FreeIcon");
        }
        x += 330;
    }
    PillButton(down, "MakeSpeed", {0.5f, 0}, {-390, 400}, {240, 150}, engine::Color::White(), Art("storeLock"));

    // The trash can sits by the board; the board finds it when it wakes.
    auto* trash = ui::Placed("DeleteIcon", down, {0.5f, 0}, {390, 410}, {170, 170});
    ui::Picture(trash, Art("trash"));
    Caption(ui::Placed("Text", trash->GetNode(), {0.5f, 0}, {0, -20}, {240, 50}), 34);

    // Not part of the navigation table, since it buys instead of opening a panel; Awake wires it
    // by this path on its own.
    auto* make = ui::Placed("MakeButton", down, {0.5f, 0}, {0, 400}, {420, 190});
    controller->makeButton = ui::MakeButton(ui::Picture(make, ui::Art("UI/Static/button"), PUX_Look::kHoney));
    // Has no sprite yet; OnNextMakeLv sets the cat of the stored level.
    controller->makeImage = ui::Decoration(ui::Placed("MakeImage", make->GetNode(), {0, 0.5f}, {100, 14}, {160, 160}), nullptr);
    ui::Decoration(ui::Placed("Coin", make->GetNode(), {0, 0.5f}, {215, 0}, {56, 56}), ui::Art("UI/Static/2021"));
    // One line high, so a long price shrinks rather than wraps.
    controller->makePrice = Caption(ui::Spanned("Text", make->GetNode(), {0, 0.5f}, {1, 0.5f}, {244, -30}, {-12, 30}), 42);
}

engine::Node* BuildMainPanel(engine::Node* parent) {
    auto* layer = ui::Stretched("MainPanel", parent);
    engine::Node* node = layer->GetNode();
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    ui::Picture(layer, Art("housebg"));

    engine::Node* uiNode = ui::Stretched("UI", node)->GetNode();
    ui::Decoration(ui::Spanned("BoardMat", uiNode, {0, 0}, {1, 1}, {6, 588}, {-6, -648}), Art("boardmat"));
    // Both components must exist before the section builders run, because those write into their
    // fields.
    auto* panel = node->AddComponent<PUX_MainPanel>();
    auto* controller = node->AddComponent<PUX_MainPanelCtr>();
    // The controller's GuideImage2 searches this node's children for the second cell, so the name
    // and the child order matter.
    ui::Stretched("PUXSpace", uiNode)->GetNode()->AddComponent<PUX_ItemManger>();
    BuildTop(uiNode, panel);
    BuildMiddle(uiNode);
    BuildBottom(uiNode, controller);
    // Where flying currency bursts out: the middle of the board.
    ui::Placed("Spawn", uiNode, {0.5f, 0.5f}, {0, 60}, {10, 10});
    // The guide's cat, shown only by the first-run guide.
    auto* guide = ui::Spanned("GuideBall", uiNode, {0, 0}, {1, 1}, {0, 340}, {0, -942});
    // Also starts without a sprite. GuideImage2 moves this node, not its parent, over the board
    // cell.
    ui::Decoration(ui::Box("Ball", guide->GetNode(), {234, 216}), nullptr);
    guide->GetNode()->SetActive(false);
    // The test panel's button exists only in a game started with the developer's aid.
    // Between the buy button and the bottom row, where it covers nothing of the player's.
    if (GMPanel::Enabled) PillButton(uiNode, "GM", {0.5f, 0}, {0, 242}, {300, 96}, PUX_Look::kSky);

    // The airdrop carrier waits off the right edge; its flight crosses the board.
    auto* air = ui::Placed("CatAir", uiNode, {0.5f, 0.5f}, {1100, 300}, {240, 240});
    auto* airCanvas = air->GetNode()->AddComponent<engine::Canvas>();
    airCanvas->overrideSorting = true;
    // One above the menu's 13, so the carrier stays visible and clickable even over the open menu.
    airCanvas->sortingOrder = 14;
    ui::MakeButton(ui::Picture(air, Art("catair")));
    air->GetNode()->SetActive(false);
    BuildMenu(uiNode);
    return node;
}

// Coins falling over the screen; the pointer passes through them.
engine::Node* BuildCoinRain(engine::Node* parent) {
    auto* area = ui::Stretched("CoinRainEffect", parent);
    for (int i = 0; i < 24; ++i) {
        // Sizes cycle through 56, 66, 76 and 86, so the 24 coins come out as six of each.
        const float size = 56.0f + static_cast<float>(i % 4) * 10.0f;
        ui::Decoration(ui::Box("Coin" + std::to_string(i), area->GetNode(), {size, size}, {0, 2000}),
                       ui::Art("UI/Static/2021"));
    }
    // Added last, so the coins are already its children when the component arrives.
    area->GetNode()->AddComponent<CoinRain>();
    return area->GetNode();
}

}  // namespace

// Hands over the builder functions without calling them, so it has to run before either path is
// requested.
void RegisterMainPanelTemplate() {
    engine::Templates::Register("Prefabs/Panel/MainPanel", BuildMainPanel);
    engine::Templates::Register("Prefabs/Effects/CoinRainEffect", BuildCoinRain);
}

}  // namespace PUX_Cat
