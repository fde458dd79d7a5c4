/*
 * Runs the automation driver on an app without a window, so that a test can send request lines and
 * get the parsed answers back. The constructor points the data folder at a temporary one before it
 * installs the driver and then the graphics, and the destructor undoes those global settings.
 * Derived fixtures load a scene first; Send then feeds a batch through the driver, whose callback
 * fills the shared answers list.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/AutomationDriver.h"
#include "platform/core/App.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/sdk/EventLog.h"
#include "platform/world/Graphics.h"
#include "support/TempFolder.h"

namespace automationtest {

// A headless app with the driver installed before the graphics (as the program does), a fresh
// data folder, and the answers collected as JSON.
class AutomationFixture : public ::testing::Test {
protected:
    AutomationFixture() : driver([this](const std::string& line) { answers.push_back(nlohmann::json::parse(line)); }) {
        folder = testsupport::MakeTempFolder("dresscat-auto");
        engine::DataFolder::SetPath(folder);
        engine::EventLog::Reset();
        driver.Install(app);
        engine::GraphicsOptions graphics;
        graphics.audio = false;
        EXPECT_TRUE(engine::Graphics::Install(app, graphics));
    }
    ~AutomationFixture() override {
        engine::WallClock::Set(nullptr);
        // The preferences are closed while their folder still exists and before the data path
        // changes.
        engine::PlayerPrefs::Close();
        engine::EventLog::Reset();
        engine::DataFolder::ResetToDefault();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(folder, ec);
    }

    void LoadScene(const std::string& name, engine::SceneManager::Builder builder) {
        engine::SceneManager::Register(name, std::move(builder));
        engine::SceneManager::LoadScene(name);
        // This frame carries out the load, so the builder's nodes exist on return.
        app.Step(1.0f / 60);
    }

    // Sends the requests in order, as a script on standard input would, and returns their answers.
    std::vector<nlohmann::json> Send(const std::vector<std::string>& requests) {
        answers.clear();
        std::string text;
        for (const auto& r : requests) text += r + "\n";
        std::istringstream in(text);
        driver.RunHeadless(app, in);
        return answers;
    }
    nlohmann::json SendOne(const std::string& request) {
        // A request that gets no answer yields a null JSON value, not an access to an empty list.
        const auto all = Send({request});
        return all.empty() ? nlohmann::json() : all.back();
    }

    // The driver is declared last and so destroyed first, while the app and the answers its
    // callback writes to still exist.
    std::filesystem::path folder;
    engine::App app;
    std::vector<nlohmann::json> answers;
    engine::AutomationDriver driver;
};

}  // namespace automationtest
