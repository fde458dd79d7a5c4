/*
 * Checks loudness measurement, normalising and effect synthesis on signals made in memory. The
 * sine tones have a loudness that can be worked out by hand, and the tests compare the measured
 * value with it, both directly and after scaling to a target. Synthesised effects have no such
 * exact answer, so they are held to bounds on length, peak and final sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EffectSynth.h"
#include "Loudness.h"

namespace {

using soundgen::Pcm;

Pcm Sine(double hz, double amplitude, double seconds, int channels = 1) {
    Pcm pcm{48000, channels, {}};
    const auto frames = static_cast<std::size_t>(seconds * pcm.rate);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / pcm.rate)));
    return pcm;
}

// A full-scale 997 Hz tone in one channel reads -3.01 LUFS; level and channels add up in dB.
TEST(LoudnessTest, ReadsTheReferenceToneAndItsLevels) {
    EXPECT_NEAR(soundgen::MeasureLoudness(Sine(997, 1.0, 2)), -3.01, 0.05);
    EXPECT_NEAR(soundgen::MeasureLoudness(Sine(997, 0.1, 2)), -23.01, 0.05);
    EXPECT_NEAR(soundgen::MeasureLoudness(Sine(997, 0.1, 2, 2)), -20.0, 0.05);
    EXPECT_NEAR(soundgen::MeasureLoudness(Sine(997, 0.1, 0.1)), -23.01, 0.3);  // shorter than a block
    EXPECT_TRUE(std::isinf(soundgen::MeasureLoudness(Sine(997, 0, 1))));
    EXPECT_TRUE(std::isinf(soundgen::MeasureLoudness(Pcm{})));
}

TEST(LoudnessTest, NormalisingMeetsTheTargetButNeverThePeakCeiling) {
    Pcm quiet = Sine(997, 0.01, 1);
    // The tone starts near -43 LUFS, so reaching -20 takes about 14 times the amplitude; the peak
    // becomes 0.14 and the ceiling plays no part.
    soundgen::Normalise(quiet, -20, 0.9f);
    EXPECT_NEAR(soundgen::MeasureLoudness(quiet), -20, 0.05);

    Pcm spiky = Sine(997, 0.01, 1);
    // The lone spike leaves room for only 1.6 times, from 0.5 to 0.8, about 4 dB and far short of
    // the target.
    spiky.samples[100] = 0.5f;
    soundgen::Normalise(spiky, -3, 0.8f);
    EXPECT_NEAR(spiky.Peak(), 0.8f, 1e-4);
    EXPECT_LT(soundgen::MeasureLoudness(spiky), -3);

    Pcm silence = Sine(997, 0, 1);
    // Silence has no finite loudness to scale from, so the result must be exactly 1.
    EXPECT_EQ(soundgen::Normalise(silence, -20, 0.9f), 1.0f);
}

TEST(EffectSynthTest, MakesEachKindAndRefusesAnUnknownOne) {
    for (const char* kind : {"pop", "meow", "buzz"}) {
        const Pcm pcm = soundgen::SynthesiseEffect(kind, nlohmann::json::object(), 44100);
        EXPECT_GT(pcm.Seconds(), 0.05) << kind;
        EXPECT_LT(pcm.Seconds(), 1.0) << kind;
        EXPECT_GT(pcm.Peak(), 0.01f) << kind;
        EXPECT_LT(std::abs(pcm.samples.back()), 0.01f) << kind << " ends on a step";
    }
    EXPECT_THROW(soundgen::SynthesiseEffect("moo", nlohmann::json::object(), 44100), std::runtime_error);
    EXPECT_THROW(soundgen::SynthesiseEffect("meow", {{"pitch", {1, 2}}}, 44100), std::runtime_error);
}

}  // namespace
