/*
 * Drives an input field, toggles and a slider with injected pointer, text and key input, then
 * checks their state and the events they raise. The 540 x 960 screen shows canvas units at half
 * size around its centre (270, 480), which is how screen points follow from canvas sizes. Handlers
 * collect events in vectors, so their count and order are both checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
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
    // 600 x 100 units are 300 x 50 pixels around the centre: 270 - 150 = 120 and 480 - 25 = 455.
    EXPECT_EQ(onScreen, (Rect{120, 455, 300, 50}));
    scene.Click(onScreen.Center());
    EXPECT_TRUE(field->IsFocused());
    // The limit counts characters, not bytes: 猫 takes three bytes in UTF-8 but one of the four
    // places, so only the ! is dropped.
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
    // Nothing was typed the second time, yet the end of that edit is reported as well.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas->GetNode()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<bool> changes;
    for (int i = 0; i < 2; ++i) {
        Image* image = UiTestScene::CreateImage("Tab" + std::to_string(i), canvas->GetNode(), {200, 100}, {i * 300.0f, 0});
        auto* toggle = image->GetNode()->AddComponent<Toggle>();
        // Set silently and before the handler is connected, so changes holds only what the clicks
        // cause.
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
    // The old toggle reports off before the new one reports on. The second click, on a toggle that
    // is already on, reports nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, SliderShowsItsValueAndFollowsThePointer) {
    Image* track = UiTestScene::CreateImage("Slider", canvas->GetNode(), {800, 60});
    auto* slider = track->GetNode()->AddComponent<Slider>();
    auto* fill = RectTransform::CreateNode("Fill", track->GetNode());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({});
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Connect([&](float v) { values.push_back(v); });
    slider->SetValue(2.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    // 2.4 rounds to 2, and 2 out of 10 is a fifth of the 800-unit track.
    EXPECT_FLOAT_EQ(fill->Size().x, 160);
    slider->SetValueWithoutNotify(50);
    EXPECT_FLOAT_EQ(slider->Value(), 10);

    // The track spans screen x 70..470: a press at 370 is three quarters along.
    scene.Press({370, 480});
    // (370 - 70) / 400 = 0.75 gives 7.5, rounded to 8; the drag to 120 gives 1.25, rounded to 1.
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    scene.MoveTo({120, 480});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    scene.Release({120, 480});
    // The silent 50, clamped to 10, is absent, and releasing where the drag stopped adds no event.
    EXPECT_EQ(values, (std::vector<float>{2, 8, 1}));
}

}  // namespace
