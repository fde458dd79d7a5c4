/*
 * Test fixture that points the process-wide data folder at a temporary directory for the length of
 * one test, with helpers that write, read and list files there byte for byte.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace iotest {

// A fresh, empty data folder per test, removed afterwards; the store is closed around it.
class TempDataFolder : public ::testing::Test {
protected:
    TempDataFolder() {
        folder = testsupport::MakeTempFolder("dresscat-io");
        engine::DataFolder::SetPath(folder);
    }
    ~TempDataFolder() override {
        // Closing comes first, while the temporary folder exists and is still the data folder, so
        // nothing the store does on closing can land in the default one.
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        // A missing file reads as an empty string, just like an empty one.
        text << in.rdbuf();
        return text.str();
    }
    static void Spit(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Names of the entries directly in `dir`, sorted.
    static std::vector<std::string> Entries(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
};

}  // namespace iotest
