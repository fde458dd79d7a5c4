#include "cathouse/core/PUX_MainPanelTemplate.h"

#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_MainPanelButtons.h"
#include "cathouse/core/PUX_MainPanelCtr.h"
#include "cathouse/core/PanelController.h"
#include "platform/io/Templates.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;
using engine::Vec2;

// A balance chip at the top: an icon ("Image") and a number.
engine::Text* Chip(engine::Node* parent, const char* name, std::shared_ptr<engine::Sprite> icon, Vec2 anchor,
                   Vec2 position, float width, const char* textName) {
    auto* chip = ui::Placed(name, parent, anchor, position, {width, 96});
    ui::Decoration(chip, ui::Art("UI/Static/button"), PUX_Look::kCream);
    auto* picture = ui::Placed("Image", chip->GetNode(), {0, 0.5f}, {44, 0}, {84, 84});
    ui::Decoration(picture, std::move(icon));
    auto* text = ui::Spanned(textName, chip->GetNode(), {0, 0}, {1, 1}, {90, 0}, {-16, 0});
    engine::Text* label = ui::FittedLabel(text, 44, PUX_Look::kInk);
    label->raycastTarget = false;
    return label;
}

// Where each button group sits: its anchor, the first button's offset and the step between buttons.
struct Group {
    const char* name;
    Vec2 anchor;
    Vec2 first;
    Vec2 step;
    Vec2 size;
};
constexpr Group kGroups[] = {
    {"DownButtonList", {0.5f, 0}, {-330, 130}, {330, 0}, {300, 140}},
    {"Menu", {0.5f, 1}, {-260, -400}, {260, 0}, {240, 140}},
    {"RightButtonList", {0.5f, 1}, {-390, -560}, {260, 0}, {240, 140}},
};

void AddButton(engine::Node* ui, const PUX_MainPanelButtons::Entry& entry) {
    const std::string path = entry.path;
    const std::string groupName = path.substr(3, path.rfind('/') - 3);
    const std::string name = path.substr(path.rfind('/') + 1);
    engine::Node* groupNode = ui->FindChild(groupName);
    const Group* group = nullptr;
    for (const Group& g : kGroups)
        if (groupName == g.name) group = &g;
    const float index = static_cast<float>(groupNode->ChildCount());
    const Vec2 at = group->first + group->step * index;
    auto* rect = ui::Placed(name, groupNode, group->anchor, at, group->size);
    const engine::Color colour = entry.opens == PUX_PanelType::Exit ? PUX_Look::kHoney : engine::Color::White();
    engine::Button* button = ui::MakeButton(ui::Picture(rect, ui::Art("UI/Static/button"), colour));
    auto* label = ui::Spanned("Text", rect->GetNode(), {0, 0}, {1, 1}, {8, 0}, {-8, 0});
    ui::Label(label, "", 40, PUX_Look::kInk)->raycastTarget = false;
    const PUX_PanelType opens = entry.opens;
    button->onClick.Connect([opens] {
        if (PUX_DataManager::OnClose) return;
        if (opens == PUX_PanelType::Exit) {
            if (PUX_GameManager::_instance) PUX_GameManager::_instance->LoadScene("Start");
            return;
        }
        PanelController::Instance().GotoPanel(opens);
    });
}

engine::Node* BuildMainPanel(engine::Node* parent) {
    auto* layer = ui::Stretched("MainPanel", parent);
    engine::Node* node = layer->GetNode();
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    ui::Picture(layer, nullptr, PUX_Look::kSky);

    engine::Node* uiNode = ui::Stretched("UI", node)->GetNode();
    auto* panel = node->AddComponent<PUX_MainPanel>();
    panel->coinText = Chip(uiNode, "Coin", ui::Art("UI/Static/2021"), {0, 1}, {200, -110}, 360, "OwnCoin");
    engine::Text* power = Chip(uiNode, "Power", PUX_AssetManager::Instance().Sprite("energy"), {0.5f, 1}, {20, -110}, 250,
                               "PowerText");
    auto* powerTime = ui::Placed("PowerTimeText", power->GetNode()->Parent(), {0.5f, 0}, {40, -34}, {220, 50});
    ui::Label(powerTime, "", 30, PUX_Look::kInk)->raycastTarget = false;
    panel->diamondText = Chip(uiNode, "Diamond", ui::Art("UI/Static/diamond"), {1, 1}, {-200, -110}, 360, "DiamondText");
    // Where flying currency bursts out: the middle of the board.
    ui::Placed("Spawn", uiNode, {0.5f, 0.5f}, {0, 60}, {10, 10});

    auto* level = ui::Placed("Level", uiNode, {0.5f, 1}, {0, -230}, {200, 96});
    ui::Decoration(level, ui::Art("UI/Static/button"), PUX_Look::kHoney);
    panel->levelText = ui::Label(ui::Stretched("Text", level->GetNode()), "", 44, PUX_Look::kInk);
    panel->levelText->raycastTarget = false;

    auto* sec = ui::Placed("SecCoin", panel->coinText->GetNode()->Parent(), {0.5f, 0}, {40, -34}, {300, 50});
    panel->secText = ui::Label(sec, "", 34, PUX_Look::kInk);
    panel->secText->raycastTarget = false;

    auto* bar = ui::Placed("LV", uiNode, {0.5f, 1}, {0, -298}, {200, 22});
    ui::Decoration(bar, ui::Art("UI/Static/loading_bar_bg"));
    auto* fill = ui::Stretched("Scrollbar", bar->GetNode());
    panel->expBar = ui::Decoration(fill, ui::Art("UI/Static/loading_bar"));
    panel->expBar->type = engine::Image::Type::Filled;
    panel->expBar->fillAmount = 0;
    auto percent = [&](const char* name, float x) {
        auto* line = ui::Placed(name, uiNode, {1, 1}, {x, -230}, {230, 46});
        engine::Text* text = ui::Label(ui::Stretched("Text", line->GetNode()), "", 26, PUX_Look::kInk);
        text->raycastTarget = false;
        return text;
    };
    panel->earningsText = percent("Earnings", -350);
    panel->speedText = percent("Speed", -125);

    for (const Group& group : kGroups) ui::Stretched(group.name, uiNode);
    for (const PUX_MainPanelButtons::Entry& entry : PUX_MainPanelButtons::Entries()) AddButton(uiNode, entry);

    // The trash can sits by the board; the board finds it when it wakes.
    auto* trash = ui::Placed("DeleteIcon", uiNode->FindChild("DownButtonList"), {0.5f, 0}, {390, 400}, {170, 170});
    ui::Picture(trash, PUX_AssetManager::Instance().Sprite("trash"));
    auto* trashText = ui::Placed("Text", trash->GetNode(), {0.5f, 0}, {0, -20}, {240, 50});
    ui::Label(trashText, "", 34, PUX_Look::kInk)->raycastTarget = false;

    auto* make = ui::Placed("MakeButton", uiNode->FindChild("DownButtonList"), {0.5f, 0}, {0, 400}, {420, 190});
    auto* controller = node->AddComponent<PUX_MainPanelCtr>();
    controller->makeButton = ui::MakeButton(ui::Picture(make, ui::Art("UI/Static/button"), PUX_Look::kHoney));
    auto* makeImage = ui::Placed("MakeImage", make->GetNode(), {0, 0.5f}, {100, 14}, {160, 160});
    controller->makeImage = ui::Decoration(makeImage, nullptr);
    auto* makeCoin = ui::Placed("Coin", make->GetNode(), {0, 0.5f}, {215, 0}, {56, 56});
    ui::Decoration(makeCoin, PUX_AssetManager::Instance().Sprite("2021"));
    auto* makePrice = ui::Spanned("Text", make->GetNode(), {0, 0}, {1, 1}, {244, 0}, {-14, 0});
    controller->makePrice = ui::Label(makePrice, "", 42, PUX_Look::kInk);
    controller->makePrice->raycastTarget = false;

    auto* board = ui::Stretched("PUXSpace", uiNode);
    board->GetNode()->AddComponent<PUX_ItemManger>();
    return node;
}

}  // namespace

void RegisterMainPanelTemplate() { engine::Templates::Register("Prefabs/Panel/MainPanel", BuildMainPanel); }

}  // namespace PUX_Cat
