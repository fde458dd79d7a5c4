/*
 * Moves a player's progress out of one data folder and into another through a gzip-compressed tar,
 * and compares the folders before and after. MakeProgress builds a folder, ProgressArchive::Write
 * packs it, ProgressImport::Run unpacks it over a target, and Contents turns a folder into a map
 * that can be compared. The later tests cover what stands in an import's way: a held folder lock,
 * a damaged preference database, and a table of malformed archives. PlayerPrefs is one shared
 * session, so a test that opens it has to close it before Contents opens it again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "ProgressFixture.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/ProgressArchive.h"
#include "platform/io/ProgressBackups.h"
#include "platform/io/ProgressImport.h"

using engine::PlayerPrefs;
using engine::ProgressArchive;
using engine::ProgressImport;
using testing::HasSubstr;

namespace {

class ProgressArchiveTest : public iotest::ProgressFixture {};

TEST_F(ProgressArchiveTest, ExportThenImportBringsBackTheWholeProgressAndNothingElse) {
    const auto from = Folder("from");
    MakeProgress(from, 120);
    Put(from / "BodyJsonSave/TaoSave.json.tmp-77-1", "half");
    Put(from / "BodyJsonSave/TaoSave.json.unreadable", "kept aside");
    Put(from / "backups/progress-20260101-000000-000.tar.gz", "an older backup");
    // Contents skips the lock file, so it needs no erasing from the expected rows below.
    Put(from / engine::DataFolderLock::kFileName, "1\n");
    // The game is running: its last values sit in the write-ahead log, not yet in the file.
    ASSERT_TRUE(PlayerPrefs::Open(from));
    // MakeProgress stored coins:120. Finding 121 after the import shows that the export took the
    // open session's value and not the older one.
    PlayerPrefs::SetString("Coin", "coins:121");
    const auto archive = work / "progress.tar.gz";
    const auto written = ProgressArchive::Write(from, archive, "1.0.0");
    ASSERT_TRUE(written.manifest) << written.error;
    // Closed before Contents below, which opens and closes the same shared session for its own
    // reading.
    PlayerPrefs::Close();

    std::vector<std::string> names;
    for (const auto& m : written.manifest->members) names.push_back(m.path);
    // ElementsAre pins the order as well as the set: the database comes last, and the scratch
    // files, the older backup and the lock file must be absent.
    EXPECT_THAT(names, testing::ElementsAre("BodyJsonSave/BodyItemSave.json", "BodyJsonSave/RoomSave1.json",
                                            "BodyPng/BodyPng1.jpg", "events.jsonl", PlayerPrefs::FileName));

    const auto to = Folder("to");
    const auto imported = ProgressImport::Run(to, archive, "1.0.0");
    ASSERT_TRUE(imported.ok) << imported.error;
    // Folder only names a path, so "to" did not exist before the import and there was nothing to
    // back up.
    EXPECT_TRUE(imported.backup.empty());
    // The source still holds the scratch files, which the export leaves out, so their rows are
    // dropped before the two folders are compared.
    auto expected = Contents(from);
    for (const auto* scratch : {"BodyJsonSave/TaoSave.json.tmp-77-1", "BodyJsonSave/TaoSave.json.unreadable",
                                "backups/progress-20260101-000000-000.tar.gz"})
        expected.erase(scratch);
    auto got = Contents(to);
    got.erase("backups/");
    EXPECT_EQ(got, expected);
    // operator[] yields an empty string for a missing row, so a lost database shows up as a plain
    // mismatch.
    EXPECT_EQ(got["prefs:Coin"], "coins:121");
    // Checked by itself because Contents lists regular files: an empty .swap folder would not
    // appear in the comparison above.
    EXPECT_FALSE(std::filesystem::exists(to / ".swap"));
}

TEST_F(ProgressArchiveTest, ImportKeepsTheReplacedProgressAsABackupThatRestoresIt) {
    const auto mine = Folder("mine");
    const auto theirs = Folder("theirs");
    MakeProgress(mine, 5);
    MakeProgress(theirs, 900);
    // Present in "mine" alone. It must vanish with the import and return with the backup, which
    // tells a replacement from a merge.
    Put(mine / "BodyJsonSave/RoomSave2.json", "[]");
    const auto before = Contents(mine);
    const auto archive = work / "theirs.tar.gz";
    ASSERT_TRUE(ProgressArchive::Write(theirs, archive, "1.0.0").manifest);

    const auto imported = ProgressImport::Run(mine, archive, "1.0.0");
    ASSERT_TRUE(imported.ok) << imported.error;
    auto now = Contents(mine);
    EXPECT_EQ(now["prefs:Coin"], "coins:900");
    // A file only the old progress had is gone with it.
    EXPECT_FALSE(now.contains("BodyJsonSave/RoomSave2.json"));
    // Fatal, because the next step imports from this very path.
    ASSERT_FALSE(imported.backup.empty());

    // A backup has the same format as an export, so the ordinary import restores it.
    const auto restored = ProgressImport::Run(mine, imported.backup, "1.0.0");
    ASSERT_TRUE(restored.ok) << restored.error;
    auto back = Contents(mine);
    // The backup made by the first import lies in the folder by now, while "before" was recorded
    // when there was none.
    std::erase_if(back, [](const auto& row) { return row.first.starts_with("backups/"); });
    EXPECT_EQ(back, before);
}

TEST_F(ProgressArchiveTest, ImportIsRefusedWhileAGameHoldsTheFolderButExportWorks) {
    const auto folder = Folder("playing");
    MakeProgress(folder, 40);
    const auto archive = work / "mine.tar.gz";
    std::string error;
    // Kept in a local so that the lock lasts to the end of the test, through both the export and
    // the refused import.
    const auto game = engine::DataFolderLock::Acquire(folder, error);
    ASSERT_TRUE(game) << error;
    ASSERT_TRUE(ProgressArchive::Write(folder, archive, "1.0.0").manifest);
    // Recorded after the export, so the comparison at the end covers the import alone.
    const auto before = Contents(folder);
    const auto imported = ProgressImport::Run(folder, archive, "1.0.0");
    EXPECT_FALSE(imported.ok);
    EXPECT_THAT(imported.error, HasSubstr("already running"));
    EXPECT_THAT(imported.error, HasSubstr("nothing was changed"));
    EXPECT_EQ(Contents(folder), before);
}

TEST_F(ProgressArchiveTest, ADamagedDatabaseIsKeptAsideSoTheRestIsBackedUpBeforeAnImport) {
    const auto mine = Folder("mine");
    const auto theirs = Folder("theirs");
    MakeProgress(mine, 5);
    MakeProgress(theirs, 900);
    // The length 16 is needed to keep the closing NUL of the header text, where a plain C string
    // would stop after 15 characters. The file thus begins like an SQLite database, followed by
    // 8000 bytes that make no sense as one.
    Put(mine / PlayerPrefs::FileName, std::string("SQLite format 3\0", 16) + std::string(8000, '\x01'));
    const auto archive = work / "theirs.tar.gz";
    ASSERT_TRUE(ProgressArchive::Write(theirs, archive, "1.0.0").manifest);

    const auto imported = ProgressImport::Run(mine, archive, "1.0.0");
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_EQ(Contents(mine)["prefs:Coin"], "coins:900");
    const auto backup = ProgressArchive::Read(imported.backup);
    ASSERT_TRUE(backup.manifest) << backup.error;
    // The backup is still made, from the files that could be read. The database is missing from it
    // because it was set aside first.
    EXPECT_TRUE(backup.manifest->Find("BodyJsonSave/BodyItemSave.json"));
    EXPECT_FALSE(backup.manifest->Find(PlayerPrefs::FileName));
    // The name's ending is not known here, so the prefix is matched. The file has to lie directly
    // in the data folder, since this iterator does not descend.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(mine))
        keptAside = keptAside || entry.path().filename().string().starts_with("PlayerPrefs.sqlite.damaged-");
    EXPECT_TRUE(keptAside);
}

// Each case writes a hostile archive; importing it must be refused with its reason and leave the
// folder exactly as it was.
TEST_F(ProgressArchiveTest, HostileArchivesAreRefusedAndChangeNothing) {
    using Members = std::vector<RawMember>;
    // The sound pair that many cases start from, so that one deliberate flaw is what sets a case
    // apart.
    const Members good{{"BodyJsonSave/TaoSave.json", "[{\"packageId\":3}]"}, {"BodyPng/BodyPng2.jpg", "picture"}};
    // Sizes and checksums match the given members, so a refusal has to come from the flaw under
    // test and not from a careless manifest.
    const auto manifestOf = [](const Members& members) { return TrueManifest(members).ToJson(); };
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"cut short in a member",
         [&](const auto& file) {
             // Noise hardly compresses, so half of the file still ends deep inside the picture's
             // 200000 bytes. Zeros would shrink to so little that the cut could fall elsewhere.
             // The fixed seed gives the same bytes on each run.
             std::mt19937 noise(7);
             std::string big(200000, '\0');
             for (auto& c : big) c = static_cast<char>(noise());
             const Members members{{"BodyPng/BodyPng1.jpg", big}};
             WriteRaw(file, manifestOf(members), members);
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         },
         "cut short"},
        {"a listed member missing",
         [&](const auto& file) { WriteRaw(file, manifestOf(good), {good[0]}); }, "cut short"},
        {"wrong checksum",
         [&](const auto& file) {
             // The size stays true, so the checksum is the one thing that can disagree.
             auto manifest = TrueManifest(good);
             manifest.members[0].sha256.replace(0, 4, "0000");
             WriteRaw(file, manifest.ToJson(), good);
         },
         "checksum"},
        {"a parent folder in the manifest",
         [&](const auto& file) {
             // Taken from the folder "player", this path climbs out of BodyJsonSave and then out
             // of "player", ending at work/evil.json.
             const Members members{{"BodyJsonSave/../../evil.json", "[]"}};
             WriteRaw(file, manifestOf(members), members);
         },
         "outside the data folder"},
        {"a parent folder in the archive only",
         [&](const auto& file) { WriteRaw(file, manifestOf(good), {{"../evil.json", "[]"}}); },
         "outside the data folder"},
        {"an absolute path",
         [&](const auto& file) {
             // Joining a folder with an absolute path through std::filesystem drops the folder, so
             // this would be written to /tmp itself.
             const Members members{{"/tmp/evil.json", "[]"}};
             WriteRaw(file, manifestOf(members), members);
         },
         "outside the data folder"},
        {"a name the game keeps for itself",
         [&](const auto& file) {
             // The path stays inside the data folder, so the refusal must rest on the name.
             const Members members{{"backups/progress-20990101-000000-000.tar.gz", "x"}};
             WriteRaw(file, manifestOf(members), members);
         },
         "keeps for itself"},
        {"a symbolic link",
         [&](const auto& file) {
             // The path is one the manifest lists, as a plain file, so the entry's type has to be
             // what stops it.
             WriteRaw(file, manifestOf(good), {{"BodyJsonSave/TaoSave.json", "", AE_IFLNK, "/etc/passwd"}});
         },
         "only plain files"},
        {"a hard link",
         [&](const auto& file) {
             // A hard link still carries the regular file type, so looking at the type alone would
             // let it pass.
             WriteRaw(file, manifestOf(good), {{"BodyJsonSave/TaoSave.json", "", AE_IFREG, "/etc/passwd", true}});
         },
         "only plain files"},
        {"a folder entry",
         [&](const auto& file) { WriteRaw(file, manifestOf(good), {{"BodyJsonSave", "", AE_IFDIR}}); },
         "only plain files"},
        {"a member far larger than the manifest says",
         [&](const auto& file) {
             // The manifest claims 2 bytes where the archive holds 1048576. The checksum is wrong
             // for those bytes too, yet the size must be the reason given.
             auto manifest = TrueManifest(good);
             manifest.members[1].size = 2;
             Members members = good;
             members[1].bytes = std::string(1 << 20, 'x');
             WriteRaw(file, manifest.ToJson(), members);
         },
         "larger than its manifest says"},
        {"more members than any progress has",
         [&](const auto& file) {
             // Counting from 2 up to and including kMaxMembers leaves the list one entry over the
             // limit: 10001 for a limit of 10000. The added files are not in the archive, so the
             // count must be judged before they are missed.
             auto manifest = TrueManifest(good);
             for (std::size_t i = manifest.members.size(); i <= engine::ProgressManifest::kMaxMembers; ++i)
                 manifest.members.push_back({"f/" + std::to_string(i), 0, engine::Sha256::Of("")});
             WriteRaw(file, manifest.ToJson(), good);
         },
         "at most 10000"},
        {"members the manifest does not list",
         [&](const auto& file) {
             // The manifest lists two members while the archive carries 52.
             Members members = good;
             for (int i = 0; i < 50; ++i) members.push_back({"extra/" + std::to_string(i), ""});
             WriteRaw(file, manifestOf(good), members);
         },
         "does not list"},
        {"a newer format",
         [&](const auto& file) {
             auto manifest = TrueManifest(good);
             manifest.format = engine::ProgressManifest::kFormat + 1;
             WriteRaw(file, manifest.ToJson(), good);
         },
         "newer version of the game"},
        {"a game name that is not text",
         [&](const auto& file) { WriteRaw(file, R"({"game":5,"format":1,"members":[]})", good); },
         "not a progress archive"},
        {"an archive holding nothing", [&](const auto& file) { WriteRaw(file, manifestOf({}), {}); },
         "holds no progress"},
        {"a format past the int range",
         [&](const auto& file) {
             // 4294967297 is 2^32 + 1, which becomes 1 when cut to 32 bits and would then pass for
             // the current format. The search text is 11 characters long and relies on the spacing
             // of ToJson; if it were not found, replace would throw.
             auto text = TrueManifest(good).ToJson();
             text.replace(text.find("\"format\": 1"), 11, "\"format\": 4294967297");
             WriteRaw(file, text, good);
         },
         "newer version of the game"},
        {"not an archive", [&](const auto& file) { Put(file, "PK\x03\x04 this is something else"); },
         "progress archive"},
    };

    // One folder serves the whole table, so damage done by one case would also show in those after
    // it.
    const auto folder = Folder("player");
    MakeProgress(folder, 77);
    const auto before = Contents(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto archive = work / "hostile.tar.gz";
        // An ASSERT failing inside WriteRaw leaves that helper but not this loop. Without the
        // removal, the archive of the previous case could be tested again under the wrong name.
        std::filesystem::remove(archive);
        c.write(archive);
        const auto result = ProgressImport::Run(folder, archive, "1.0.0");
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr(c.reason));
        EXPECT_THAT(result.error, HasSubstr("nothing was changed"));
        // Contents includes files under backups/, so a refused import may not leave a new backup
        // behind either.
        EXPECT_EQ(Contents(folder), before);
        // Both parent folder cases would land here, one level above "player".
        EXPECT_FALSE(std::filesystem::exists(work / "evil.json"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/evil.json"));
    }
}

}  // namespace
