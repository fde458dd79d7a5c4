// The synthesiser's recordings: a loop is exactly what playing the score over and over gives, and a
// clip played once rings out and ends without a step.

#include <gtest/gtest.h>

#include <cmath>

#include "SynthRenderer.h"

namespace {

using nlohmann::json;
using soundgen::ParseScore;
using soundgen::Pcm;

// A rate at which the test tune's two bars are whole synthesiser blocks, so playing it on and on
// needs no nudge of the tempo.
constexpr int kRate = 20000;

// Two bars of a tune with a ringing lead, a bass and a kit, `times` times over.
json Tune(int times) {
    std::string chords;
    for (int i = 0; i < times; ++i) chords += "C | G7 | ";
    return {{"tempo", 150},
            {"chords", chords},
            {"reverbLevel", 0.8},
            {"phrases", {{"tune", "E5:1 G5 C6:1.5 B5:0.5 | D6:2 G5:1 F5:1 |"}, {"beat", "kick:1 hat:1 kick:1 hat:1 |"}}},
            {"tracks",
             {{{"name", "lead"}, {"program", 8}, {"gate", 1.5}, {"notes", "@tune*" + std::to_string(times)}},
              {{"name", "bass"}, {"role", "bass"}, {"program", 32}, {"low", "E2"}, {"pattern", "R:1 5:1"}},
              {{"name", "kit"}, {"drums", true}, {"notes", "@beat*" + std::to_string(2 * times)}}}}};
}

// The loop is the second time through the tune, and where it wraps round it runs on into what the
// synthesiser played next.
TEST(SynthRendererTest, ALoopWrapsRoundIntoWhatPlayingOnGives) {
    const Pcm loop = soundgen::RenderScore(ParseScore(Tune(1)), DRESSCAT_SOUND_FONT, true, kRate);
    const Pcm played = soundgen::RenderScore(ParseScore(Tune(3)), DRESSCAT_SOUND_FONT, false, kRate);
    const std::size_t frames = loop.Frames(), seam = static_cast<std::size_t>(0.1 * kRate);
    ASSERT_EQ(frames, static_cast<std::size_t>(3.2 * kRate));  // two bars at 150 a minute
    ASSERT_GE(played.Frames(), 3 * frames);
    ASSERT_GT(loop.Peak(), 0.05f);
    const auto sample = [](const Pcm& pcm, std::size_t frame) { return pcm.samples[2 * frame]; };
    float body = 0, wrap = 0;
    for (std::size_t f = seam; f < frames; ++f) body = std::max(body, std::abs(sample(loop, f) - sample(played, frames + f)));
    for (std::size_t f = frames - 64; f < frames + 16; ++f)
        wrap = std::max(wrap, std::abs(sample(loop, f % frames) - sample(played, frames + f)));
    EXPECT_LT(body, 1e-6f);
    EXPECT_LT(wrap, 1e-3f * loop.Peak());
}

TEST(SynthRendererTest, ALoopIsWholeBlocksWithinABlockOfItsLength) {
    const Pcm loop = soundgen::RenderScore(ParseScore(Tune(1)), DRESSCAT_SOUND_FONT, true, 22050);
    EXPECT_EQ(loop.Frames() % 64, 0u);
    EXPECT_NEAR(static_cast<double>(loop.Frames()), 3.2 * 22050, 32);
}

TEST(SynthRendererTest, OncePlayedClipsRingOutAndEndSilently) {
    const Pcm pcm = soundgen::RenderScore(ParseScore(json::parse(R"({"tempo": 240,
        "tracks": [{"name": "bell", "program": 9, "notes": "C6:1 G6:2"}]})")), DRESSCAT_SOUND_FONT, false, kRate);
    EXPECT_GT(pcm.Seconds(), 0.75);  // the notes
    EXPECT_LT(pcm.Seconds(), 0.75 + 2.5);  // and no more than the ring-out
    EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - 1]), 1e-3f);
    EXPECT_LT(std::abs(pcm.samples[pcm.samples.size() - 2]), 1e-3f);
}

TEST(SynthRendererTest, AMissingSoundFontIsAnError) {
    const auto score = ParseScore(json::parse(R"({"tracks": [{"name": "a", "notes": "C4:1"}]})"));
    EXPECT_THROW(soundgen::RenderScore(score, "/no/such/font.sf2", false, kRate), std::runtime_error);
}

}  // namespace
