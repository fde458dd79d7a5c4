// Every cat-house table damaged the same way at once: the cat house still opens on its main panel,
// and every table the reader can tell is damaged is named in a message. A cut table keeps its
// first rows and an empty one holds none, which no reader can tell from a short table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cathouse/CatHouseSceneFixture.h"
#include "support/DamagedText.h"
#include "support/LogCapture.h"

namespace cathousetest {
namespace {

using testsupport::Damage;

class DamagedTablesTest : public CatHouseSceneFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedTablesTest, TheCatHouseOpensAndNamesEachTable) {
    const Damage damage = GetParam();
    const std::filesystem::path shipped = std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources" / "Table";
    const std::filesystem::path mods = DataFolder() / "mods";
    std::filesystem::create_directories(mods / "Table");
    std::vector<std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::ofstream(mods / "Table" / entry.path().filename(), std::ios::binary)
            << testsupport::Damaged(damage, text.str(), true);
        tables.push_back(entry.path().stem().string());
    }
    auto roots = engine::Resources::Roots();
    roots.insert(roots.begin(), mods);
    engine::Resources::SetRoots(roots);

    testsupport::LogCapture log(4096);
    GoToCatHouse();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PUX");
    ASSERT_NE(PUX_Cat::PUX_GameManager::_instance, nullptr);
    EXPECT_FALSE(PUX_Cat::PUX_GameManager::_instance->IsLoading());
    EXPECT_EQ(Stack(), std::vector<PUX_Cat::PUX_PanelType>{PUX_Cat::PUX_PanelType::Main});
    Step(200);
    if (damage == Damage::Truncated || damage == Damage::Empty) return;
    // Only the language table of the game's language is read, and the guide's only on a first visit.
    for (const std::string& table : tables) {
        const bool read = (!table.starts_with("language_") || table == "language_English") && table != "KEB_guide";
        EXPECT_TRUE(!read || log.Contains(table)) << "no message names " << table;
    }
}

std::string DamageCase(const ::testing::TestParamInfo<Damage>& damage) { return testsupport::DamageName(damage.param); }

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedTablesTest, ::testing::ValuesIn(testsupport::kDamages), DamageCase);

}  // namespace
}  // namespace cathousetest
