/*
 * Reads and writes the player's saves as JSON files in one folder, and fills the catalogues and
 * small items of the dress-up scene from bundled tables. Save reads go through ReadSaveText and
 * ParseSave, which put an unreadable file aside; record lists are written through WriteSave, which
 * refuses a file that could not be moved. InitTotalDress and InitTotalRoom must finish before
 * InitAlreadyTao, which looks up its items in their catalogues. InitDefaultRoom belongs before
 * InitTotalSuit, which may fall back to room slot 1.
 */
#include "dressup/data/JsonManager.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <unordered_set>

#include "app/loading/TextManager.h"
#include "dressup/data/Archive.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/data/RecordsJson.h"
#include "dressup/room/BGCtr.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/room/CurrentRoom.h"
#include "dressup/room/RoomFileCheck.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/device/DeviceTools.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/io/TableText.h"
#include "platform/io/TextRequest.h"
#include "services/MonoHelper.h"

namespace dressup {
namespace {

constexpr const char* kFolder = "BodyJsonSave";

std::string SavePath(const std::string& file) { return std::string(kFolder) + "/" + file; }
// Look 2 is "BodyJsonSave/BodySave2.json"; Files::Resolve turns this relative name into the real
// path.
std::string LookFile(int n) { return SavePath("BodySave" + std::to_string(n) + ".json"); }
std::string RoomFile(int n) { return SavePath("RoomSave" + std::to_string(n) + ".json"); }

// Text number of the message that tells the player a save file was kept as it was.
constexpr int kUnreadableSaveText = 100090;

// Save files that could be neither read nor moved aside: nothing writes over them in this run.
std::set<std::filesystem::path>& Untouchable() {
    // Lives until the process ends, so a mark outlasts scene changes and the dress-up singletons.
    static std::set<std::filesystem::path> files;
    return files;
}

// Moves an unreadable save file out of the way under a new name, so a later write cannot
// replace the player's data before anyone could look at it. When it cannot be moved, it is
// marked so that no write replaces it.
void KeepAside(const std::string& file, const std::string& why) {
    const auto path = engine::Files::Resolve(file);
    if (!path) return;
    engine::DeviceTools::ShowToast(app::TextManager::Instance()(kUnreadableSaveText), 1);
    std::error_code ec;
    // Tries "BodySave1.json.unreadable" first, then "BodySave1.json.unreadable2" and so on up to
    // 999, so earlier files put aside are kept.
    for (int n = 1; n < 1000; ++n) {
        auto aside = *path;
        aside += ".unreadable" + (n == 1 ? std::string() : std::to_string(n));
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        // The test matters because rename can replace an existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(*path, aside, ec);
        if (!ec) {
            spdlog::error("save file {} cannot be read ({}); it was moved to {}", file, why, aside.filename().string());
            return;
        }
        // A failed rename is not retried under another number; ec keeps the reason for the log
        // line below.
        break;
    }
    // With all 999 names taken no rename was tried, so ec is clear and the message carries no
    // reason.
    spdlog::error("save file {} cannot be read ({}) nor moved aside{}; it will not be written this run", file, why,
                  ec ? ": " + ec.message() : std::string());
    Untouchable().insert(*path);
}

// On failure the list is empty and the file has been put aside, so the caller can go on as if
// nothing were saved and a later write starts a fresh file.
template <class T>
bool ParseSave(const std::string& file, std::string_view text, std::vector<std::shared_ptr<T>>& out) {
    if (engine::Json::Read(text, out)) return true;
    out.clear();
    KeepAside(file, "it is not a list of records");
    return false;
}

template <class T>
void WriteSave(const std::string& file, const std::vector<std::shared_ptr<T>>& list) {
    // Resolved by the same call as in KeepAside, so the path matches the one marked there.
    const auto path = engine::Files::Resolve(file);
    if (path && Untouchable().contains(*path)) {
        spdlog::error("save file {} was not written: it could not be read and is kept as it is", file);
        return;
    }
    // When the folder cannot be created, the write is not attempted; both failures end in the same
    // log line.
    if (!engine::Files::CreateFolder(kFolder) || !engine::Files::WriteAllText(file, engine::Json::Write(list)))
        spdlog::error("save file {} could not be written", file);
}

// The whole text of a save file; null both when it is missing and when it cannot be read, but
// only a missing one counts as nothing saved: any other failure keeps the file aside.
std::optional<std::string> ReadSaveText(const std::string& file, bool& missing) {
    engine::FileRead read = engine::Files::Read(file);
    missing = read.status == engine::ReadStatus::Missing;
    if (read.status == engine::ReadStatus::Ok) return std::move(read.text);
    if (!missing) KeepAside(file, read.error);
    return std::nullopt;
}

// These two overloads let KeepFirstOfEachId serve items and suits alike.
int IdOf(const BodyJsonObject& item) { return item.dressupID; }
int IdOf(const TaoJsonObject& suit) { return suit.packageId; }

// An item or suit is owned once, however often the list names it.
template <class T>
void KeepFirstOfEachId(std::vector<std::shared_ptr<T>>& list) {
    std::unordered_set<int> seen;
    // insert reports false for an id already seen, so ids 5, 7, 5 become 5, 7 with the order kept.
    std::erase_if(list, [&](const std::shared_ptr<T>& record) { return !seen.insert(IdOf(*record)).second; });
}

// The two owned-things lists: a missing file is created empty, an empty one holds nothing.
template <class T>
bool ReadOwnedList(const std::string& file, std::vector<std::shared_ptr<T>>& out) {
    out.clear();
    // Without the folder nothing was ever saved; WriteSave creates it with the first record.
    if (!engine::Files::FolderExists(kFolder)) return false;
    bool missing = false;
    const auto text = ReadSaveText(file, missing);
    if (missing) {
        engine::Files::WriteAllText(file, "");
        return false;
    }
    // The empty text has to be caught before ParseSave, which would put a file that does not parse
    // aside and alarm the player. The file created above is empty in just this way.
    if (!text || text->empty() || !ParseSave(file, *text, out)) return false;
    KeepFirstOfEachId(out);
    return true;
}

// Unlike the owned lists, a missing slot is not created, so InitDefaultRoom can still tell that it
// was never saved. Repeated ids are kept.
template <class T>
bool ReadSlot(const std::string& file, std::vector<std::shared_ptr<T>>& out) {
    out.clear();
    bool missing = false;
    const auto text = ReadSaveText(file, missing);
    return text && ParseSave(file, *text, out);
}

}  // namespace

JsonManager& JsonManager::Instance() {
    static JsonManager instance;
    return instance;
}

std::string JsonManager::JsonSavePath() { return (engine::DataFolder::Path() / kFolder).string(); }

void JsonManager::WriteBodyBuyItem(std::shared_ptr<BodyJsonObject> item) {
    // AlreadyBody loads the file on first use, so the rewrite below holds the earlier purchases as
    // well as the new one. A repeated id is not checked here; it is dropped at the next read.
    auto& owned = DataManager::Instance().AlreadyBody();
    owned.push_back(std::move(item));
    WriteSave(SavePath("BodyItemSave.json"), owned);
}

bool JsonManager::ReadBodyBuyItem(BodyList& out) { return ReadOwnedList(SavePath("BodyItemSave.json"), out); }

void JsonManager::WriteTaoJson(std::shared_ptr<TaoJsonObject> suit) {
    auto& owned = DataManager::Instance().AlreadyTao();
    owned.push_back(std::move(suit));
    WriteSave(SavePath("TaoSave.json"), owned);
}

bool JsonManager::ReadTaoJson(TaoList& out) { return ReadOwnedList(SavePath("TaoSave.json"), out); }

void JsonManager::WriteBodyItemJson(int n, const BodyList& look) {
    WriteSave(LookFile(n), look);
    // Sent after the write, so a listener can read the slot's file straight away.
    EventManager::Instance().OnClickSaveEvent(n);
}

// Saves the look now on the doll. Without a PlayerManager in the scene the slot's file stays as it
// was and no event is sent.
void JsonManager::WriteBodyItemJson(int n) {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr) {
        spdlog::error("look slot {} not saved: no doll manager in the scene", n);
        return;
    }
    WriteBodyItemJson(n, manager->BodyCurrentSaveJson());
}

void JsonManager::WriteRoomItemJson(int n) {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr) {
        spdlog::error("room slot {} not saved: no doll manager in the scene", n);
        return;
    }
    WriteRoomItemJson(n, manager->RoomCurrentSaveJson());
}

// False means that there is nothing to show: no folder, no file, or unreadable text. The list is
// emptied in each of these cases.
bool JsonManager::ReadBodyItemJson(int n, BodyList& out) {
    out.clear();
    if (!engine::Files::FolderExists(kFolder)) {
        engine::Files::CreateFolder(kFolder);
        return false;
    }
    return ReadSlot(LookFile(n), out);
}

void JsonManager::WriteRoomItemJson(int n, const RoomList& room) {
    WriteSave(RoomFile(n), room);
    EventManager::Instance().OnClickSaveRoomEvent(n);
}

bool JsonManager::ReadRoomItemJson(int n, RoomList& out) {
    out.clear();
    if (!engine::Files::FolderExists(kFolder)) return false;
    return ReadSlot(RoomFile(n), out);
}

// Comes from a bundled resource, so a failure is only logged; nothing is put aside as it would be
// for a player's file.
RoomList JsonManager::DefualtRoom() {
    RoomList room;
    const auto text = engine::Resources::LoadText("RoomSaveInit");
    if (!text || !engine::Json::Read(*text, room)) spdlog::error("the default room \"RoomSaveInit\" cannot be read");
    return room;
}

// Writes slot 1 without SaveRoomJsonEvent, unlike WriteRoomItemJson.
void JsonManager::WriteDefualtRoom(const RoomList& room) { WriteSave(RoomFile(1), room); }

engine::Routine JsonManager::InitDefaultRoom() {
    // Only a slot that is not there at all gets the default room; an unreadable one is the player's.
    if (!engine::Files::Exists(RoomFile(1))) WriteDefualtRoom(DefualtRoom());
    // Nothing here waits; co_return is what makes the function a coroutine, so it can be run in
    // sequence with the other Init routines.
    co_return;
}

namespace {

// Loads a table text asset on a later frame and reads its rows as records.
template <class T>
engine::Routine LoadTable(const char* name, std::vector<T>& rows) {
    // rows is a reference held across the wait, so it must outlive this routine; the callers keep
    // it in their own coroutine frame while they await.
    auto request = engine::Resources::LoadTextAsync(name);
    auto loaded = [request] { return request->IsDone(); };
    co_await engine::WaitUntil{loaded};
    const auto& text = request->Text();
    if (!text) {
        // The caller goes on with no rows and ends up with an empty catalogue.
        spdlog::error("the table \"{}\" is missing", name);
        co_return;
    }
    engine::TableText::Read(*text, rows, name);
}

}  // namespace

engine::Routine JsonManager::InitTotalDress() {
    ItemFactory::Instance().Reset();
    std::vector<BodyJsonObject> rows;
    co_await LoadTable("total_dressup", rows);
    auto& catalogue = DataManager::Instance().BodyJson();
    // Moving a row leaves its numeric dressupID intact, so the evaluation order of the two
    // arguments does not matter.
    for (auto& row : rows) catalogue.Set(row.dressupID, std::make_shared<BodyJsonObject>(std::move(row)));
    for (const auto& [id, item] : catalogue) ItemFactory::Instance().CreateSmallItem(item, false);
    // Brings the reward items back on later starts. It has to follow the filling of the catalogue,
    // where it looks up its ids.
    UnLockGood();
}

// Runs from Archive::SetIsGood at the moment the flag is set, and from InitTotalDress on each load
// after that.
void JsonManager::UnLockGood() {
    if (!Archive::GetIsGood()) return;
    // Both ends are included, which makes 18 ids; one that the catalogue lacks is skipped
    // silently.
    for (int id = 2213; id <= 2230; ++id) {
        if (auto item = DataManager::Instance().BodyJson().Get(id)) ItemFactory::Instance().CreateSmallItem(item, true);
    }
}

// Room counterpart of InitTotalDress, but it neither resets the factory nor unlocks rewards.
engine::Routine JsonManager::InitTotalRoom() {
    std::vector<RoomJsonObject> rows;
    co_await LoadTable("total_room", rows);
    auto& catalogue = DataManager::Instance().RoomJson();
    for (auto& row : rows) catalogue.Set(row.dressupId, std::make_shared<RoomJsonObject>(std::move(row)));
    for (const auto& [id, item] : catalogue) ItemFactory::Instance().CreateSmallItem(item, false);
}

engine::Routine JsonManager::InitAlreadyTao() {
    auto& data = DataManager::Instance();
    // The first call to AlreadyTao reads "TaoSave.json"; with no owned suits the loop does
    // nothing.
    for (const auto& suit : data.AlreadyTao()) {
        for (const int id : suit->group.itemId) {
            // A dressType of 1 sends the suit's ids to the room catalogue, any other value to the
            // wardrobe one. An id that is not found is logged and the rest of the suit still goes
            // through.
            if (suit->dressType == 1) {
                if (auto room = data.RoomJson().Get(id))
                    ItemFactory::Instance().CreateSmallItem(room, true);
                else
                    spdlog::warn("owned suit {} lists room item {} that the catalogue lacks", suit->packageId, id);
            } else {
                if (auto body = data.BodyJson().Get(id))
                    ItemFactory::Instance().CreateSmallItem(body, true);
                else
                    spdlog::warn("owned suit {} lists item {} that the catalogue lacks", suit->packageId, id);
            }
        }
    }
    co_return;
}

namespace {

// Clears the live room, waits a frame for the destroyed items to go, then places the saved room.
engine::Routine ShowSavedRoom(RoomList room) {
    // The room list was taken by value, so the coroutine owns it across the frame wait, when the
    // caller's list may be gone.
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager == nullptr) co_return;
    ClearRoom::ClearRoomFunction(manager->RoomTransform.Get());
    co_await engine::NextFrame{};
    // Applied before the saved records, so that they are placed on top of the default state.
    if (BGCtr::_instance) BGCtr::_instance->SetRoomDefault();
    // Fetched again because the scene may have been left during the waited frame.
    manager = PlayerManager::Instance.Get();
    if (manager == nullptr) co_return;
    for (const auto& record : room) manager->RoomChangeImage(record);
    // Comes last, once the saved records are placed; earlier it would meet a cleared or
    // half-filled room.
    if (CurrentRoom::instance) CurrentRoom::instance->StartKeeping();
}

}  // namespace

engine::Routine JsonManager::InitTotalSuit() {
    TaoList suits;
    const auto text = engine::Resources::LoadText("total_suit");
    // A failure here is only logged, and the room below is still restored.
    if (!text || !engine::Json::Read(*text, suits)) spdlog::error("the suit table \"total_suit\" cannot be read");
    for (const auto& suit : suits) ItemFactory::Instance().CreateSmallItem(suit);
    // The room as the player left it, else slot 1.
    std::optional<RoomList> room = CurrentRoom::Read();
    if (!room) {
        room.emplace();
        // The result can be ignored: on failure the list is empty, and ShowSavedRoom then leaves a
        // cleared room.
        Instance().ReadRoomItemJson(1, *room);
    }
    // Started on MonoHelper instead of awaited, so this routine finishes at once while the records
    // are placed at least a frame later.
    services::MonoHelper::Instance()->StartCoroutine(ShowSavedRoom(CheckedRoom(*room)));
    co_return;
}

}  // namespace dressup
