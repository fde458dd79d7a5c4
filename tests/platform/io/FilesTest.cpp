#include <signal.h>
#include <sys/resource.h>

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
    EXPECT_EQ(*Files::Resolve("a/b.txt"), folder / "a" / "b.txt");
    EXPECT_FALSE(Files::WriteAllText("../escape.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.txt"));
}

TEST_F(FilesTest, WritesReadsReplacesAndDeletesWholeFiles) {
    EXPECT_FALSE(Files::Exists("save.json"));
    EXPECT_EQ(Files::ReadAllText("save.json"), std::nullopt);

    ASSERT_TRUE(Files::WriteAllText("save.json", "[1,2,3,4,5,6]"));
    ASSERT_TRUE(Files::WriteAllText("save.json", "[]"));
    EXPECT_EQ(Files::ReadAllText("save.json"), "[]");
    EXPECT_TRUE(Files::FileExists("save.json"));
    EXPECT_FALSE(Files::FolderExists("save.json"));

    const std::string binary("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(Files::WriteAllBytes("empty.bin", ""));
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
    EXPECT_FALSE(Files::WriteAllText("BodyJsonSave/TaoSave.json", "[]"));
    ASSERT_TRUE(Files::CreateFolder("BodyJsonSave/Deeper"));
    EXPECT_TRUE(Files::FolderExists("BodyJsonSave"));
    EXPECT_TRUE(Files::CreateFolder("BodyJsonSave")) << "an existing folder is fine";
    EXPECT_TRUE(Files::WriteAllText("BodyJsonSave/TaoSave.json", "[]"));

    EXPECT_FALSE(Files::WriteAllText("BodyJsonSave/Deeper", "x")) << "a folder is not replaced by a file";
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
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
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
        FileSizeLimit limit(4096);
        EXPECT_FALSE(Files::WriteAllText("BodyItemSave.json", bigger));
    }
    EXPECT_EQ(Files::ReadAllText("BodyItemSave.json"), old);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"BodyItemSave.json"}));
    EXPECT_TRUE(Files::WriteAllText("BodyItemSave.json", bigger)) << "writing works again once space is back";
}

}  // namespace
