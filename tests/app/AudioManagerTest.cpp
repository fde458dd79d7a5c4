/*
 * Checks the music switch of the start scene: the stored setting, the icon, the music and the
 * click sounds. The first fixture covers the setting and the icon, and the second turns audio on
 * and looks into the mixer's channels. In the preferences "Audio" is 1 for off and 0 for on, and a
 * missing key counts as on.
 */
#include "app/StartSceneFixture.h"
#include "app/views/AudioManager.h"

#include <SDL_mixer.h>

#include "platform/world/Audio.h"

namespace apptest {
namespace {

class AudioManagerTest : public StartSceneFixture {
protected:
    static app::AudioManager& Audio() { return *app::AudioManager::instance; }
    static bool ShowsClose() {
        // Close must be set as well, since two null sprites would compare equal.
        return Audio().GetComponent<engine::Image>()->GetSprite() == Audio().Close && Audio().Close != nullptr;
    }
};

TEST_F(AudioManagerTest, AFreshInstallPlaysMusicAndShowsOpen) {
    Open();
    EXPECT_TRUE(Audio().isOpenAudio);
    // Opening the scene must not store the default.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Audio"));
    EXPECT_EQ(Audio().GetComponent<engine::Image>()->GetSprite(), Audio().Open);
}

TEST_F(AudioManagerTest, MusicSwitchedOffStaysOffAfterARestartAndShowsClose) {
    Open();
    Click("AudioButton");
    EXPECT_FALSE(Audio().isOpenAudio);
    // The fallback of -1 is neither setting, so a key that was not written fails the check.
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

// On a real mixer: the music plays from the start, every button clicks over it, the switch stops
// and restarts the music, and clicks are silent while music is off.
class AudibleStartTest : public AudioManagerTest {
protected:
    AudibleStartTest() { withAudio = true; }
    // Some channel has played the click since the mixer opened.
    static bool Clicked() {
        // Mix_AllocateChannels(-1) only returns the channel count. Mix_GetChunk gives the chunk a
        // channel played last, even after it has finished, so a short click is still found.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_GetChunk(channel) == Audio().ClickClip->Chunk()) return true;
        return false;
    }
};

TEST_F(AudibleStartTest, MusicPlaysAndEveryButtonClicksOverIt) {
    Open();
    ASSERT_TRUE(engine::Audio::IsOpen());
    ASSERT_TRUE(Audio().MainAudio->clip);
    EXPECT_TRUE(Audio().MainAudio->IsPlaying());
    EXPECT_FALSE(Clicked());
    Click("dressUpBtn");
    EXPECT_TRUE(Clicked());
    EXPECT_TRUE(Audio().MainAudio->IsPlaying());
}

TEST_F(AudibleStartTest, TheSwitchStopsAndRestartsTheMusicAndSilencesClicks) {
    // The setting is stored before the scene opens, so the manager starts with music off.
    engine::PlayerPrefs::Open(DataFolder());
    engine::PlayerPrefs::SetInt("Audio", 1);
    Open();
    EXPECT_FALSE(Audio().MainAudio->IsPlaying());
    Click("AudioButton");
    EXPECT_TRUE(Audio().MainAudio->IsPlaying()) << "at once, in the frame of the click";
    // The silent click is checked first, because a click that has played stays visible in its
    // channel.
    EXPECT_FALSE(Clicked()) << "clicked while music was off";
    Click("AudioButton");
    EXPECT_TRUE(Clicked()) << "the switch clicks while music is on";
    EXPECT_FALSE(Audio().MainAudio->IsPlaying());
}

}  // namespace
}  // namespace apptest
