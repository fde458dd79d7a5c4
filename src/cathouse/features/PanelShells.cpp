/*
 * Registers a plain dialog template for each row of one table, together with the mask and sparkle
 * they share. A row's position sets its canvas sorting order, so later rows draw over earlier
 * ones. ShellSortingOrder gives the same number to code that knows only the panel type, which
 * keeps replacement dialogs on the layer of the shell they replace.
 */
#include "cathouse/features/PanelShells.h"

#include <string>

#include "app/views/UiBuild.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PopPanelBuilder.h"
#include "platform/io/Templates.h"
#include "platform/ui/Canvas.h"

namespace PUX_Cat {
namespace {

namespace ui = app::ui;

struct Shell {
    const char* name;
    PUX_PanelType type;
    int title;
};

// In the driver's building order, which is also their drawing order.
constexpr Shell kShells[] = {
    {"StorePanel", PUX_PanelType::Store, 2006},
    {"GMPanel", PUX_PanelType::GM, 2061},
    {"NewCubeRawardPanel", PUX_PanelType::NewCubeRaward, 2001},
    {"LvUpRawardPanel", PUX_PanelType::LvUp, 2050},
    {"CompoundPanel", PUX_PanelType::CompoundFreeUpLv, 2054},
    {"AirDropPanel", PUX_PanelType::AirDrop, 2042},
    {"SpeedDoublePanel", PUX_PanelType::SpeedDouble, 2010},
    {"SigninPanel", PUX_PanelType::Signin, 2035},
    {"TurnPanel", PUX_PanelType::Turn, 2020},
    {"TimePropPanel", PUX_PanelType::TimeProp, 2030},
    {"TaskPanel", PUX_PanelType::Task, 2039},
    {"SetPanel", PUX_PanelType::Set, 1005},
    {"SkinPanel", PUX_PanelType::Skin, 6032},
    {"GetFreeCoinPanel", PUX_PanelType::FreeCoin, 2063},
    {"HighAirDropPanel", PUX_PanelType::HighAir, 6025},
    {"OfflinePanel", PUX_PanelType::Offline, 2007},
};

// Steps of ten leave free orders between neighbouring dialogs: index 0 gives 20, index 2 gives 40
// and index 15 gives 170. Inserting or moving a row shifts the order of those after it.
int SortOf(int index) { return 20 + 10 * index; }

engine::Node* BuildPlain(engine::Node* parent, const Shell& shell, int sort) {
    return PopPanelBuilder::Build(parent, shell.name, shell.type, shell.title, sort)->GetNode();
}

// The dimming mask the dialogs share, and the sparkle the level-up reward pools.
void RegisterShared() {
    engine::Templates::Register("Prefabs/Panel/mask", [](engine::Node* parent) {
        auto* rect = ui::Stretched("mask", parent);
        auto* canvas = rect->GetNode()->AddComponent<engine::Canvas>();
        // Gives the mask a sorting order of its own instead of its parent canvas's, so it can be
        // placed between dialogs.
        canvas->overrideSorting = true;
        engine::Image* dim = ui::Picture(rect, nullptr, PUX_Look::kDim);
        // The picture starts disabled, so a newly made mask dims nothing until it is switched on.
        dim->SetEnabled(false);
        return rect->GetNode();
    });
    engine::Templates::Register("Prefabs/Effects/BlickEffect", [](engine::Node* parent) {
        auto* rect = ui::Placed("BlickEffect", parent, {0.5f, 0.5f}, {0, 0}, {200, 200});
        ui::Decoration(rect, ui::Art("UI/Reward/blick"));
        rect->GetNode()->SetActive(false);
        return rect->GetNode();
    });
}

}  // namespace

// A type missing from the table gets the order after the last row, 180 with the present sixteen,
// and so lies above all of them.
int ShellSortingOrder(PUX_PanelType type) {
    int index = 0;
    for (const Shell& shell : kShells) {
        if (shell.type == type) return SortOf(index);
        ++index;
    }
    return SortOf(index);
}

void RegisterPanelShells() {
    RegisterShared();
    int index = 0;
    for (const Shell& shell : kShells) {
        const int sort = SortOf(index++);
        // The row and its order are captured by value because the template is built later, after
        // this loop and its variables are gone.
        engine::Templates::Register(std::string("Prefabs/Panel/") + shell.name, [shell, sort](engine::Node* parent) {
            return BuildPlain(parent, shell, sort);
        });
    }
}

}  // namespace PUX_Cat
