/*
 * Exercises the node tree: lookup, sibling order, activation, transforms, reparenting and
 * component search. Each test builds a small hierarchy with Node::Create, whose optional second
 * argument is the parent, and queries it directly without stepping a frame, so these operations
 * have to take effect at once. The fixture's App is alive for the whole test.
 */
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {

class Marker : public Component {};

class NodeTest : public ::testing::Test {
protected:
    App app;
};

TEST_F(NodeTest, FindsByNamePathAndIndex) {
    Node* menu = Node::Create("Menu");
    Node* bg = Node::Create("BG", menu);
    Node* image = Node::Create("Image", bg);
    Node::Create("Other", menu);
    EXPECT_EQ(menu->Find("BG/Image"), image);
    // A path that matches only in part gives null, not the deepest node reached.
    EXPECT_EQ(menu->Find("BG/Missing"), nullptr);
    EXPECT_EQ(menu->FindDeep("Image"), image);
    EXPECT_EQ(menu->GetChild(1)->Name(), "Other");
    // The menu has two children, so index 2 is one past the end and gives null.
    EXPECT_EQ(menu->GetChild(2), nullptr);
    EXPECT_EQ(SceneManager::Find("Menu/BG/Image"), image);
    // A bare name is also found below the root level, while a name with slashes is followed as a
    // path.
    EXPECT_EQ(SceneManager::Find("Image"), image);
    EXPECT_EQ(image->Path(), "Menu/BG/Image");
}

TEST_F(NodeTest, SiblingOrderMoves) {
    Node* parent = Node::Create("P");
    Node* a = Node::Create("a", parent);
    Node* b = Node::Create("b", parent);
    Node* c = Node::Create("c", parent);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(parent->GetChild(2), a);
    // After the first move the order is b, c, a. Putting c at 0 shifts b to 1 and gives c, b, a.
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(NodeTest, ActiveInHierarchyFollowsAncestors) {
    Node* parent = Node::Create("P");
    Node* child = Node::Create("C", parent);
    parent->SetActive(false);
    // Deactivating the parent leaves the child's own flag untouched, so reactivating the parent is
    // enough to bring the child back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(NodeTest, WorldTransformComposesAndReparentingKeepsWorldPose) {
    Node* parent = Node::Create("P");
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    Node* child = Node::Create("C", parent);
    child->SetLocalPosition({10, 0, 0});
    // Scale applies first, then rotation, then translation: (10, 0) doubles to (20, 0), turns 90
    // degrees to (0, 20), and moves by (100, 50) to (100, 70).
    const Vec3 world = child->Position();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);

    // With true, the local values are rewritten to hold the world pose. Without a parent local
    // equals world, so the child takes on the old parent's rotation of 90 and scale of 2.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->LocalPosition().x, 100, 1e-4);
    EXPECT_NEAR(child->LocalPosition().y, 70, 1e-4);
    EXPECT_NEAR(child->LocalEulerAngles().z, 90, 1e-4);
    EXPECT_NEAR(child->LocalScale().x, 2, 1e-4);

    // With false, the local values stay as they are and the world pose changes instead.
    child->SetParent(parent, false);
    EXPECT_NEAR(child->LocalPosition().x, 100, 1e-4);
    // This is the parent's own world position, so the local position must come back as zero
    // whatever the parent's rotation and scale.
    child->SetPosition({100, 50, 0});
    EXPECT_NEAR(child->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(child->LocalPosition().y, 0, 1e-4);
}

TEST_F(NodeTest, RefusesToMoveUnderItsOwnDescendant) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    // Accepting this would close a cycle a-b-a. The call is ignored and both parent links stay as
    // they were.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(NodeTest, ComponentSearchSkipsInactiveUnlessAsked) {
    Node* root = Node::Create("R");
    Node* hidden = Node::Create("H", root);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    // This upward search begins at the node itself and finds the marker although the node is
    // inactive.
    EXPECT_NE(hidden->GetComponentInParent<Marker>(), nullptr);
}

}  // namespace
