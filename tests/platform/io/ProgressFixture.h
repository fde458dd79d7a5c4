/*
 * Gives the progress tests a temporary root folder and the means to fill, read and compare data
 * folders below it. MakeProgress writes a small but complete progress, and Contents reads a folder
 * back as a map from relative path to bytes, with the preferences as rows. TrueManifest and
 * WriteRaw build archives by hand through libarchive, so a test can make a manifest and its
 * members disagree. MakeProgress and Contents both open and close the shared PlayerPrefs session,
 * so a session opened by a test does not survive a call to them.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/DataFolderLock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/ProgressManifest.h"
#include "platform/io/Sha256.h"
#include "support/TempFolder.h"

namespace iotest {

// Data folders made and read back by the progress tests.
class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture() : work(testsupport::MakeTempFolder("dresscat-progress")) {}
    // A test that stops at a failed ASSERT may leave the preferences open, so they are closed
    // before their folder goes. The error_code form keeps a failed removal from throwing out of a
    // destructor.
    ~ProgressFixture() override {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    }

    // Names a path and creates nothing, so a test can also use it for a folder that does not exist
    // yet.
    std::filesystem::path Folder(const std::string& name) const { return work / name; }

    // Creates missing parent folders and replaces earlier content. Binary mode keeps the bytes as
    // given.
    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A folder as a player leaves it: preferences, saves, a look picture, the event log.
    static void MakeProgress(const std::filesystem::path& folder, int coins) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(engine::PlayerPrefs::Open(folder));
        // Integer division: 120 coins give 12 diamonds, 5 give none. The count also goes into a
        // save and the picture, so folders made with different counts differ in several files.
        engine::PlayerPrefs::SetInt("Diamond", coins / 10);
        engine::PlayerPrefs::SetString("Coin", "coins:" + std::to_string(coins));
        Put(folder / "BodyJsonSave/BodyItemSave.json", "[{\"dressupID\":" + std::to_string(coins) + "}]");
        Put(folder / "BodyJsonSave/RoomSave1.json", "[]");
        // The length 11 keeps the two NUL bytes inside the literal. With them and the line ending
        // bytes, the picture shows whether binary data survives unchanged.
        Put(folder / "BodyPng/BodyPng1.jpg", std::string("\x89PNG\r\n\x1a\n\0\0\x01", 11) + std::to_string(coins));
        Put(folder / "events.jsonl", "{}\n");
        engine::PlayerPrefs::Close();
    }

    // Every file under `folder` with its bytes, the preference database as its rows.
    static std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
        std::map<std::string, std::string> out;
        std::error_code ec;
        // With the error_code form, a missing folder gives an empty map instead of an exception.
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const auto name = it->path().lexically_relative(folder).generic_string();
            // The prefix also covers the database's log and its damaged copies. Their bytes may
            // differ while the stored values agree, so the values are compared below. The match is
            // on the relative path, so it applies at the top of the folder.
            if (name.starts_with(engine::PlayerPrefs::FileName) || name == engine::DataFolderLock::kFileName) continue;
            out[name] = Slurp(it->path());
        }
        if (std::filesystem::exists(folder / engine::PlayerPrefs::FileName)) {
            // EXPECT, because GoogleTest's ASSERT macros need a function that returns void.
            EXPECT_TRUE(engine::PlayerPrefs::Open(folder));
            out["prefs:Coin"] = engine::PlayerPrefs::GetString("Coin");
            out["prefs:Diamond"] = std::to_string(engine::PlayerPrefs::GetInt("Diamond"));
            engine::PlayerPrefs::Close();
        }
        return out;
    }

    // One member of a hand-made archive.
    struct RawMember {
        // The defaults describe a plain file, so most members need just a path and bytes.
        RawMember(std::string p, std::string b, unsigned t = AE_IFREG, std::string l = {}, bool h = false)
            : path(std::move(p)), bytes(std::move(b)), type(t), link(std::move(l)), hard(h) {}
        std::string path;
        std::string bytes;
        unsigned type;
        std::string link;  // for links
        // Tells the two kinds of link apart, as both keep their target in link.
        bool hard;
    };

    // A manifest that describes `members` truly.
    static engine::ProgressManifest TrueManifest(const std::vector<RawMember>& members) {
        // Links and folders are left out; format keeps its default value. A test bends the result
        // afterwards to make it untrue.
        engine::ProgressManifest manifest;
        manifest.version = "1.0.0";
        manifest.created = "2026-03-01T08:00:00Z";
        for (const auto& m : members)
            if (m.type == AE_IFREG && m.link.empty())
                manifest.members.push_back({m.path, m.bytes.size(), engine::Sha256::Of(m.bytes)});
        return manifest;
    }

    // Writes a gzip-compressed tar: the manifest text first, then the members as given.
    static void WriteRaw(const std::filesystem::path& file, const std::string& manifest,
                         const std::vector<RawMember>& members) {
        archive* a = archive_write_new();
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
        ASSERT_EQ(archive_write_open_filename(a, file.c_str()), ARCHIVE_OK);
        // The manifest goes in as an ordinary first member, and its text is not checked, so it may
        // be malformed.
        std::vector<RawMember> all{{engine::ProgressManifest::kMemberName, manifest}};
        all.insert(all.end(), members.begin(), members.end());
        for (const auto& m : all) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, m.path.c_str());
            archive_entry_set_filetype(entry, m.type);
            archive_entry_set_perm(entry, 0644);
            if (m.hard) archive_entry_set_hardlink(entry, m.link.c_str());
            else if (!m.link.empty()) archive_entry_set_symlink(entry, m.link.c_str());
            // The tar header comes before the data, so the size has to be known here. Links and
            // folders carry no data and get 0.
            archive_entry_set_size(entry, m.type == AE_IFREG && m.link.empty() ? static_cast<la_int64_t>(m.bytes.size()) : 0);
            archive_write_header(a, entry);
            if (!m.bytes.empty() && m.type == AE_IFREG && m.link.empty()) archive_write_data(a, m.bytes.data(), m.bytes.size());
            archive_entry_free(entry);
        }
        // Closing writes the end of the tar and of the gzip stream, so the file is complete from
        // here on.
        archive_write_close(a);
        archive_write_free(a);
    }

    std::filesystem::path work;
};

}  // namespace iotest
