/*
 * Checks that a named object pool reuses deactivated nodes, that decimals are counted from a
 * float's text, and that two tween helpers move a node as expected. The fixture installs the tween
 * system on the app and registers the one template from which the pool builds its nodes. Tweens
 * advance through app.RunFrames, so the frame counts below stand for exact spans of time.
 */
#include <gtest/gtest.h>

#include "cathouse/CatHouseStateFixture.h"
#include "cathouse/core/ObjectPools.h"
#include "cathouse/core/Tool.h"
#include "platform/core/Node.h"
#include "platform/io/Templates.h"
#include "platform/tween/Tweens.h"

namespace cathousetest {
namespace {

using PUX_Cat::ObjectPools;
using PUX_Cat::Tool;

class ObjectPoolsAndToolTest : public CatHouseStateFixture {
protected:
    ObjectPoolsAndToolTest() {
        engine::Tweens::Install(app);
        // Registered under the full path, yet the test asks for the template both with and without
        // "Prefabs/", and both spellings have to produce a node.
        engine::Templates::Register("Prefabs/Effects/Spark", [](engine::Node* parent) {
            return engine::Node::Create("Spark", parent);
        });
    }
    // The registry is static, so the template would outlive this test if it were not cleared here.
    ~ObjectPoolsAndToolTest() override { engine::Templates::Clear(); }
};

TEST_F(ObjectPoolsAndToolTest, APoolHandsOutTheFirstObjectPutBackByDeactivating) {
    ObjectPools pool;
    EXPECT_EQ(pool.FindUsable("Spark"), nullptr);
    engine::Node* a = pool.CreateObject("Spark", "Effects/Spark");
    engine::Node* b = pool.CreateObject("Spark", "Prefabs/Effects/Spark", {5, 6, 0}, 0);
    engine::Node* c = pool.CreateObject("Spark", "Effects/Spark");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c);
    EXPECT_EQ(pool.FindUsable("Spark"), nullptr);

    pool.MyDestory(b);
    EXPECT_EQ(pool.FindUsable("Spark"), b);
    EXPECT_EQ(pool.CreateObject("Spark", "Prefabs/Effects/Spark", {1, 2, 0}, 90), b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->LocalPosition().x, 1);
    EXPECT_EQ(b->LocalEulerAngles().z, 90);

    pool.Hide("Spark");
    EXPECT_FALSE(a->ActiveSelf() || b->ActiveSelf() || c->ActiveSelf());
    // All three are free now; a wins because it was created first.
    EXPECT_EQ(pool.CreateObject("Spark", "Effects/Missing"), a);  // a free one needs no template
    pool.ClearAll();
    EXPECT_EQ(pool.FindUsable("Spark"), nullptr);
}

TEST_F(ObjectPoolsAndToolTest, FloatDigitsCountsTheDecimalsOfTheShortestText) {
    EXPECT_EQ(Tool::FloatDigits(2.5f), 1);
    EXPECT_EQ(Tool::FloatDigits(3.0f), 0);
    EXPECT_EQ(Tool::FloatDigits(0.125f), 3);
}

TEST_F(ObjectPoolsAndToolTest, ScaleWarnSwellsAndSettlesAndPausedRecipesWaitForTheirCaller) {
    engine::Node* button = engine::Node::Create("Button");
    Tool::instance().ScaleWarn(button, 1.5f, 0.2f);
    // 12 frames of 1/60 s are the 0.2 s of the swell; the next 20 frames leave time to settle
    // back.
    app.RunFrames(12, 1.0f / 60);
    EXPECT_NEAR(button->LocalScale().x, 1.5f, 0.05f);
    app.RunFrames(20, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f);

    engine::Node* sun = engine::Node::Create("Sun");
    engine::Sequence spin = Tool::instance().Rotate(sun, 10, -1);
    app.RunFrames(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(sun->LocalEulerAngles().z, 0.0f);
    spin.Restart();
    app.RunFrames(60, 1.0f / 60);
    // 360 degrees / 10 s is 36 degrees in these 60 frames.
    EXPECT_NEAR(sun->LocalEulerAngles().z, -36.0f, 1.0f);
}

}  // namespace
}  // namespace cathousetest
