/*
 * Gives each test its own data folder and clears the static state of the log, analytics and
 * attribution. Both resets run while the path points at the temporary folder.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/io/DataFolder.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/EventLog.h"
#include "support/TempFolder.h"

namespace sdktest {

// A fresh data folder per test with the stand-ins reset around it.
class SdkTempFolder : public ::testing::Test {
protected:
    SdkTempFolder() {
        folder = testsupport::MakeTempFolder("dresscat-sdk");
        engine::DataFolder::SetPath(folder);
        ResetStandIns();
    }
    ~SdkTempFolder() override {
        ResetStandIns();
        engine::DataFolder::ResetToDefault();
        // With an error code, remove_all reports a file system failure here instead of throwing
        // out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static void ResetStandIns() {
        engine::EventLog::Reset();
        engine::Analytics::Reset();
        engine::Attribution::Reset();
    }

    std::filesystem::path folder;
};

}  // namespace sdktest
