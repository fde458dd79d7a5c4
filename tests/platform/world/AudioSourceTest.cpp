// Audio sources on the mixer's dummy device: music keeps its channel whatever the effects do,
// mute never restarts a sound, and without a device sounds "play" silently for their length.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/io/Resources.h"
#include "platform/world/Audio.h"
#include "platform/world/AudioClip.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Graphics.h"
#include "platform/world/SoundFile.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Returns void because ASSERT_TRUE needs that. The sample count is cut to a whole number: 0.25 s
// at 22050 is 5512.5, so 5512 are written and the sound is a hair shorter than asked.
void WriteTone(const std::filesystem::path& file, double seconds, double hz) {
    DecodedSound tone{22050, 1, {}};
    for (int i = 0; i < static_cast<int>(seconds * tone.rate); ++i)
        tone.samples.push_back(static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hz * i / tone.rate)));
    ASSERT_TRUE(SoundFile::WriteWav(tone, file));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Called first by each fixture test rather than from a constructor, because the tests choose
    // whether there is audio and fatal assertions can't be used in a constructor.
    void Install(bool audio) {
        // Has to be set before audio opens. The 0 keeps a driver already chosen in the
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder = testsupport::MakeTempFolder("dresscat-audio");
        std::filesystem::create_directories(folder / "Sound");
        WriteTone(folder / "Sound" / "tune.wav", 2.0, 440);
        WriteTone(folder / "Sound" / "blip.wav", 0.25, 880);
        Resources::SetRoots({folder});
        GraphicsOptions options;
        options.headless = true;
        options.audio = audio;
        ASSERT_TRUE(Graphics::Install(app, options));
        ASSERT_EQ(Audio::IsOpen(), audio);
        Time::Reset();
    }
    // Runs after a failed assertion too. The roots are dropped before their folder goes, and the
    // error code form of remove_all reports a file system error there instead of throwing out of a
    // destructor.
    ~AudioSourceTest() override {
        Resources::SetRoots({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Nothing sounds until a test calls Play. The clip is named relative to the resource root and
    // without an extension.
    AudioSource* Source(const char* clip, bool loop) {
        auto* source = Node::Create(clip)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->loop = loop;
        source->clip = AudioClip::Load(std::string("Sound/") + clip);
        return source;
    }

    std::filesystem::path folder;
    App app;
};

TEST_F(AudioSourceTest, MusicKeepsPlayingThroughMoreEffectsThanThereAreChannels) {
    Install(true);
    AudioSource* music = Source("tune", true);
    music->Play();
    ASSERT_TRUE(music->IsPlaying());
    const auto blip = AudioClip::Load("Sound/blip");
    // With the music that makes 41 sounds for 32 channels, so the effects have to share the
    // remaining 31 and none may take the music's.
    for (int i = 0; i < 40; ++i) AudioSource::PlayClipAtPoint(blip, {0, 0, 0}, 0.5f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Audio::PlayingChannels(), 32);
}

TEST_F(AudioSourceTest, MutingSilencesAPlayingSoundWithoutRestartingIt) {
    Install(true);
    AudioSource* music = Source("tune", true);
    music->volume = 0.5f;
    music->Play();
    ASSERT_EQ(Audio::PlayingChannels(), 1);
    const int channel = 0;  // the first free one
    ASSERT_TRUE(Mix_Playing(channel));
    // A volume of -1 only asks for the current value. Half of the mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    music->mute = true;
    // The mute flag reaches the mixer when the app steps, so each change needs a frame before the
    // volume is read.
    app.Step(1.0f / 60);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    EXPECT_TRUE(music->IsPlaying());
    music->mute = false;
    app.Step(1.0f / 60);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(music->IsPlaying());
    // Still a single channel: unmuting didn't start a second copy.
    EXPECT_EQ(Audio::PlayingChannels(), 1);
}

// A source whose sound ended must not stop the next sound that took the same channel.
TEST_F(AudioSourceTest, StoppingASourceLeavesAnotherSoundOnItsOldChannelAlone) {
    Install(true);
    AudioSource* first = Source("blip", false);
    AudioSource* second = Source("blip", false);
    first->Play();
    // Ends the sound in the mixer without telling the source, so the first source may still
    // remember channel 0 when the second one takes it.
    Mix_HaltChannel(0);  // the blip ends
    second->Play();
    ASSERT_TRUE(second->IsPlaying());
    // Has to notice that the channel now belongs to another sound and leave it playing.
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(AudioSourceTest, WithoutADeviceASoundPlaysSilentlyForItsLength) {
    Install(false);
    AudioSource* blip = Source("blip", false);
    AudioSource* music = Source("tune", true);
    ASSERT_NEAR(blip->clip->Length(), 0.25f, 0.01f);
    blip->Play();
    music->Play();
    EXPECT_TRUE(blip->IsPlaying());
    // 20 frames are a third of a second, longer than the 0.25 s blip, so it has ended. The music
    // loops and goes on until it is stopped.
    app.RunFrames(20, 1.0f / 60);
    EXPECT_FALSE(blip->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, FolderLoadingFindsEveryClipOnce) {
    Install(false);
    std::filesystem::copy_file(folder / "Sound" / "blip.wav", folder / "Sound" / "blip.ogg");  // same name twice
    std::vector<std::string> names;
    for (const auto& clip : AudioClip::LoadAll("Sound")) names.push_back(clip->Name());
    // Two files share the name blip, yet it is listed once, and the names come in alphabetical
    // order. A folder that doesn't exist gives an empty list, not an error.
    EXPECT_EQ(names, (std::vector<std::string>{"blip", "tune"}));
    EXPECT_TRUE(AudioClip::LoadAll("Nothing").empty());
}

TEST_F(AudioSourceTest, ADamagedFileIsSilentNotFatal) {
    Install(true);
    { std::ofstream(folder / "Sound" / "broken.ogg") << "not a sound"; }
    // The braces above close the stream first, so the text is on disk before loading. Loading
    // still returns a clip; the damage shows in its null chunk, failed decoding and zero length,
    // and Play then leaves the source not playing.
    auto clip = AudioClip::Load("Sound/broken");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Chunk(), nullptr);
    EXPECT_FALSE(clip->Decode());
    EXPECT_EQ(clip->Length(), 0);
    AudioSource* source = Source("broken", false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, WithoutADeviceTheGameSaysSoOnce) {
    // Here the 1 overwrites the driver, so that opening audio must fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    // Collects up to 16 of the latest log messages. It is removed again right after the two
    // attempts, while it is still the last sink in the list.
    spdlog::default_logger()->sinks().push_back(sink);
    EXPECT_FALSE(Audio::Open());
    EXPECT_FALSE(Audio::Open());
    spdlog::default_logger()->sinks().pop_back();
    int told = 0;
    // Each matching line adds one. Both attempts fail, but only the first may log the message.
    for (const auto& line : sink->last_formatted()) told += line.find("runs silently") != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Audio::IsOpen());
    // Puts a working driver back for later tests: Install doesn't overwrite the variable, so the
    // bad name would otherwise stay.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
