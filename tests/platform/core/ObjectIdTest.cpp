/*
 * Checks that an ObjectId, made of a slot and a generation, keeps old references null after their
 * slot goes to a new object.
 */
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

using namespace engine;

namespace {

TEST(ObjectId, AFreedSlotIsReusedUnderANewGenerationAndOldReferencesStayNull) {
    App app;
    Node* first = Node::Create("First");
    const ObjectId old = first->Id();
    const Ref<Node> oldRef(first);
    Object::DestroyImmediate(first);

    Node* reuser = nullptr;
    // Reuse need not happen on the very next creation, so up to eight nodes are made until one
    // lands in the freed slot. The surplus nodes stay alive, which keeps their slots taken.
    for (int i = 0; i < 8 && reuser == nullptr; ++i) {
        Node* node = Node::Create("Next");
        if (node->Id().slot == old.slot) reuser = node;
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot is handed out again";
    EXPECT_NE(reuser->Id().generation, old.generation);
    EXPECT_EQ(Object::Resolve(old), nullptr);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(oldRef.Get(), nullptr) << "the old reference does not see the new object in its slot";
    EXPECT_EQ(Ref<Node>(reuser).Get(), reuser);
}

}  // namespace
