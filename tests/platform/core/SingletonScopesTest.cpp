/*
 * Tests singletons grouped into scopes that can be emptied together. An instance is made by its
 * first Instance() call and registers with its scope; Drop destroys the instances of one scope and
 * DropAll those of every scope. The destructors write names to a shared list, so the tests can
 * compare the order of destruction. Exists() checks for an instance without making one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SingleTon.h"
#include "platform/core/SingletonScopes.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the list is ready whichever destructor or test
// reaches it first.
std::vector<std::string>& Dropped() {
    static std::vector<std::string> dropped;
    return dropped;
}

struct Settings : SingleTon<Settings> {
    int value = 0;
    ~Settings() { Dropped().push_back("Settings"); }
};
struct Catalogue : SingleTon<Catalogue, SingletonScope::Dressup> {
    int value = 0;
    ~Catalogue() { Dropped().push_back("Catalogue"); }
};
struct Hub : SingleTon<Hub, SingletonScope::Dressup> {
    ~Hub() { Dropped().push_back("Hub"); }
};
struct Board : SingleTon<Board, SingletonScope::CatHouse> {
    ~Board() { Dropped().push_back("Board"); }
};
// Reads a singleton of its own scope while that scope is dropped.
struct Saver : SingleTon<Saver, SingletonScope::CatHouse> {
    // Makes a Board if none exists, which adds an entry to the scope while that scope is being
    // emptied.
    ~Saver() { Board::Instance(); }
};

class SingletonScopesTest : public ::testing::Test {
protected:
    // Dropping comes before clearing, because leftover instances write their names as they are
    // destroyed. The reverse order would leave those names in the list.
    SingletonScopesTest() { SingletonScopes::DropAll(); Dropped().clear(); }
    ~SingletonScopesTest() override { SingletonScopes::DropAll(); }
};

TEST_F(SingletonScopesTest, DroppingAScopeEmptiesOnlyItsSingletonsNewestFirst) {
    Settings::Instance().value = 7;
    Catalogue::Instance().value = 3;
    Hub::Instance();
    Board::Instance();

    SingletonScopes::Drop(SingletonScope::Dressup);
    // Catalogue was made before Hub, so it goes last: newest first, as with nested objects.
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"Hub", "Catalogue"}));
    EXPECT_FALSE(Catalogue::Exists());
    EXPECT_FALSE(Hub::Exists());
    EXPECT_TRUE(Board::Exists());
    EXPECT_EQ(Settings::Instance().value, 7);
    // The old instance held 3; a 0 proves this one is new. The read also creates it, which the
    // second Drop relies on.
    EXPECT_EQ(Catalogue::Instance().value, 0) << "the next read makes a fresh one";

    SingletonScopes::Drop(SingletonScope::Dressup);
    EXPECT_FALSE(Catalogue::Exists()) << "a fresh one registers again";
}

TEST_F(SingletonScopesTest, DropAllEndsWithTheProcessScope) {
    Settings::Instance();
    Hub::Instance();
    Board::Instance();
    SingletonScopes::DropAll();
    // Settings uses the default scope and is destroyed after the instances of the other two
    // scopes.
    EXPECT_EQ(Dropped(), (std::vector<std::string>{"Board", "Hub", "Settings"}));
    EXPECT_FALSE(Settings::Exists());
}

TEST_F(SingletonScopesTest, ADroppedAloneSingletonAndOneFilledDuringTheDropBehave) {
    Hub::Instance();
    // Destroys Hub outside a scope drop. The later Drop of its scope must then cope with an
    // instance that is already gone.
    Hub::DropInstance();
    Saver::Instance();
    SingletonScopes::Drop(SingletonScope::Dressup);
    EXPECT_FALSE(Hub::Exists());

    SingletonScopes::Drop(SingletonScope::CatHouse);
    EXPECT_FALSE(Saver::Exists());
    // Board did not exist before the drop; Saver's destructor created it. The same drop leaves it
    // alive, and it takes a second one to remove it.
    ASSERT_TRUE(Board::Exists()) << "made by a destructor during the drop";
    SingletonScopes::Drop(SingletonScope::CatHouse);
    EXPECT_FALSE(Board::Exists()) << "and registered, so the next drop takes it";
}

}  // namespace
}  // namespace engine
