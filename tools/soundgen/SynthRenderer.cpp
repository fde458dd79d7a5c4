#include "SynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kRingOutSeconds = 2.5;
// A ringing tail is cut where it falls 50 dB under the peak, with a short fade.
constexpr float kTailFloor = 0.00316f;
constexpr double kFadeSeconds = 0.03;
constexpr double kSeamSeconds = 0.1;

struct SynthEvent {
    long long frame;
    bool on;
    int channel, pitch, velocity;
};

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

// The synthesiser starts notes only at the start of its blocks of 64 frames.
constexpr long long kBlock = 64;

// Frames of the score: for a loop, whole blocks (the tempo nudged by less than a block), so that
// every pass falls on the blocks alike and the second pass is the first played again exactly.
long long ScoreFrames(const Score& score, bool looped, int rate) {
    const double frames = score.LengthSeconds() * rate;
    return looped ? std::max(1LL, std::llround(frames / kBlock)) * kBlock : std::llround(frames);
}

std::vector<SynthEvent> Schedule(const Score& score, long long loopFrames, int passes) {
    const double framesPerBeat = static_cast<double>(loopFrames) / score.lengthBeats;
    std::vector<SynthEvent> events;
    for (int pass = 0; pass < passes; ++pass)
        for (const auto& note : score.notes) {
            const int channel = score.tracks[note.track].channel;
            const long long start = pass * loopFrames + std::llround(note.beat * framesPerBeat);
            const long long end = pass * loopFrames + std::llround((note.beat + note.beats) * framesPerBeat);
            events.push_back({start, true, channel, note.pitch, note.velocity});
            events.push_back({std::max(start + 1, end), false, channel, note.pitch, 0});
        }
    // A note that ends where the same note starts again is let go first.
    std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

void Record(fluid_synth_t* synth, long long frames, std::vector<float>& out) {
    std::vector<float> left(4096), right(4096);
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long long>(frames, 4096));
        fluid_synth_write_float(synth, n, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < n; ++i) {
            out.push_back(left[static_cast<std::size_t>(i)]);
            out.push_back(right[static_cast<std::size_t>(i)]);
        }
        frames -= n;
    }
}

}  // namespace

Pcm RenderScore(const Score& score, const std::filesystem::path& soundFont, bool looped, int rate) {
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", score.reverbRoom);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", score.reverbLevel);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) throw std::runtime_error("cannot start the synthesiser");
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot read the sound font " + soundFont.string());
    for (const auto& track : score.tracks) {
        if (!track.drums) fluid_synth_program_change(synth.get(), track.channel, track.program);
        fluid_synth_cc(synth.get(), track.channel, 7, track.volume);
        fluid_synth_cc(synth.get(), track.channel, 10, track.pan);
        fluid_synth_cc(synth.get(), track.channel, 91, track.reverb);
        fluid_synth_cc(synth.get(), track.channel, 93, 0);
    }

    const long long loopFrames = ScoreFrames(score, looped, rate);
    const long long seamFrames = std::min(loopFrames / 2, static_cast<long long>(kSeamSeconds * rate));
    // A loop plays on into the start of a third pass, which leads its head (see below).
    const long long stop = looped ? 2 * loopFrames + seamFrames : std::numeric_limits<long long>::max();
    std::vector<float> recorded;
    long long now = 0;
    for (const auto& event : Schedule(score, loopFrames, looped ? 3 : 1)) {
        if (event.frame > stop) break;
        Record(synth.get(), event.frame - now, recorded);
        now = event.frame;
        if (event.on)
            fluid_synth_noteon(synth.get(), event.channel, event.pitch, event.velocity);
        else
            fluid_synth_noteoff(synth.get(), event.channel, event.pitch);
    }
    Pcm pcm{rate, 2, {}};
    if (looped) {
        Record(synth.get(), stop - now, recorded);
        // The second pass, whose head fades in from the third pass's head: the reverb's moving
        // delays make passes differ a little, and this way the end runs into exactly what the
        // synthesiser played after it.
        const auto second = recorded.begin() + 2 * loopFrames, third = recorded.begin() + 4 * loopFrames;
        pcm.samples.assign(second, third);
        for (long long f = 0; f < seamFrames; ++f) {
            const float w = static_cast<float>(f) / static_cast<float>(seamFrames);
            for (long long c = 0; c < 2; ++c) pcm.samples[2 * f + c] = (1 - w) * third[2 * f + c] + w * second[2 * f + c];
        }
        return pcm;
    }
    Record(synth.get(), std::max(0LL, loopFrames - now) + static_cast<long long>(kRingOutSeconds * rate), recorded);
    float peak = 0;
    for (float s : recorded) peak = std::max(peak, std::abs(s));
    std::size_t end = recorded.size();
    while (end > 0 && std::abs(recorded[end - 1]) < kTailFloor * peak) --end;
    end -= end % 2;
    recorded.resize(end);
    const std::size_t fade = std::min<std::size_t>(end / 2, static_cast<std::size_t>(kFadeSeconds * rate));
    for (std::size_t f = 0; f < fade; ++f)
        for (int c = 0; c < 2; ++c) recorded[end - 2 * (fade - f) + static_cast<std::size_t>(c)] *= static_cast<float>(f) / static_cast<float>(fade);
    pcm.samples = std::move(recorded);
    return pcm;
}

}  // namespace soundgen
