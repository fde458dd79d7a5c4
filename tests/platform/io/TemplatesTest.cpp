/*
 * Registers builder functions under prefab paths and checks the node trees that
 * Templates::Instantiate makes from them. The fixture's builder adds a component and then fills
 * its field, and the component notes what it saw on waking, which reveals the order of building
 * and waking. The registry is static, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/io/Templates.h"

using engine::Node;
using engine::Templates;

namespace {

// Records what its fields held when it woke up.
class ItemCell : public engine::Component {
public:
    int itemId = 0;
    // Starts at -1, a value the builder does not use, so a component that never woke can be told
    // from one that woke with 0.
    int itemIdAtAwake = -1;
    bool enabledSeen = false;
    void Awake() override { itemIdAtAwake = itemId; }
    void OnEnable() override { enabledSeen = true; }
};

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        Templates::Register("Prefabs/BodyItem", [](Node* parent) {
            auto* root = Node::Create("BodyItem", parent);
            Node::Create("Lock", root);
            // The field is set only after the component is added, so an Awake run inside
            // AddComponent would record 0 and not 42.
            root->AddComponent<ItemCell>()->itemId = 42;
            return root;
        });
    }
    // The destructor body runs before members are destroyed, so the templates are gone before the
    // app is.
    ~TemplatesTest() override { Templates::Clear(); }
    engine::App app;
};

TEST_F(TemplatesTest, InstantiatesANewTreeUnderTheParentPerCall) {
    auto* grid = Node::Create("Content");
    Node* first = Templates::Instantiate("Prefabs/BodyItem", grid);
    Node* second = Templates::Instantiate("Prefabs/BodyItem", grid);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), grid);
    EXPECT_EQ(grid->ChildCount(), 2);
    EXPECT_NE(second->Find("Lock"), nullptr);
}

TEST_F(TemplatesTest, ComponentsWakeAfterTheBuilderFilledTheirFields) {
    Node* item = Templates::Instantiate("Prefabs/BodyItem", Node::Create("Content"));
    auto* cell = item->GetComponent<ItemCell>();
    EXPECT_EQ(cell->itemIdAtAwake, 42);
    EXPECT_TRUE(cell->enabledSeen);
}

TEST_F(TemplatesTest, UnknownPathsAndEmptyBuildersGiveNull) {
    Templates::Register("Prefabs/Nothing", [](Node*) -> Node* { return nullptr; });
    // An empty builder leaves the path unknown to Has and must not be called by Instantiate.
    Templates::Register("Prefabs/NoBuilder", {});
    EXPECT_EQ(Templates::Instantiate("Prefabs/Unknown"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/NoBuilder"), nullptr);
    EXPECT_TRUE(Templates::Has("Prefabs/BodyItem"));
    EXPECT_FALSE(Templates::Has("Prefabs/NoBuilder"));
}

}  // namespace
