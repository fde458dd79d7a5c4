/*
 * Takes backups of a data folder whose coin count keeps changing, then damages the database and
 * restores it from them. The coin count marks which state a backup holds, so a restored value
 * tells which backup was used. Take, List and RestorePrefs work on the same folder, with
 * PlayerPrefs closed in between.
 */
#include <set>

#include "ProgressFixture.h"
#include "platform/io/PrefsSnapshot.h"
#include "platform/io/ProgressBackups.h"

using engine::PlayerPrefs;
using engine::ProgressBackups;

namespace {

class ProgressBackupsTest : public iotest::ProgressFixture {
protected:
    // Closes the session again so that the next step finds the value in a folder nobody has open.
    void SetCoins(int coins) {
        ASSERT_TRUE(PlayerPrefs::Open(data));
        PlayerPrefs::SetString("Coin", "coins:" + std::to_string(coins));
        PlayerPrefs::Close();
    }
    // Folder reads work, which the base class has already set when this initializer runs.
    std::filesystem::path data = Folder("data");
};

TEST_F(ProgressBackupsTest, KeepsTheNewestFewAndNoTwoAlike) {
    MakeProgress(data, 1);
    // Seven different states with a limit of five: those with 4 to 8 coins remain.
    for (int coins = 2; coins <= 8; ++coins) {
        SetCoins(coins);
        ASSERT_TRUE(ProgressBackups::Take(data, "1.0.0", 5).manifest);
    }
    // Nothing changed since the newest: no second copy of it.
    const auto same = ProgressBackups::Take(data, "1.0.0", 5);
    auto backups = ProgressBackups::List(data);
    ASSERT_EQ(backups.size(), 5u);
    // With nothing new to store, Take answers with the file of the newest backup.
    EXPECT_EQ(same.file, backups.front().file);

    // The newest first: restoring backup 1 would bring 8 coins back, backup 5 four.
    const auto prefsOf = [](const ProgressBackups::Entry& entry) {
        // A backup without the database gives an empty string, so two of those would fall together
        // in the set and lower the count.
        const auto* member = entry.manifest->Find(PlayerPrefs::FileName);
        return member ? member->sha256 : std::string();
    };
    std::set<std::string> distinct;
    for (const auto& b : backups) distinct.insert(prefsOf(b));
    EXPECT_EQ(distinct.size(), 5u);
}

TEST_F(ProgressBackupsTest, ADamagedDatabaseComesBackFromTheNewestGoodBackup) {
    MakeProgress(data, 1);
    SetCoins(300);
    ASSERT_TRUE(ProgressBackups::Take(data, "1.0.0", 5).manifest);
    SetCoins(400);
    ASSERT_TRUE(ProgressBackups::Take(data, "1.0.0", 5).manifest);
    // The newest backup is damaged itself: the one before it serves.
    const auto newest = ProgressBackups::List(data).front().file;
    // Two thirds of a compressed file still begins like an archive but breaks off before its end.
    auto bytes = Slurp(newest);
    bytes.resize(bytes.size() * 2 / 3);
    Put(newest, bytes);

    auto db = Slurp(data / PlayerPrefs::FileName);
    // Starts after SQLite's 100-byte header, so the file still looks like a database while its
    // pages are spoiled.
    for (std::size_t i = 100; i < db.size(); i += 7) db[i] = '\x5a';
    Put(data / PlayerPrefs::FileName, db);
    // SQLite looks for a log of this name beside the database, so it must not outlive the file it
    // belonged to.
    Put(data / "PlayerPrefs.sqlite-wal", "a log of the damaged file");
    ASSERT_EQ(engine::PrefsSnapshot::Inspect(data / PlayerPrefs::FileName), engine::PrefsSnapshot::State::Damaged);

    const auto restored = ProgressBackups::RestorePrefs(data);
    ASSERT_TRUE(restored);
    // The list runs from newest to oldest, so the last entry is the backup with 300 coins.
    EXPECT_EQ(*restored, ProgressBackups::List(data).back().manifest->created);
    EXPECT_FALSE(std::filesystem::exists(data / "PlayerPrefs.sqlite-wal"));
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        keptAside = keptAside || (entry.path().filename().string().find(".damaged-") != std::string::npos &&
                                  Slurp(entry.path()) == db);
    EXPECT_TRUE(keptAside);
    ASSERT_TRUE(PlayerPrefs::Open(data));
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "coins:300");
}

TEST_F(ProgressBackupsTest, NoUsableBackupLeavesTheDamagedDatabaseAlone) {
    MakeProgress(data, 1);
    Put(data / PlayerPrefs::FileName, std::string("SQLite format 3\0", 16) + std::string(4000, '\x01'));
    // No backup was taken in this test, so there is nothing to restore from.
    EXPECT_FALSE(ProgressBackups::RestorePrefs(data));
    EXPECT_EQ(engine::PrefsSnapshot::Inspect(data / PlayerPrefs::FileName), engine::PrefsSnapshot::State::Damaged);
}

}  // namespace
