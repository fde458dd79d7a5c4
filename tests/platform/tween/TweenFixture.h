#pragma once

#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace tweentest {

// Stands in for a canvas group.
class FakeGroup final : public engine::Component {
public:
    float alpha = 1;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

// Stands in for an image or a sprite renderer.
class FakeImage final : public engine::Component {
public:
    engine::Color color = engine::Color::White();
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color c) { color = c; }
};

// A fresh app per test with the tween update installed; frames run on a fixed step.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() { engine::Tweens::Install(app); }

    void Frames(int count, float seconds) { app.RunFrames(count, seconds); }
    static engine::Node* NewNode(const char* name = "Node") { return engine::Node::Create(name); }
    static float X(const engine::Node* node) { return node->LocalPosition().x; }

    engine::App app;
};

}  // namespace tweentest
