// Every clip of the clip table as the game reads it: present, sounding, under full scale, of a
// sensible length and level, music that loops without a step and sounds like music.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ClipTable.h"
#include "Loudness.h"
#include "Score.h"
#include "platform/io/Resources.h"
#include "platform/world/Audio.h"
#include "platform/world/AudioClip.h"
#include "tools/FrequencyBands.h"

namespace {

namespace fs = std::filesystem;
using soundgen::ClipRow;

const std::vector<ClipRow>& Table() {
    static const auto clips = soundgen::ReadClipTable(DRESSCAT_SOUND_TABLE);
    return clips;
}

class SoundClipsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoots({DRESSCAT_GENERATED_RESOURCES}); }
    void TearDown() override {
        engine::AudioClip::ClearCache();
        engine::Resources::SetRoots({});
    }

    static engine::DecodedSound Decoded(const ClipRow& row) {
        const auto clip = engine::AudioClip::Load(row.path);
        if (!clip) {
            ADD_FAILURE() << row.path << " is missing";
            return {};
        }
        auto sound = clip->Decode();
        if (!sound) ADD_FAILURE() << row.path << " does not decode";
        return sound ? *sound : engine::DecodedSound{};
    }
    static soundgen::Pcm AsPcm(const engine::DecodedSound& sound) { return {sound.rate, sound.channels, sound.samples}; }
};

TEST_F(SoundClipsTest, EveryClipSoundsUnderFullScaleAtItsLevelAndLength) {
    ASSERT_FALSE(Table().empty());
    for (const auto& row : Table()) {
        SCOPED_TRACE(row.path);
        const auto sound = Decoded(row);
        if (sound.samples.empty()) continue;
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_EQ(sound.channels, row.channels);
        EXPECT_LT(sound.Peak(), 0.99f);
        EXPECT_GT(sound.Rms(), 0.01f) << "silent";
        const double loudness = soundgen::MeasureLoudness(AsPcm(sound));
        // Short peaky effects may stop a little under their target to keep under full scale.
        EXPECT_LT(std::abs(loudness - row.loudness), 3.0) << loudness << " LUFS";
        if (row.kind == "music") {
            EXPECT_GE(sound.Seconds(), 30.0);
            EXPECT_LE(sound.Seconds(), 90.0);
        } else {
            EXPECT_LE(sound.Seconds(), row.loop ? 12.0 : 3.0);
        }
    }
}

// Played end to start, a loop runs into its first bar as smoothly as it runs from one bar into
// the next inside: around the seam no step between samples is larger than around the loop's own
// bar lines, where notes start as they do at the seam. (That the seam is what unbroken playing
// would give is checked on the synthesiser itself.)
TEST_F(SoundClipsTest, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    for (const auto& row : Table()) {
        if (!row.loop) continue;
        SCOPED_TRACE(row.path);
        const auto sound = Decoded(row);
        if (sound.samples.empty()) continue;
        std::ifstream in(fs::path(DRESSCAT_SOUND_SCORES) / (row.score + ".json"));
        const auto score = soundgen::ParseScore(nlohmann::json::parse(in));
        ASSERT_GT(score.bars.size(), 1u);
        const auto channels = static_cast<std::size_t>(sound.channels);
        const std::size_t frames = sound.Frames();
        const double barFrames = score.SecondsPerBeat() * score.beatsPerBar * sound.rate;
        ASSERT_NEAR(static_cast<double>(frames), barFrames * static_cast<double>(score.bars.size()), 32.0);  // a loop is whole synthesiser blocks
        for (std::size_t c = 0; c < channels; ++c) {
            // The channel as played twice over, so the seam sits at `frames`.
            const auto at = [&](std::size_t f) { return sound.samples[(f % frames) * channels + c]; };
            // The largest step within a few milliseconds of a boundary (notes start up to 64 frames late).
            const auto roughness = [&](std::size_t boundary) {
                float step = 0;
                for (std::size_t f = boundary - 256; f < boundary + 256; ++f) step = std::max(step, std::abs(at(f) - at(f - 1)));
                return step;
            };
            float bars = 0;
            for (std::size_t bar = 1; bar < score.bars.size(); ++bar)
                bars = std::max(bars, roughness(static_cast<std::size_t>(std::llround(static_cast<double>(bar) * barFrames))));
            EXPECT_LE(roughness(frames), bars) << "channel " << c;
        }
    }
}

// Music has its weight in the musical range, not in rumble or hiss, and more than one pitch.
TEST_F(SoundClipsTest, MusicPowerSitsInTheMusicalRange) {
    for (const auto& row : Table()) {
        if (row.kind != "music") continue;
        SCOPED_TRACE(row.path);
        const auto sound = Decoded(row);
        if (sound.samples.empty()) continue;
        std::vector<float> mono(sound.Frames());
        for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = (sound.samples[2 * f] + sound.samples[2 * f + 1]) / 2;
        constexpr std::size_t kSize = 8192;
        const auto power = soundtest::PowerByFrequency(mono, kSize);
        const double binHz = static_cast<double>(sound.rate) / kSize;
        double total = 0, musical = 0, centroid = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            total += power[k];
            centroid += hz * power[k];
            if (hz >= 60 && hz <= 5000) musical += power[k];
        }
        centroid /= total;
        EXPECT_GT(musical / total, 0.9);
        EXPECT_GT(centroid, 200.0);
        EXPECT_LT(centroid, 2500.0);
        // No single bin carries the tune: it is many notes, not a drone.
        EXPECT_LT(*std::max_element(power.begin() + 1, power.end()) / total, 0.1);
    }
}

// The mixer reads every clip as the decoder does: same length on the device's own format.
TEST_F(SoundClipsTest, TheMixerReadsEveryClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(engine::Audio::Open());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    for (const auto& row : Table()) {
        SCOPED_TRACE(row.path);
        const auto clip = engine::AudioClip::Load(row.path);
        ASSERT_TRUE(clip);
        Mix_Chunk* chunk = clip->Chunk();
        ASSERT_NE(chunk, nullptr);
        const double seconds = static_cast<double>(chunk->alen) / (rate * channels * SDL_AUDIO_BITSIZE(format) / 8);
        EXPECT_NEAR(seconds, clip->Length(), 0.01);
    }
    engine::Audio::Close();
}

// The names the game's code plays, read from its sources, each have a row in the table (and so,
// by the tests above, a file).
TEST_F(SoundClipsTest, EveryClipTheCodePlaysIsInTheTable) {
    std::set<std::string> listed;
    for (const auto& row : Table()) listed.insert(row.path);
    const std::regex load(R"re(AudioClip::Load\("([^"]+)"\))re");
    const std::regex effect(R"re((PlayAudioEffect|PlayBGaudio|AudioCtr::Effect)\("([^"]+)"\s*(\+?))re");
    std::set<std::string> played;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(DRESSCAT_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), load), end; it != end; ++it) played.insert((*it)[1]);
        for (std::sregex_iterator it(code.begin(), code.end(), effect), end; it != end; ++it) {
            const std::string name = "Sound/" + (*it)[2].str();
            // "cat" + a number: some clip must carry the prefix.
            if ((*it)[3].length() > 0) {
                EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const std::string& p) { return p.rfind(name, 0) == 0; }))
                    << name << "...";
            } else {
                played.insert(name);
            }
        }
    }
    EXPECT_TRUE(played.contains("Audio/music"));
    EXPECT_TRUE(played.contains("Audio/click"));
    EXPECT_TRUE(played.contains("Sound/compound")) << "the scan no longer sees the cat house's sounds";
    for (const auto& name : played) EXPECT_TRUE(listed.contains(name)) << name << " is played but has no clip";
}

}  // namespace
