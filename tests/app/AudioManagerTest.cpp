#include "app/StartSceneFixture.h"
#include "app/views/AudioManager.h"

namespace apptest {
namespace {

class AudioManagerTest : public StartSceneFixture {
protected:
    static app::AudioManager& Audio() { return *app::AudioManager::instance; }
    static bool ShowsClose() {
        return Audio().GetComponent<engine::Image>()->GetSprite() == Audio().Close && Audio().Close != nullptr;
    }
};

TEST_F(AudioManagerTest, AFreshInstallPlaysMusicAndShowsOpen) {
    Open();
    EXPECT_TRUE(Audio().isOpenAudio);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Audio"));
    EXPECT_EQ(Audio().GetComponent<engine::Image>()->GetSprite(), Audio().Open);
}

TEST_F(AudioManagerTest, MusicSwitchedOffStaysOffAfterARestartAndShowsClose) {
    Open();
    Click("AudioButton");
    EXPECT_FALSE(Audio().isOpenAudio);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", -1), 1);
    EXPECT_TRUE(ShowsClose());

    Restart();
    EXPECT_FALSE(Audio().isOpenAudio);
    EXPECT_TRUE(ShowsClose());
    EXPECT_FALSE(Audio().MainAudio->IsPlaying());

    Click("AudioButton");
    EXPECT_TRUE(Audio().isOpenAudio);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", -1), 0);
    EXPECT_EQ(Audio().GetComponent<engine::Image>()->GetSprite(), Audio().Open);
}

}  // namespace
}  // namespace apptest
