// The "sound" request: a clip's decoded length and levels, and its samples written for a look.

#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/automation/AutomationFixture.h"
#include "platform/io/Resources.h"
#include "platform/world/AudioClip.h"
#include "platform/world/SoundFile.h"

namespace automationtest {
namespace {

using nlohmann::json;

// Sets up a resource root with one sound that decodes and one that doesn't, on top of the fresh
// data folder of the base fixture.
class SoundRequestTest : public AutomationFixture {
protected:
    SoundRequestTest() {
        std::filesystem::create_directories(folder / "res" / "Sound");
        engine::DecodedSound tone{22050, 2, {}};
        // At 22050 frames a second, 11025 frames last 0.5 seconds and hold 220 whole periods of
        // the 440 Hz sine.
        for (int i = 0; i < 11025; ++i) {
            const auto s = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i / 22050.0));
            // Samples are interleaved, so each frame adds the same value for left and right.
            tone.samples.insert(tone.samples.end(), {s, s});
        }
        engine::SoundFile::WriteWav(tone, folder / "res" / "Sound" / "tone.wav");
        // The file exists and starts like an Ogg stream but can't be decoded, which has to be an
        // error and not a clip that was not found.
        std::ofstream(folder / "res" / "Sound" / "broken.ogg") << "OggS but not really";
        engine::Resources::SetRoots({folder / "res"});
    }
    // Runs before the base destructor deletes the folder. The cache and the roots are shared by
    // the whole process and would otherwise carry over into later tests.
    ~SoundRequestTest() override {
        engine::AudioClip::ClearCache();
        engine::Resources::SetRoots({});
    }
};

TEST_F(SoundRequestTest, DescribesAClipAndWritesItsSamples) {
    const auto wav = (folder / "tone-out.wav").string();
    const json answer = SendOne(R"({"id":3,"cmd":"sound","path":"Sound/tone","file":")" + wav + R"("})");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["id"], 3);
    EXPECT_TRUE(answer["found"]);
    EXPECT_NEAR(answer["seconds"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(answer["rate"], 22050);
    EXPECT_EQ(answer["channels"], 2);
    EXPECT_NEAR(answer["peak"].get<double>(), 0.5, 1e-3);
    // Over whole periods the RMS of a sine is its amplitude divided by the square root of 2, here
    // about 0.354.
    EXPECT_NEAR(answer["rms"].get<double>(), 0.5 / std::numbers::sqrt2, 1e-3);
    const auto written = engine::SoundFile::Decode(wav);
    ASSERT_TRUE(written);
    // A frame covers both channels, so the 22050 samples count as 11025 frames.
    EXPECT_EQ(written->Frames(), 11025u);
    EXPECT_NEAR(written->Peak(), 0.5f, 1e-3f);
}

TEST_F(SoundRequestTest, AMissingClipIsNotFoundAndBadRequestsAreRefused) {
    const auto replies = Send({R"({"id":1,"cmd":"sound","path":"Sound/none"})", R"({"id":2,"cmd":"sound"})",
                               R"({"id":3,"cmd":"sound","path":""})", R"({"id":4,"cmd":"sound","path":"Sound/broken"})",
                               R"({"id":5,"cmd":"sound","path":"Sound/tone","file":""})",
                               R"({"id":6,"cmd":"sound","path":"Sound/tone","file":"/no/such/folder/x.wav"})"});
    ASSERT_EQ(replies.size(), 6u);
    // Asking for a clip that doesn't exist is a valid request, answered with found set to false.
    EXPECT_TRUE(replies[0]["ok"]);
    EXPECT_FALSE(replies[0]["found"]);
    // From the second request on, the path is missing, empty or undecodable, or the output file is
    // empty or in a folder that doesn't exist.
    for (std::size_t i = 1; i < replies.size(); ++i) {
        EXPECT_FALSE(replies[i]["ok"]) << replies[i].dump();
        EXPECT_TRUE(replies[i]["error"].is_string()) << replies[i].dump();
    }
}

}  // namespace
}  // namespace automationtest
