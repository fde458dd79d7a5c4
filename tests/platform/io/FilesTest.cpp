/*
 * Tests the file layer of the data folder: which paths it accepts, how whole files are replaced,
 * what a read reports, how leftovers are tidied and how one process holds the folder. Most tests
 * act through Files with relative paths and then look at the disk directly with Entries and Slurp,
 * so a wrong return value and a wrong file are both noticed. Two tests use the operating system to
 * create their situation: a size limit makes a write fail part-way, and a forked child competes
 * for the lock.
 */
#include <signal.h>
#include <sys/resource.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/AtomicFileWriter.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "TempDataFolder.h"

using engine::Files;

namespace {

class FilesTest : public iotest::TempDataFolder {};

TEST_F(FilesTest, ResolvesOnlyPathsInsideTheDataFolder) {
    struct Case {
        std::string path;
        bool inside;
    };
    // Dots are resolved before the check, so a path may wander as long as it ends inside. Absolute
    // paths are accepted on the same condition. The "-sibling" row starts with the very text of
    // the folder's path, so comparing strings by prefix would wrongly let it in; whole path parts
    // have to be compared.
    const Case cases[] = {
        {"BodyJsonSave/TaoSave.json", true},
        {"a/./b/../c.txt", true},
        {"", false},
        {"..", false},
        {"../elsewhere.txt", false},
        {"BodyJsonSave/../../elsewhere.txt", false},
        {"/etc/passwd", false},
        {folder.string() + "/BodyPng/BodyPng1.jpg", true},
        {folder.string() + "/../escape.txt", false},
        {folder.string() + "-sibling/file.txt", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::Resolve(c.path).has_value(), c.inside) << c.path;
    // Neither "a" nor "b.txt" has been created, so resolving a path must not depend on its
    // existence.
    EXPECT_EQ(*Files::Resolve("a/b.txt"), folder / "a" / "b.txt");
    EXPECT_FALSE(Files::WriteAllText("../escape.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.txt"));
}

TEST_F(FilesTest, WritesReadsReplacesAndDeletesWholeFiles) {
    EXPECT_FALSE(Files::Exists("save.json"));
    EXPECT_EQ(Files::ReadAllText("save.json"), std::nullopt);

    ASSERT_TRUE(Files::WriteAllText("save.json", "[1,2,3,4,5,6]"));
    // The new text has 2 characters and the old one 13, so a write that did not drop the old
    // content would leave a visible tail.
    ASSERT_TRUE(Files::WriteAllText("save.json", "[]"));
    EXPECT_EQ(Files::ReadAllText("save.json"), "[]");
    EXPECT_TRUE(Files::FileExists("save.json"));
    EXPECT_FALSE(Files::FolderExists("save.json"));

    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    const std::string binary("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(Files::WriteAllBytes("empty.bin", ""));
    // Written by absolute path and read back below by relative name: both must lead to the same
    // file.
    ASSERT_TRUE(Files::WriteAllBytes(folder.string() + "/pic.png", binary));
    EXPECT_EQ(Files::ReadAllText("empty.bin"), "");
    EXPECT_EQ(Files::ReadAllText("pic.png"), binary);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"empty.bin", "pic.png", "save.json"}))
        << "no temporary file may stay behind";

    EXPECT_TRUE(Files::Delete("save.json"));
    EXPECT_FALSE(Files::Exists("save.json"));
    EXPECT_TRUE(Files::Delete("save.json")) << "deleting a missing file is not an error";
}

TEST_F(FilesTest, FoldersMustExistBeforeFilesGoInThem) {
    EXPECT_FALSE(Files::FolderExists("BodyJsonSave"));
    // Writing does not create the parent folder. Callers have to call CreateFolder first, which
    // also makes the levels in between.
    EXPECT_FALSE(Files::WriteAllText("BodyJsonSave/TaoSave.json", "[]"));
    ASSERT_TRUE(Files::CreateFolder("BodyJsonSave/Deeper"));
    EXPECT_TRUE(Files::FolderExists("BodyJsonSave"));
    EXPECT_TRUE(Files::CreateFolder("BodyJsonSave")) << "an existing folder is fine";
    EXPECT_TRUE(Files::WriteAllText("BodyJsonSave/TaoSave.json", "[]"));

    EXPECT_FALSE(Files::WriteAllText("BodyJsonSave/Deeper", "x")) << "a folder is not replaced by a file";
    // The folder is empty, and std::filesystem::remove would delete an empty folder, so Delete has
    // to check for folders itself.
    EXPECT_FALSE(Files::Delete("BodyJsonSave/Deeper"));
    EXPECT_TRUE(Files::FolderExists("BodyJsonSave/Deeper"));
    EXPECT_EQ(Files::ReadAllText("BodyJsonSave"), std::nullopt);
}

// A file-size limit makes write() fail part-way, as a full disk does, after the temporary file
// already holds some of the new content.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, write() returns an error instead, and that is the path under test.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_{};
};

TEST_F(FilesTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string old = "[{\"dressupID\":1}]";
    ASSERT_TRUE(Files::WriteAllText("BodyItemSave.json", old));
    const std::string bigger(256 * 1024, 'x');
    {
        // The limit holds for the whole process, so the block ends it right after the one write.
        // 4096 bytes are far below the 256 KiB of the new content, so the write breaks off in the
        // middle.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(Files::WriteAllText("BodyItemSave.json", bigger));
    }
    EXPECT_EQ(Files::ReadAllText("BodyItemSave.json"), old);
    // The half-written temporary file must be gone as well, not just the old file kept.
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"BodyItemSave.json"}));
    EXPECT_TRUE(Files::WriteAllText("BodyItemSave.json", bigger)) << "writing works again once space is back";
}

TEST_F(FilesTest, SymbolicLinksDoNotLeadOutOfTheDataFolder) {
    const auto outside = testsupport::MakeTempFolder("dresscat-outside");
    Spit(outside / "secret.txt", "not the game's");
    std::filesystem::create_directories(folder / "BodyJsonSave");
    // One link to a file outside, one to a folder outside and one that stays within the data
    // folder.
    std::filesystem::create_symlink(outside / "secret.txt", folder / "link.txt");
    std::filesystem::create_directory_symlink(outside, folder / "BodyPng");
    std::filesystem::create_symlink(folder / "BodyJsonSave", folder / "saves");

    EXPECT_EQ(Files::ReadAllText("link.txt"), std::nullopt);
    // By its text this path lies inside the folder. Only following the link shows that it leads
    // out, so checking the spelling alone is not enough.
    EXPECT_FALSE(Files::WriteAllText("BodyPng/BodyPng1.jpg", "picture"));
    EXPECT_FALSE(std::filesystem::exists(outside / "BodyPng1.jpg"));
    EXPECT_TRUE(Files::WriteAllText("saves/TaoSave.json", "[]")) << "a link that stays inside is fine";
    EXPECT_EQ(Slurp(folder / "BodyJsonSave" / "TaoSave.json"), "[]");
    EXPECT_EQ(Slurp(outside / "secret.txt"), "not the game's");
    // This folder is not part of the fixture's own, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

TEST_F(FilesTest, AReadTellsAMissingFileFromOneThatCannotBeRead) {
    Spit(folder / "good.json", "[1]");
    Spit(folder / "empty.json", "");
    std::filesystem::create_directory(folder / "folder.json");
    // One byte over the limit, the smallest size that has to be refused.
    Spit(folder / "huge.json", std::string(Files::kMaxReadBytes + 1, ' '));
    // A path outside the folder reports Unreadable and not Missing, so a caller cannot mistake a
    // refused path for a file that has not been saved yet.
    const struct {
        const char* path;
        engine::ReadStatus status;
        const char* text;
    } cases[] = {
        {"good.json", engine::ReadStatus::Ok, "[1]"},
        {"empty.json", engine::ReadStatus::Ok, ""},
        {"missing.json", engine::ReadStatus::Missing, ""},
        {"folder.json", engine::ReadStatus::Unreadable, ""},
        {"huge.json", engine::ReadStatus::TooLarge, ""},
        {"../outside.json", engine::ReadStatus::Unreadable, ""},
    };
    for (const auto& c : cases) {
        const auto read = Files::Read(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.text, c.text) << c.path;
        // Missing comes without an error text, because an absent file is an ordinary answer and
        // not a failure.
        EXPECT_EQ(read.error.empty(), c.status == engine::ReadStatus::Ok || c.status == engine::ReadStatus::Missing)
            << c.path;
    }
}

TEST_F(FilesTest, TemporaryFilesOfAKilledWriteAreTidiedAtStart) {
    std::filesystem::create_directories(folder / "BodyJsonSave");
    Spit(folder / "BodyJsonSave" / "TaoSave.json", "[]");
    // Only names ending in ".tmp-", a number, "-" and a number are removed, in subfolders too.
    // "notes.tmp-today" does not fit that form and stays. The "-wal" file must stay as well, since
    // SQLite may hold saved changes in it that are not yet in the main file.
    Spit(folder / "BodyJsonSave" / "TaoSave.json.tmp-4242-7", "[half");
    Spit(folder / "events.jsonl.tmp-1-1", "");
    Spit(folder / "notes.tmp-today", "the player's own");
    Spit(folder / "PlayerPrefs.sqlite-wal", "");
    engine::AtomicFileWriter::RemoveStaleTemporaries(folder);
    // The names are in byte order, so capitals come before small letters.
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"BodyJsonSave", "PlayerPrefs.sqlite-wal", "notes.tmp-today"}));
    EXPECT_EQ(Entries(folder / "BodyJsonSave"), (std::vector<std::string>{"TaoSave.json"}));
}

TEST_F(FilesTest, OneProcessAtATimeHoldsTheDataFolder) {
    std::string error;
    auto first = engine::DataFolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    // The second attempt comes from the same process while first is still held, and even that is
    // refused.
    EXPECT_FALSE(engine::DataFolderLock::Acquire(folder, error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
    // The message names the process that holds the lock, which is this one.
    EXPECT_NE(error.find(std::to_string(::getpid())), std::string::npos) << error;
    // Another process is turned away the same way.
    const pid_t child = ::fork();
    // The child exits with 0 when it is turned away and 1 when it gets the lock. _exit skips the
    // rest of the test program, so the fixture's clean-up and the test report happen only in the
    // parent.
    if (child == 0) {
        std::string childError;
        ::_exit(engine::DataFolderLock::Acquire(folder, childError) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit check comes first, so a child killed by a signal does not count as one that was
    // refused.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock lasts as long as the returned object, so destroying it is what frees the folder.
    first.reset();
    EXPECT_TRUE(engine::DataFolderLock::Acquire(folder, error)) << "released when its holder ends";
}

}  // namespace
