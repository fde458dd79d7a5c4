/*
 * Exercises the key-value store on a real file in a temporary folder, from plain reads and writes
 * to crashes, damage and files that cannot be opened. PlayerPrefs is one store shared by the whole
 * process, and opening it again is how a test proves that a value reached the file and was not
 * just held in memory. Close has to come before a test forks or changes the file itself. A failed
 * Open does not end the use of the store: values are then kept in memory only.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "TempDataFolder.h"

using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public iotest::TempDataFolder {
protected:
    // If this assertion fails, GoogleTest skips the test body, so no test runs on a store that did
    // not open.
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(folder)); }
    void Reopen() { ASSERT_TRUE(PlayerPrefs::Open(folder)); }
    std::filesystem::path File() const { return folder / PlayerPrefs::FileName; }
    // The files in the folder whose names tell they were kept aside.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> aside;
        for (const auto& name : Entries(folder))
            if (name.find(".damaged-") != std::string::npos) aside.push_back(name);
        return aside;
    }
};

TEST_F(PlayerPrefsTest, MissingKeysAnswerTheirDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BodySavePrice", 50), 50);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveBodyLineX1"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("PUX_Speed", 1.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("PUX_Coin", "20000"), "20000");
    EXPECT_EQ(PlayerPrefs::GetString("PUX_Language"), "");
}

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveAReopen) {
    PlayerPrefs::SetInt("PUX_LV", -7);
    PlayerPrefs::SetInt("Max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("PUX_EXP", 0.1f);
    PlayerPrefs::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetString("Coin", "c2VjcmV0\n");
    PlayerPrefs::SetString("Empty", "");
    PlayerPrefs::SetString("语言", "language_Chinese 中文");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_LV", 1), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("PUX_EXP"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "c2VjcmV0\n");
    // An empty text is a stored value. The key exists, and the default passed on the next line
    // must not be returned.
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("语言"), "language_Chinese 中文");
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    PlayerPrefs::SetInt("Coin", 120);  // the plain integer of an older install
    // Reading with another type neither converts the value nor disturbs it: the integer is still
    // there two lines later.
    EXPECT_EQ(PlayerPrefs::GetString("Coin", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("Coin", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 120);

    // Setting a key again replaces its type along with its value, so there is never an integer and
    // a text under one name.
    PlayerPrefs::SetString("Coin", "encrypted");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "encrypted");

    PlayerPrefs::SetFloat("Coin", 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), -1) << "a whole float is still a float";
    EXPECT_EQ(PlayerPrefs::GetFloat("Coin"), 3.0f);
}

TEST_F(PlayerPrefsTest, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that was never set is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    // The reopen shows that the deletion was stored in the file as well.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, AValueSurvivesACrashRightAfterItsSet) {
    // An open SQLite connection must not be carried across a fork, so the parent closes its own
    // and the child opens a new one.
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(folder);
        PlayerPrefs::SetString("PUX_Coin", "123456789012345678901234567890");
        PlayerPrefs::SetInt("PUX_LV", 12);
        _exit(0);  // no close, no checkpoint, no destructors: as if the process died
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only shows that the child ended by _exit and not by a signal. Whether its values were saved
    // is decided by the reads below.
    ASSERT_TRUE(WIFEXITED(status));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("PUX_Coin"), "123456789012345678901234567890");
    EXPECT_EQ(PlayerPrefs::GetInt("PUX_LV"), 12);
}

TEST_F(PlayerPrefsTest, OpensOnTheDataFolderWhenUsedBeforeOpen) {
    PlayerPrefs::Close();
    // The store is closed at this point, so the first access has to open it by itself, on the
    // current data folder.
    PlayerPrefs::SetInt("FirstEnterGame", 1);
    EXPECT_EQ(PlayerPrefs::FilePath(), File());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstEnterGame"), 1);
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndAFreshStoreIsUsed) {
    // A way to spoil the file, with a name for the failure messages. The lambdas capture nothing,
    // so a plain function pointer can hold them.
    struct Damage {
        const char* name;
        void (*apply)(const std::filesystem::path& file);
    };
    // The first kind overwrites the file from its first byte, so its header is wrong too. The
    // second leaves the first 4096 bytes alone, so the file still begins like a proper database
    // and the damage lies further in.
    const Damage damages[] = {
        {"garbage", [](const std::filesystem::path& file) { Spit(file, std::string(8192, '\x5a')); }},
        {"torn page",
         [](const std::filesystem::path& file) {
             auto bytes = Slurp(file);
             for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
             Spit(file, bytes);
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Files set aside in the previous round are removed first, otherwise the check for
        // KeptAside below would pass without this round having kept anything.
        for (const auto& name : KeptAside()) std::filesystem::remove_all(folder / name);
        Reopen();
        // 200 values of 100 characters are 20,000 bytes, enough to reach well past the 4096 bytes
        // that the second kind of damage spares.
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
        // The store has to be closed before the damage, so that no open connection still works on
        // the file.
        PlayerPrefs::Close();
        damage.apply(File());

        // Open reports success although the old file was unusable, because a fresh store on disk
        // has taken its place. The old keys are not carried over.
        EXPECT_TRUE(PlayerPrefs::Open(folder));
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        PlayerPrefs::SetInt("Coin", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
        EXPECT_FALSE(KeptAside().empty());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5) << "the fresh store is a real file";
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftAloneAndOpenSaysWhy) {
    Reopen();
    PlayerPrefs::SetInt("Coin", 40);
    PlayerPrefs::Close();
    // A folder in the file's place stands for any file that cannot be opened (tests run as root,
    // whom no permission stops); whatever is there may be the player's and must survive.
    const auto moved = folder / "kept.sqlite";
    std::filesystem::rename(File(), moved);
    std::filesystem::create_directory(File());
    // With something inside, the folder can also show if its content was lost, not just whether
    // the folder itself survived.
    std::ofstream(File() / "inside") << "player data";
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    EXPECT_NE(PlayerPrefs::OpenError().find("cannot be opened"), std::string::npos) << PlayerPrefs::OpenError();
    // This goes to memory only. The value 40 read at the end shows that the 0 never reached a
    // file.
    PlayerPrefs::SetInt("Coin", 0);
    PlayerPrefs::Close();
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
    EXPECT_TRUE(KeptAside().empty()) << "nothing was moved aside";
    // Puts the real file back in its place, which is possible only because the store was closed
    // above.
    std::filesystem::remove_all(File());
    std::filesystem::rename(moved, File());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 40);
}

TEST_F(PlayerPrefsTest, AFolderThatCannotHoldTheStoreFallsBackToMemory) {
    // Open does not create missing folders for its file, so this path cannot hold a store.
    const auto missing = folder / "no" / "such" / "folder";
    EXPECT_FALSE(PlayerPrefs::Open(missing));
    EXPECT_FALSE(PlayerPrefs::OpenError().empty());
    // An empty path is how a caller can tell that the values live in memory and will not be saved.
    EXPECT_EQ(PlayerPrefs::FilePath(), std::filesystem::path());
    PlayerPrefs::SetInt("Coin", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
}

}  // namespace
