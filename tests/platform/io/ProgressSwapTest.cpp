/*
 * Rebuilds the folder states that a killed swap leaves and checks that ProgressSwap::Recover turns
 * each into one whole progress. SetUp makes an old and a new progress; Stage, Mark, MoveOld and
 * MoveNew then replay the swap's steps up to the kill. The commit marker decides the outcome:
 * without it the old progress stays, with it the new one is completed.
 */
#include <functional>

#include "ProgressFixture.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/ProgressSwap.h"

using engine::ProgressSwap;

namespace {

// A start after a kill in the middle of a swap: the folder states a kill can leave, built by
// hand in the swap's own layout, and the one whole progress each must come back as.
class ProgressSwapTest : public iotest::ProgressFixture {
public:
    // Public, like the helpers, because the case lambdas reach them through a ProgressSwapTest&,
    // which protected access would not allow from a TEST_F body.
    void SetUp() override {
        data = Folder("data");
        MakeProgress(data, 1);
        // Only the old progress has it (as an old database log would be): it must leave with it.
        Put(data / "OldOnly.json", "[]");
        oldProgress = Contents(data);
        MakeProgress(Folder("next"), 2);
        newProgress = Contents(Folder("next"));
    }
    std::filesystem::path Swap() const { return data / ".swap"; }
    void Stage() {
        std::filesystem::create_directories(Swap());
        std::filesystem::copy(Folder("next"), Swap() / "new", std::filesystem::copy_options::recursive);
    }
    // Lists the top-level names of the new progress. OldOnly.json is not among them, which is how
    // it can be told to leave.
    void Mark() {
        ASSERT_TRUE(engine::AtomicFileWriter::Write(
            Swap() / "commit", "BodyJsonSave\nBodyPng\nPlayerPrefs.sqlite\nevents.jsonl\n"));
    }
    void MoveOld(const std::string& name) {
        std::filesystem::create_directories(Swap() / "old");
        std::filesystem::rename(data / name, Swap() / "old" / name);
    }
    // MoveOld must come first for the same name: a rename onto a folder with files in it fails.
    void MoveNew(const std::string& name) { std::filesystem::rename(Swap() / "new" / name, data / name); }

    std::filesystem::path data;
    std::map<std::string, std::string> oldProgress;
    std::map<std::string, std::string> newProgress;
};

TEST_F(ProgressSwapTest, AStartAfterAKillLeavesOneWholeProgress) {
    struct Case {
        const char* name;
        std::function<void(ProgressSwapTest&)> killedAt;
        bool becomesNew;
    };
    const std::vector<Case> cases{
        {"while staging", [](auto& t) {
             t.Stage();
             std::filesystem::remove_all(t.Swap() / "new" / "BodyPng");
         }, false},
        {"while writing the marker", [](auto& t) {
             t.Stage();
             // A half-written marker under its temporary name does not count as the marker.
             t.Put(t.Swap() / "commit.tmp-99-1", "BodyJsonSave\n");
         }, false},
        {"right after the marker", [](auto& t) {
             t.Stage();
             t.Mark();
         }, true},
        {"with the first old entry moved away", [](auto& t) {
             t.Stage();
             t.Mark();
             t.MoveOld("OldOnly.json");
         }, true},
        {"halfway through the moves", [](auto& t) {
             // Leaves BodyJsonSave new, BodyPng missing from the data folder, and the database and
             // event log still old. Recovery has to finish from there.
             t.Stage();
             t.Mark();
             t.MoveOld("OldOnly.json");
             t.MoveOld("BodyJsonSave");
             t.MoveNew("BodyJsonSave");
             t.MoveOld("BodyPng");
         }, true},
        {"with every move done", [](auto& t) {
             t.Stage();
             t.Mark();
             t.MoveOld("OldOnly.json");
             // Only the clean-up is left: .swap still holds the old entries, the marker and an
             // emptied "new".
             for (const char* name : {"BodyJsonSave", "BodyPng", "PlayerPrefs.sqlite", "events.jsonl"}) {
                 t.MoveOld(name);
                 t.MoveNew(name);
             }
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has run SetUp once already, but each case needs untouched folders, so
        // everything is built afresh.
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        SetUp();
        c.killedAt(*this);
        ProgressSwap::Recover(data);
        EXPECT_FALSE(std::filesystem::exists(Swap()));
        EXPECT_EQ(Contents(data), c.becomesNew ? newProgress : oldProgress);
    }
}

}  // namespace
