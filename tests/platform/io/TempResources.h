/*
 * Test fixture that swaps the process-wide resource roots for one temporary directory, lets tests
 * put files into it, and restores the earlier roots afterwards.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Resources.h"
#include "support/TempFolder.h"

namespace iotest {

// A throw-away resource folder searched instead of the real ones.
class TempResources : public ::testing::Test {
protected:
    // The old roots are copied before the body replaces them; the destructor needs them to undo
    // the change.
    TempResources() : saved_(engine::Resources::Roots()) {
        root = testsupport::MakeTempFolder("dresscat-res");
        engine::Resources::SetRoots({root});
    }
    ~TempResources() override {
        engine::Resources::SetRoots(saved_);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Put(const std::string& relative, const std::string& content) const {
        const auto file = root / relative;
        // An output stream does not create missing directories, so nested paths need this first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path root;

private:
    std::vector<std::filesystem::path> saved_;
};

}  // namespace iotest
