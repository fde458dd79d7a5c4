/*
 * Tests ray casts against box colliders and the mouse callbacks that follow from them. The fixture
 * puts an orthographic camera in front of three boxes at slightly different depths, and a MouseLog
 * on each box writes into one shared list. The ray tests query Physics directly, while the pointer
 * test injects an event and then calls Frame, which runs the input step before the collider step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/ColliderInput.h"
#include "platform/world/MouseHandler.h"
#include "platform/world/Physics.h"
#include "platform/world/SpriteRenderer.h"

using namespace engine;

namespace {

// The list is borrowed and the callbacks do not check it for null, so it must be set before the
// first pointer event; Item does this as it adds the component.
class MouseLog : public Component, public IMouseHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back(GetNode()->Name() + " down"); }
    void OnMouseDrag() override { log->push_back(GetNode()->Name() + " drag"); }
    void OnMouseUp() override { log->push_back(GetNode()->Name() + " up"); }
    void OnMouseUpAsButton() override { log->push_back(GetNode()->Name() + " button"); }
};

// Room items at the depth rule z = -(order / 1000) - 1: a higher order is nearer the camera.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Screen::SetSize(540, 960);
        Node* cameraNode = Node::Create("Main Camera");
        cameraNode->SetLocalPosition({0, 0, -10});
        camera = cameraNode->AddComponent<Camera>();
        camera->orthographicSize = 4.8f;  // 100 pixels per unit
        low = Item("Low", 5, {0, 0}, {2, 2});
        high = Item("High", 9, {0.5f, 0}, {2, 2});
        Item("Far", 1, {3, 0}, {1, 1});
    }
    // Input and collider state is static and would outlast the fixture, so a press left over from
    // one test could reach the next.
    ~PhysicsTest() override {
        Input::Reset();
        ColliderInput::Reset();
    }

    // Order 5 gives z = -1.005 and order 9 gives z = -1.009, so from the camera at z = -10 High is
    // 0.004 nearer than Low where they overlap.
    Node* Item(const std::string& name, int order, Vec2 at, Vec2 size) {
        Node* node = Node::Create(name);
        node->SetLocalPosition({at.x, at.y, -(order / 1000.0f) - 1});
        auto* box = node->AddComponent<BoxCollider>();
        box->size = {size.x, size.y, 0.2f};
        node->AddComponent<MouseLog>()->log = &log;
        return node;
    }

    void Frame() {
        Input::BeginFrame();
        ColliderInput::Process();
    }

    App app;
    Camera* camera = nullptr;
    Node* low = nullptr;
    Node* high = nullptr;
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, RayFromTheCameraReturnsTheNearestHit) {
    RaycastHit hit;
    // Screen centre is world (0, 0): both Low and High are under it; High is nearer.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({270, 480}), hit));
    EXPECT_EQ(hit.transform.Get(), high);
    // High's centre is 8.991 from the camera, and half its depth of 0.2 brings the front face to
    // 8.891.
    EXPECT_NEAR(hit.distance, 10 - 1.009f - 0.1f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll(camera->ScreenPointToRay({270, 480})).size(), 2u);

    // World x = -0.7 is inside Low only.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({200, 480}), hit));
    EXPECT_EQ(hit.transform.Get(), low);

    high->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({270, 480}), hit));
    EXPECT_EQ(hit.transform.Get(), low);
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({20, 20}), hit));
}

TEST_F(PhysicsTest, ColliderSizedFromItsSpriteAndScaledWithItsNode) {
    Node* node = Node::Create("Sprite");
    node->SetLocalPosition({-3, 0, 0});
    node->SetLocalScale({2, 2, 1});
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create(Texture::Create(50, 100));
    auto* box = node->AddComponent<BoxCollider>();
    // At 100 pixels per unit the 50 by 100 texture gives 0.5 by 1. The sprite is set before the
    // collider is added, because the size is checked with no frame in between.
    EXPECT_EQ(box->size, (Vec3{0.5f, 1, 0.2f}));
    RaycastHit hit;
    // The node's scale doubles the half width of 0.25 to 0.5 around x = -3.
    EXPECT_TRUE(Physics::Raycast(Ray{{-3.45f, 0.9f, -10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.transform.Get(), node);
    EXPECT_FALSE(Physics::Raycast(Ray{{-3.55f, 0, -10}, {0, 0, 1}}, hit));
}

TEST_F(PhysicsTest, PointerCallbacksGoToTheObjectPressed) {
    Input::InjectPointerDown({270, 480});
    Frame();
    // This point is world x = -1.7, outside all three boxes, so the drag and the release still go
    // to High but no button callback follows.
    Input::InjectPointerMove({100, 100});
    Frame();
    Input::InjectPointerUp({100, 100});
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"High down", "High drag", "High up"}));
    log.clear();
    Input::InjectPointerDown({200, 480});
    Frame();
    Input::InjectPointerUp({200, 480});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Low down", "Low button", "Low up"}));
}

}  // namespace
