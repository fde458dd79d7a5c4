#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// A MIDI note number from a name such as "C4" (middle C, 60), "F#5" or "Bb2".
std::optional<int> ParsePitch(std::string_view name);

// A chord symbol: "F", "Am", "C7", "Gm7", "Fmaj7", "Csus4", "Bdim", "C6", "C/E".
struct Chord {
    int root = 0;  // pitch class, C = 0
    int bass = 0;  // pitch class of the lowest note (the root unless written after a slash)
    std::vector<int> intervals;  // semitones above the root, the root (0) first
    // The semitone offset of a chord degree: "R" or "1", "3", "5", "7", "8" (the root an octave up),
    // "9", "10", "12". A seventh the chord lacks is its octave.
    std::optional<int> Degree(std::string_view degree) const;
    bool Contains(int pitchClass) const;
};
std::optional<Chord> ParseChord(std::string_view symbol);

// A key such as "F major" or "A minor": its seven pitch classes.
std::optional<std::set<int>> ParseKey(std::string_view key);

}  // namespace soundgen
