// Every file the game reads, damaged the ways a full disk, a crash, a text editor or an attacker
// damage files, or with something else in its place: a folder, a file far too large, a link out
// of its folder, a file it may not read. The game reads on without crashing and says which file
// it could not read; a damaged save keeps its bytes in the data folder (in place or set aside)
// through the next save, so nothing the player had is written over; a resource is never changed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/loading/TextManager.h"
#include "dressup/DressupFixture.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/JsonManager.h"
#include "dressup/wardrobe/WardrobeTemplates.h"
#include "platform/io/PlayerPrefs.h"
#include "support/DamagedText.h"
#include "support/LogCapture.h"

using namespace dressup;
namespace fs = std::filesystem;

namespace {

using testsupport::Damage;

// What stands at the file's path: its content damaged, or something else in its place.
enum class Placement { Text, Folder, Oversized, LinkOut, NoRights };

struct Harm {
    Placement placement = Placement::Text;
    Damage damage = Damage::Garbage;
};

// How the game stores a file, which decides what each damage looks like.
enum class Format { JsonList, Table, Database };

class DamagedFilesTest;

struct FileRow {
    const char* name;
    // Relative to the data folder, or to the resources for a resource.
    const char* path;
    Format format;
    bool resource;
    // Where the game reads the file (and, for a save, its next write of it).
    std::function<void(DamagedFilesTest&)> read;
    std::function<void(DamagedFilesTest&)> write;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DamagedFilesTest : public dressuptest::DressupFixture,
                         public ::testing::WithParamInterface<std::tuple<std::size_t, Harm>> {
public:
    static const std::vector<FileRow>& Rows();

    // A content the game writes or ships for the row, before any damage.
    std::string Valid(const FileRow& row) {
        if (row.resource) return ReadFile(fs::path(DRESSCAT_SOURCE_DIR) / "Resources" / row.path);
        if (row.format == Format::Database) {
            engine::PlayerPrefs::SetString("Coin", "kept");
            engine::PlayerPrefs::SetInt("FirstEnterGame", 1);
            engine::PlayerPrefs::Close();
            std::string bytes = ReadFile(DataPath(engine::PlayerPrefs::FileName));
            fs::remove(DataPath(engine::PlayerPrefs::FileName));
            return bytes;
        }
        return R"([{"dressupID":1203,"BigEquipTypeID":8,"packageId":3,"dressupId":3001,"categoryId":13,"name":"x"},)"
               R"({"dressupID":1310,"BigEquipTypeID":9,"packageId":4,"dressupId":3101,"categoryId":14,"name":"y"}])";
    }

    // Whether the reader can tell the damage: a cut table still holds its first rows, an empty
    // save or database holds nothing yet.
    static bool Detectable(const FileRow& row, Damage damage) {
        if (damage == Damage::Empty) return row.resource && row.format == Format::JsonList;
        if (damage == Damage::Truncated) return row.format != Format::Table;
        return true;
    }

    // Some file in the data folder still holds exactly these bytes.
    bool KeptInDataFolder(const std::string& bytes) const {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(DataPath(""), ec))
            if (entry.is_regular_file(ec) && ReadFile(entry.path()) == bytes) return true;
        return false;
    }

    static std::shared_ptr<BodyJsonObject> Body(short id) {
        auto item = std::make_shared<BodyJsonObject>();
        item->dressupID = id;
        return item;
    }
    static std::shared_ptr<TaoJsonObject> Suit(int id) {
        auto suit = std::make_shared<TaoJsonObject>();
        suit->packageId = id;
        return suit;
    }
    static std::shared_ptr<RoomJsonObject> RoomItem(short id) {
        auto item = std::make_shared<RoomJsonObject>();
        item->dressupId = id;
        return item;
    }
};

const std::vector<FileRow>& DamagedFilesTest::Rows() {
    static const std::vector<FileRow> rows{
        {"OwnedItems", "BodyJsonSave/BodyItemSave.json", Format::JsonList, false,
         [](DamagedFilesTest&) { DataManager::Instance().AlreadyBody(); },
         [](DamagedFilesTest&) { JsonManager::Instance().WriteBodyBuyItem(Body(1401)); }},
        {"OwnedSuits", "BodyJsonSave/TaoSave.json", Format::JsonList, false,
         [](DamagedFilesTest&) { DataManager::Instance().AlreadyTao(); },
         [](DamagedFilesTest&) { JsonManager::Instance().WriteTaoJson(Suit(5)); }},
        {"LookSlot", "BodyJsonSave/BodySave1.json", Format::JsonList, false,
         [](DamagedFilesTest&) {
             BodyList look;
             JsonManager::Instance().ReadBodyItemJson(1, look);
         },
         [](DamagedFilesTest&) { JsonManager::Instance().WriteBodyItemJson(1, {Body(1401)}); }},
        {"RoomSlot", "BodyJsonSave/RoomSave1.json", Format::JsonList, false,
         [](DamagedFilesTest& test) {
             RoomList room;
             JsonManager::Instance().ReadRoomItemJson(1, room);
             test.Run(JsonManager::Instance().InitDefaultRoom());
         },
         [](DamagedFilesTest&) { JsonManager::Instance().WriteRoomItemJson(1, {RoomItem(3001)}); }},
        {"Preferences", engine::PlayerPrefs::FileName, Format::Database, false,
         [](DamagedFilesTest& test) {
             engine::PlayerPrefs::Open(test.DataPath(""));
             DataManager::Instance().Coin();
         },
         [](DamagedFilesTest&) { DataManager::Instance().SetCoin(30); }},
        {"Wardrobe", "total_dressup.txt", Format::Table, true,
         [](DamagedFilesTest& test) { test.Run(JsonManager::Instance().InitTotalDress()); }, nullptr},
        {"Room", "total_room.txt", Format::Table, true,
         [](DamagedFilesTest& test) { test.Run(JsonManager::Instance().InitTotalRoom()); }, nullptr},
        {"Palette", "total_color.txt", Format::Table, true,
         [](DamagedFilesTest&) { DataManager::Instance().ColorData(); }, nullptr},
        {"Language", "language_English.txt", Format::Table, true,
         [](DamagedFilesTest&) { app::TextManager::Instance()(100003); }, nullptr},
        {"Suits", "total_suit.txt", Format::JsonList, true,
         [](DamagedFilesTest& test) { test.Run(JsonManager::Instance().InitTotalSuit()); }, nullptr},
        {"DefaultRoom", "RoomSaveInit.json", Format::JsonList, true,
         [](DamagedFilesTest&) { JsonManager::Instance().DefualtRoom(); }, nullptr},
    };
    return rows;
}

// Tests run as root, whom file rights do not stop: while it lives, the test runs as nobody, with
// the folders open to everyone so that only the file's own rights stand in the way.
class AsNobody {
public:
    AsNobody(const std::vector<fs::path>& folders) : root_(::geteuid() == 0) {
        for (const auto& folder : folders) fs::permissions(folder, fs::perms::all);
        const bool dropped = !root_ || (::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0);
        EXPECT_TRUE(dropped);
    }
    ~AsNobody() {
        const bool back = !root_ || (::seteuid(0) == 0 && ::setegid(0) == 0);
        EXPECT_TRUE(back);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool root_;
};

TEST_P(DamagedFilesTest, IsReadWithoutACrashAndNeverWrittenOver) {
    const auto& [index, harm] = GetParam();
    const FileRow& row = Rows()[index];
    RegisterWardrobeTemplates();
    const fs::path target = row.resource ? ResourcePath(row.path) : DataPath(row.path);
    fs::create_directories(target.parent_path());
    const std::string valid = Valid(row);
    const fs::path outside = testsupport::MakeTempFolder("dresscat-outside") / "file";
    // What the player had, which must still be in the data folder after the read and the next save.
    std::string kept;
    switch (harm.placement) {
        case Placement::Text:
            kept = testsupport::Damaged(harm.damage, valid, row.format == Format::Table);
            std::ofstream(target, std::ios::binary) << kept;
            break;
        case Placement::Folder:
            fs::create_directories(target);
            kept = "the player's";
            std::ofstream(target / "inside") << kept;
            break;
        case Placement::Oversized:
            kept = "[" + std::string(9 * 1024 * 1024, ' ') + "]";
            std::ofstream(target, std::ios::binary) << kept;
            break;
        case Placement::LinkOut:
            std::ofstream(outside, std::ios::binary) << valid;
            fs::create_symlink(outside, target);
            break;
        case Placement::NoRights:
            kept = valid;
            std::ofstream(target, std::ios::binary) << kept;
            fs::permissions(target, fs::perms::none);
            break;
    }

    testsupport::LogCapture log;
    {
        std::optional<AsNobody> nobody;
        if (harm.placement == Placement::NoRights)
            nobody.emplace(std::vector<fs::path>{DataPath(""), target.parent_path(), ResourcePath("")});
        row.read(*this);
        if (row.write) row.write(*this);
    }
    const std::string label = fs::path(row.path).stem().string();
    const bool told = harm.placement != Placement::Text || Detectable(row, harm.damage);
    EXPECT_TRUE(!told || log.Contains(label)) << "no message names " << label;
    EXPECT_TRUE(harm.placement != Placement::LinkOut || ReadFile(outside) == valid) << "written through a link";
    if (row.resource) {
        EXPECT_EQ(ReadFile(fs::path(DRESSCAT_SOURCE_DIR) / "Resources" / row.path), valid);
    } else if (!kept.empty()) {
        EXPECT_TRUE(KeptInDataFolder(kept)) << "the next save wrote over what was there";
    }
    std::error_code ec;
    fs::remove_all(outside.parent_path(), ec);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::size_t, Harm>>& info) {
    static const char* placements[] = {"", "FolderInPlace", "Oversized", "LinkOut", "NoRights"};
    const Harm harm = std::get<1>(info.param);
    return std::string(DamagedFilesTest::Rows()[std::get<0>(info.param)].name) + "_" +
           (harm.placement == Placement::Text ? testsupport::DamageName(harm.damage)
                                              : placements[static_cast<int>(harm.placement)]);
}

// What can stand in a file's place. A folder or a link in a resource folder only hides that
// resource: the game's own one is read instead.
std::vector<Placement> PlacementsOf(const FileRow& row) {
    if (row.resource) return {Placement::Oversized};
    if (row.format == Format::Database) return {Placement::Folder, Placement::NoRights};
    return {Placement::Folder, Placement::Oversized, Placement::LinkOut, Placement::NoRights};
}

// Every file with every harm that applies to it: the database is a file of pages, not of text.
std::vector<std::tuple<std::size_t, Harm>> Cases() {
    std::vector<std::tuple<std::size_t, Harm>> cases;
    for (std::size_t row = 0; row < DamagedFilesTest::Rows().size(); ++row) {
        const bool database = DamagedFilesTest::Rows()[row].format == Format::Database;
        for (Damage damage : testsupport::kDamages) {
            const bool text = damage == Damage::Truncated || damage == Damage::Garbage || damage == Damage::Empty;
            if (!database || text) cases.emplace_back(row, Harm{Placement::Text, damage});
        }
        for (Placement placement : PlacementsOf(DamagedFilesTest::Rows()[row])) cases.emplace_back(row, Harm{placement});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFilesTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
