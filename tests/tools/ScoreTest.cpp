// The note data the music is played from: well-formed, in key, in time, and musically sensible.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "ClipTable.h"
#include "MusicTheory.h"
#include "Score.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using soundgen::ParseScore;
using soundgen::Score;

Score Load(const std::string& name) {
    // A missing score still fails the test: the stream yields nothing and parsing empty input
    // throws.
    std::ifstream in(fs::path(DRESSCAT_SOUND_SCORES) / (name + ".json"));
    return ParseScore(json::parse(in));
}

TEST(MusicTheoryTest, PitchesChordsAndKeys) {
    // The octave number belongs to the letter, before the accidental is applied: B#3 is 59 + 1 =
    // 60 and Cb4 is 60 - 1 = 59. C-1 is the bottom of the MIDI range, and G#9 below would be 128,
    // one past its top.
    const std::map<std::string, int> pitches{{"C4", 60}, {"A4", 69}, {"Bb2", 46}, {"F#5", 78}, {"B#3", 60}, {"Cb4", 59}, {"C-1", 0}};
    for (const auto& [name, midi] : pitches) EXPECT_EQ(soundgen::ParsePitch(name), midi) << name;
    for (const char* bad : {"H4", "C", "C4x", "G#9", ""}) EXPECT_FALSE(soundgen::ParsePitch(bad)) << bad;

    const auto gm7 = soundgen::ParseChord("Gm7");
    ASSERT_TRUE(gm7);
    // Degrees are semitones above the root, while Contains takes a pitch class: the seventh is 10
    // above G (7), and (7 + 10) % 12 = 5.
    EXPECT_EQ(gm7->Degree("3"), 3);
    EXPECT_EQ(gm7->Degree("7"), 10);
    EXPECT_TRUE(gm7->Contains(5));   // F
    EXPECT_FALSE(gm7->Contains(11)); // B
    const auto slash = soundgen::ParseChord("F/A");
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->root, 5);
    EXPECT_EQ(slash->bass, 9);
    EXPECT_EQ(soundgen::ParseChord("C")->Degree("7"), 12);  // a triad's seventh is its octave
    for (const char* bad : {"X", "Cmaj9", "C/", "C/H"}) EXPECT_FALSE(soundgen::ParseChord(bad)) << bad;

    EXPECT_EQ(soundgen::ParseKey("F major"), (std::set<int>{5, 7, 9, 10, 0, 2, 4}));
    EXPECT_EQ(soundgen::ParseKey("A minor"), (std::set<int>{9, 11, 0, 2, 4, 5, 7}));
    EXPECT_FALSE(soundgen::ParseKey("F lydian"));
}

TEST(ScoreTest, NotesPhrasesAndPatternsLandOnTheirBeats) {
    // Two bars of four beats at 120 a minute last 8 * 0.5 = 4 seconds. The rest without a length
    // takes the 1 of the note before it, which fills the first bar.
    const auto score = ParseScore(json::parse(R"({
        "tempo": 120, "chords": "C | G7",
        "phrases": {"hit": "kick:1 r:1"},
        "tracks": [
          {"name": "lead", "velocity": 90, "gate": 1, "transpose": 12, "notes": "C4:2 E4+G4:1 r | D4:4 |"},
          {"name": "bass", "role": "bass", "low": "E2", "gate": 1, "pattern": "R:1 5:1"},
          {"name": "kit", "drums": true, "notes": "@hit*4"}]})"));
    EXPECT_DOUBLE_EQ(score.LengthSeconds(), 4.0);
    ASSERT_EQ(score.tracks.size(), 3u);
    EXPECT_EQ(score.tracks[1].channel, 1);
    // Channel 9, counted from zero, is the General MIDI percussion channel.
    EXPECT_EQ(score.tracks[2].channel, 9);
    std::vector<std::tuple<std::size_t, double, int>> seen;
    for (const auto& n : score.notes) seen.emplace_back(n.track, n.beat, n.pitch);
    // Each entry is track, beat, pitch. The lead's C4 is 60 + 12 = 72. The bass takes the lowest
    // root not under E2 (40), so 48 for C and 43 for G, with the fifth 7 above. The two-beat
    // phrase played four times puts a kick (36) on beats 0, 2, 4 and 6.
    const std::vector<std::tuple<std::size_t, double, int>> expected{
        {0, 0, 72}, {1, 0, 48}, {2, 0, 36}, {1, 1, 55}, {0, 2, 76}, {0, 2, 79}, {1, 2, 48}, {2, 2, 36},
        {1, 3, 55}, {0, 4, 74}, {1, 4, 43}, {2, 4, 36}, {1, 5, 50}, {1, 6, 43}, {2, 6, 36}, {1, 7, 50}};
    // Both lists are ordered by beat, track and pitch, so the order of notes that start together
    // does not matter. Beats can be compared exactly because they are all whole numbers.
    std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return std::tie(std::get<1>(a), std::get<0>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<0>(b), std::get<2>(b)); });
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return std::tie(std::get<1>(a), std::get<0>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<0>(b), std::get<2>(b)); });
    EXPECT_EQ(seen, sorted);
    // The bar's first beat is played harder than its off-beats.
    EXPECT_GT(score.notes.front().velocity, 90);
}

TEST(ScoreTest, MistakesAreRefusedWithTheTrackNamed) {
    // Each score is paired with a fragment its error message must contain. The chord and key cases
    // have no tracks, so those fields must be checked even when no note uses them. The last phrase
    // calls itself and would expand for ever without a depth limit.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"chords": "C", "tracks": [{"name": "a", "notes": "C4:3 | D4:1 |"}]})", "bar 1 does not add up"},
        {R"({"chords": "C", "tracks": [{"name": "a", "notes": "C4:2"}]})", "lasts"},
        {R"({"chords": "C | Hm", "tracks": []})", "unknown chord"},
        {R"({"tracks": [{"name": "a", "notes": "Q4:1"}]})", "unknown note"},
        {R"({"tracks": [{"name": "a", "notes": "C4:zero"}]})", "bad token"},
        {R"({"tracks": [{"name": "a", "notes": "@nothing"}]})", "no phrase"},
        {R"({"tracks": [{"name": "a", "pattern": "R:1"}]})", "needs chords"},
        {R"({"chords": "C", "tracks": [{"name": "a", "pattern": "6:4"}]})", "unknown degree"},
        {R"({"key": "C dorian", "tracks": []})", "unknown key"},
        {R"({"phrases": {"a": "@a"}, "tracks": [{"name": "x", "notes": "@a"}]})", "nest too deep"}};
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseScore(json::parse(text));
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // Only runtime errors get here; the JSON library's own exceptions are of another type
            // and would fail the test.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// The tunes are in their key; their melodies rest on chord notes on the strong beats, the bass
// starts each chord on its bass note, and the last chord leads home to the first.
TEST(ScoreTest, TheTunesAreInKeyAndOnTheirChords) {
    for (const auto& clip : soundgen::ReadClipTable(DRESSCAT_SOUND_TABLE)) {
        if (clip.kind != "music") continue;
        SCOPED_TRACE(clip.score);
        const Score score = Load(clip.score);
        const auto scale = soundgen::ParseKey(score.key);
        ASSERT_TRUE(scale);
        // The bar lookups below need at least one bar. A failed ASSERT ends the whole test, not
        // just this clip.
        ASSERT_FALSE(score.bars.empty());
        EXPECT_GE(score.tempo, 80);
        EXPECT_LE(score.tempo, 140);
        int strong = 0, onChord = 0;
        for (const auto& note : score.notes) {
            const auto& track = score.tracks[note.track];
            // A drum note's pitch picks an instrument, so key and chord mean nothing for it.
            if (track.drums) continue;
            EXPECT_TRUE(scale->contains(note.pitch % 12)) << track.name << " at beat " << note.beat << " leaves the key";
            const double inBar = std::fmod(note.beat, score.beatsPerBar);
            // Strong beats are the start and the middle of the bar: in four-beat bars a note on
            // beat 6 has inBar 2 and counts. The tolerance absorbs rounding in summed note
            // lengths.
            const bool strongBeat = std::abs(inBar) < 1e-6 || std::abs(inBar - score.beatsPerBar / 2.0) < 1e-6;
            if (track.role == "melody" && strongBeat) {
                ++strong;
                onChord += score.ChordAt(note.beat)->Contains(note.pitch % 12);
            }
            // Truncation gives the bar, so with four beats a note on 9.5 is in bar 2. Every
            // pitched note must start before the last bar ends, or the index runs past the bars.
            const auto& chords = score.bars[static_cast<std::size_t>(note.beat / score.beatsPerBar)];
            const double span = static_cast<double>(score.beatsPerBar) / static_cast<double>(chords.size());
            // The chords of a bar share it equally. Two chords in four beats give a span of 2, so
            // bass notes on inBar 0 and 2 are checked and those between are free.
            if (track.role == "bass" && std::abs(std::fmod(inBar, span)) < 1e-6) {
                EXPECT_EQ(note.pitch % 12, score.ChordAt(note.beat)->bass) << "bass at beat " << note.beat;
            }
        }
        // This keeps the division below from zero and the ratio from resting on a handful of
        // notes. With 17 strong notes, 16 must be on their chord, as 15 / 17 is only 0.88.
        ASSERT_GT(strong, 16);
        EXPECT_GE(static_cast<double>(onChord) / strong, 0.9);
        // A dominant (its root a fifth above the tonic's) closes the loop.
        const int tonic = score.bars.front().front().root;
        // The tonic is taken from the first chord, not from the key. A tune that opens on F (5)
        // must end on a chord rooted on (5 + 7) % 12 = 0, which is C.
        EXPECT_EQ(score.bars.back().back().root, (tonic + 7) % 12);
    }
}

}  // namespace
