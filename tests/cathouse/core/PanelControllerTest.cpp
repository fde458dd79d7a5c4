/*
 * Checks the panel stack: which panels open, in what order they close, and which hooks run on the
 * way. Test panels write their hooks into a shared journal, and the tests compare it with the
 * expected sequence. GotoPanel puts a panel on the stack and BackFunction takes the top one off,
 * down to the main panel, which puts itself there when created. The last test covers the mask that
 * a panel places beneath itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cathouse/CatHouseStateFixture.h"
#include "cathouse/core/PanelBase.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"

namespace cathousetest {
namespace {

using PUX_Cat::PanelController;
using PUX_Cat::PUX_PanelType;

// Lives outside the fixture so that panels can reach it without a pointer; the fixture's
// constructor empties it for each test.
std::vector<std::string> journal;

// A panel that writes its hooks into the journal; the main panel puts itself at the bottom.
class JournalPanel : public PUX_Cat::PanelBase {
public:
    PUX_PanelType type = PUX_PanelType::Main;
    // Drives opening and closing alike: when true, the panel beneath is told that it is being left
    // and later returned to.
    bool changesPre = false;

    bool OpenChangePre() const override { return changesPre; }
    bool CloseChangePre() const override { return changesPre; }
    PUX_PanelType MyType() const override { return type; }
    void ON_OnPanelEnterFromPre() override { Note("enter"); }
    void OP_OnPanelExitToNext() override { Note("leave"); }
    void CP_OnPanelEnterFromNext() override { Note("back"); }
    void CC_OnPanelExitToPre() override { Note("close"); }

protected:
    void Create() override {
        // The other panels reach the stack through GotoPanel, so the main panel has to be the
        // first entry before a test starts.
        if (type == PUX_PanelType::Main) PUX_Cat::PUX_DataManager::Instance().PanelStack().emplace_back(this);
    }

private:
    void Note(const char* hook) { journal.push_back(GetNode()->Name() + " " + hook); }
};

class PanelControllerTest : public CatHouseStateFixture {
protected:
    PanelControllerTest() {
        journal.clear();
        root = engine::Node::Create("Panels");
        Panel("Main", PUX_PanelType::Main);
        Panel("Store", PUX_PanelType::Store);
        Panel("Turn", PUX_PanelType::Turn);
    }

    JournalPanel* Panel(const std::string& name, PUX_PanelType type, bool changesPre = false) {
        // Create reads type, whose default is Main. The scope holds activation back until the
        // fields below are set; otherwise the Store panel would also put itself on the stack as a
        // main panel.
        engine::ActivationScope building;
        auto* panel = engine::Node::Create(name, root)->AddComponent<JournalPanel>();
        panel->type = type;
        panel->changesPre = changesPre;
        return panel;
    }

    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (auto& panel : Data().PanelStack()) names.push_back(panel->GetNode()->Name());
        return names;
    }

    engine::Node* root = nullptr;
    PanelController& panels = PanelController::Instance();
};

TEST_F(PanelControllerTest, PanelsOpenOnTheStackOnceInARowAndCloseBackToTheMainPanel) {
    panels.GotoPanel(PUX_PanelType::Store);
    // Store is already on top, so this second call adds neither a stack entry nor an "enter".
    panels.GotoPanel(PUX_PanelType::Store);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "Store"}));
    panels.GotoPanel(PUX_PanelType::Turn);
    panels.BackFunction();
    panels.BackFunction();
    panels.BackFunction();  // only the main panel left: nothing
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    EXPECT_EQ(journal, (std::vector<std::string>{"Store enter", "Turn enter", "Turn close", "Store close"}));
}

TEST_F(PanelControllerTest, AnUnknownPanelOpensNothing) {
    // This test creates no Skin panel, so there is nothing to find for that type.
    panels.GotoPanel(PUX_PanelType::Skin);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelControllerTest, APanelThatChangesThePreviousOneTellsItWhenItOpensAndCloses) {
    Panel("Skin", PUX_PanelType::Skin, true);
    panels.GotoPanel(PUX_PanelType::Store);
    panels.GotoPanel(PUX_PanelType::Skin);
    panels.BackFunction();
    // The order matters: the old panel is left before the new one enters, and the new one closes
    // before the old one is told it is back.
    EXPECT_EQ(journal, (std::vector<std::string>{"Store enter", "Store leave", "Skin enter", "Skin close", "Store back"}));
}

TEST_F(PanelControllerTest, TheMaskLiesJustBelowThePanelThatShowsIt) {
    // Created last, the mask starts above all the panels in sibling order, so Mask(true) really
    // has to move it.
    engine::Node* maskNode = engine::Node::Create("mask", root);
    auto* mask = maskNode->AddComponent<engine::Image>();
    auto* maskCanvas = maskNode->AddComponent<engine::Canvas>();
    mask->SetEnabled(false);
    auto* store = Data().PanelDic()[PUX_PanelType::Store].As<JournalPanel>().Get();
    store->GetNode()->AddComponent<engine::Canvas>()->sortingOrder = 40;
    app.Step(1.0f / 60);  // the panels start

    store->Mask(true);
    EXPECT_TRUE(mask->Enabled());
    EXPECT_EQ(maskNode->GetSiblingIndex() + 1, store->GetNode()->GetSiblingIndex());
    // One below the 40 of the store's canvas, since sibling order does not decide between canvases
    // with different sorting orders.
    EXPECT_EQ(maskCanvas->sortingOrder, 39);
    store->Mask(false);
    EXPECT_FALSE(mask->Enabled());
}

}  // namespace
}  // namespace cathousetest
