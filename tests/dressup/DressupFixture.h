#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/SingletonScopes.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/io/Templates.h"
#include "root/Scenes.h"
#include "support/TempFolder.h"

namespace dressuptest {

// A fresh app, data folder and preference store per test, with resources from a throw-away
// folder searched before the game's own tables. Every singleton starts empty; the game's scenes,
// templates and hooks are registered as at boot.
class DressupFixture : public ::testing::Test {
protected:
    DressupFixture() : savedRoots_(engine::Resources::Roots()) {
        dataFolder_ = testsupport::MakeTempFolder("dresscat-data");
        resourceFolder_ = testsupport::MakeTempFolder("dresscat-res");
        engine::DataFolder::SetPath(dataFolder_);
        engine::PlayerPrefs::Open(dataFolder_);
        engine::Resources::SetRoots({resourceFolder_, std::filesystem::path(DRESSCAT_SOURCE_DIR) / "Resources"});
        engine::Resources::Install(app);
        engine::Resources::SetLoadInBackground(false);
        ResetSingletons();
        app::RegisterScenes();
    }
    ~DressupFixture() override {
        ResetSingletons();
        engine::Templates::Clear();
        engine::PlayerPrefs::Close();
        engine::DataFolder::ResetToDefault();
        engine::Resources::SetRoots(savedRoots_);
        engine::Resources::SetLoadInBackground(true);
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        std::filesystem::remove_all(resourceFolder_, ec);
    }

    static void ResetSingletons() { engine::SingletonScopes::DropAll(); }

    // Writes a resource that hides the game's own one of the same path.
    void PutResource(const std::string& relative, const std::string& content) const {
        const auto file = resourceFolder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Where a resource written with PutResource goes.
    std::filesystem::path ResourcePath(const std::string& relative) const { return resourceFolder_ / relative; }
    std::filesystem::path DataPath(const std::string& relative) const { return dataFolder_ / relative; }
    std::string ReadData(const std::string& relative) const {
        std::ifstream in(DataPath(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteData(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(DataPath(relative).parent_path());
        std::ofstream(DataPath(relative), std::ios::binary) << content;
    }
    void Step(int frames = 1) { app.RunFrames(frames, 1.0f / 60.0f); }

    // Runs a routine on a host object, stepping frames until it ends (at most `frames`).
    void Run(engine::Routine routine, int frames = 120) {
        if (!host_) host_ = engine::Node::Create("RoutineHost")->AddComponent<engine::Component>();
        engine::Coroutine running = host_->StartCoroutine(std::move(routine));
        for (int i = 0; i < frames && running.IsRunning(); ++i) Step();
        EXPECT_FALSE(running.IsRunning()) << "the routine did not finish";
    }

    engine::App app;

private:
    engine::Ref<engine::Component> host_;
    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path dataFolder_;
    std::filesystem::path resourceFolder_;
};

}  // namespace dressuptest
