#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { canvas = scene.CreateCanvas("Canvas", 0); }

    UiTestScene scene{540, 960};
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, InputFieldTypesUntilReturnAndReportsTheEndOfTheEdit) {
    Image* box = UiTestScene::CreateImage("Field", canvas->GetNode(), {600, 100});
    auto* field = box->GetNode()->AddComponent<InputField>();
    auto* label = RectTransform::CreateNode("Text", box->GetNode())->GetNode()->AddComponent<Text>();
    field->textComponent = label;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& text) { ended.push_back(text); });

    scene.Step();
    const Rect onScreen = RectTransformUtility::ScreenRect(*field->GetNode()->GetComponent<RectTransform>());
    EXPECT_EQ(onScreen, (Rect{120, 455, 300, 50}));
    scene.Click(onScreen.Center());
    EXPECT_TRUE(field->IsFocused());
    Input::InjectText("猫cat!");
    scene.Step();
    EXPECT_EQ(field->GetText(), "猫cat");
    Input::InjectKey(KeyCode::Backspace);
    scene.Step(2);
    EXPECT_EQ(field->GetText(), "猫ca");
    Input::InjectKey(KeyCode::Return);
    scene.Step(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "猫ca");
    EXPECT_EQ(ended, (std::vector<std::string>{"猫ca"}));

    // A press elsewhere also ends an edit.
    scene.Click({270, 480});
    scene.Click({20, 20});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas->GetNode()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<bool> changes;
    for (int i = 0; i < 2; ++i) {
        Image* image = UiTestScene::CreateImage("Tab" + std::to_string(i), canvas->GetNode(), {200, 100}, {i * 300.0f, 0});
        auto* toggle = image->GetNode()->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.Connect([&changes](bool on) { changes.push_back(on); });
        toggles.push_back(toggle);
    }
    // Tab1 is at canvas (300, 0): screen (420, 480).
    scene.Click({420, 480});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    scene.Click({420, 480});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
