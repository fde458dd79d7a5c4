/*
 * Turns note names, chord symbols and key names into numbers. The parsers share ReadSpelling,
 * which takes a letter and its accidentals off the front of a view and leaves the rest for the
 * caller to check. Text that does not fit gives nullopt rather than an exception. Pitches come out
 * as MIDI numbers, chords and keys as pitch classes from 0 to 11.
 */
#include "MusicTheory.h"

#include <array>
#include <cctype>
#include <charconv>

namespace soundgen {
namespace {

struct Spelling {
    int natural = 0;  // pitch class of the letter
    int shift = 0;    // sharps minus flats
    // The remainder of a negative number is negative in C++, hence the added 12: Cb is -1 and
    // becomes 11.
    int PitchClass() const { return ((natural + shift) % 12 + 12) % 12; }
};

// Reads a letter and its accidentals off the front of `text`.
std::optional<Spelling> ReadSpelling(std::string_view& text) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.empty()) return std::nullopt;
    // The cast matters because toupper is undefined for negative char values. Lower-case letters
    // are accepted too, so a leading "b" is the note B and only later ones are flats: "bb" is B
    // flat.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    Spelling spelling{kLetters[static_cast<std::size_t>(letter - 'A')], 0};
    text.remove_prefix(1);
    while (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        spelling.shift += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return spelling;
}

// Moves `text` past what it read, so callers can use or reject the remainder.
std::optional<int> PitchClass(std::string_view& text) {
    const auto spelling = ReadSpelling(text);
    if (!spelling) return std::nullopt;
    return spelling->PitchClass();
}

}  // namespace

std::optional<int> ParsePitch(std::string_view name) {
    std::string_view rest = name;
    const auto spelling = ReadSpelling(rest);
    // A bare "C" is refused, since a pitch needs its octave.
    if (!spelling || rest.empty()) return std::nullopt;
    int octave = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    // The whole remainder must be the number, so "C4x" fails. A minus sign is allowed.
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    // The octave belongs to the letter: B#3 is C4 and Cb4 is B3.
    const int midi = (octave + 1) * 12 + spelling->natural + spelling->shift;
    // The range runs from C-1, which is 0, to G9, which is 127.
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

std::optional<int> Chord::Degree(std::string_view degree) const {
    // Used only when the chord has no second interval; ParseChord always supplies at least three.
    const bool minor = Contains((root + 3) % 12) && !Contains((root + 4) % 12);
    // Degrees go by position in the list and are semitones above the root, so "3" in a sus4 chord
    // gives 5.
    const int third = intervals.size() > 1 ? intervals[1] : (minor ? 3 : 4);
    const int fifth = intervals.size() > 2 ? intervals[2] : 7;
    // Without a fourth note "7" falls back to the octave. In a "6" chord it gives 9.
    const int seventh = intervals.size() > 3 ? intervals[3] : 12;
    if (degree == "R" || degree == "1") return 0;
    if (degree == "3") return third;
    if (degree == "5") return fifth;
    if (degree == "7") return seventh;
    if (degree == "8") return 12;
    if (degree == "9") return 14;
    if (degree == "10") return 12 + third;
    if (degree == "12") return 12 + fifth;
    return std::nullopt;
}

bool Chord::Contains(int pitchClass) const {
    // Looks at the intervals only, so a slash bass outside the chord is not contained.
    // `pitchClass` must not be negative.
    for (int interval : intervals)
        if ((root + interval) % 12 == pitchClass % 12) return true;
    return false;
}

std::optional<Chord> ParseChord(std::string_view symbol) {
    Chord chord;
    std::string_view rest = symbol;
    const auto root = PitchClass(rest);
    if (!root) return std::nullopt;
    chord.root = chord.bass = *root;
    // Without a slash, find returns npos and substr takes everything. "Bbm7/Ab" gives root 10,
    // quality "m7" and bass 8.
    std::string_view quality = rest.substr(0, rest.find('/'));
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        std::string_view bass = rest.substr(slash + 1);
        const auto pc = PitchClass(bass);
        // Nothing may follow the bass note.
        if (!pc || !bass.empty()) return std::nullopt;
        chord.bass = *pc;
    }
    if (quality == "") chord.intervals = {0, 4, 7};
    else if (quality == "m") chord.intervals = {0, 3, 7};
    else if (quality == "7") chord.intervals = {0, 4, 7, 10};
    else if (quality == "maj7") chord.intervals = {0, 4, 7, 11};
    else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
    else if (quality == "6") chord.intervals = {0, 4, 7, 9};
    else if (quality == "sus4") chord.intervals = {0, 5, 7};
    else if (quality == "sus2") chord.intervals = {0, 2, 7};
    else if (quality == "dim") chord.intervals = {0, 3, 6};
    else return std::nullopt;
    return chord;
}

std::optional<std::set<int>> ParseKey(std::string_view key) {
    const auto space = key.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::string_view tonic = key.substr(0, space);
    const auto pc = PitchClass(tonic);
    // The tonic must be a bare note, so "Am minor" is refused.
    if (!pc || !tonic.empty()) return std::nullopt;
    const std::string_view mode = key.substr(space + 1);
    static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
    if (mode != "major" && mode != "minor") return std::nullopt;
    std::set<int> scale;
    // The set is sorted from 0, not from the tonic, so "A minor" and "C major" give equal sets.
    for (int step : mode == "major" ? kMajor : kMinor) scale.insert((*pc + step) % 12);
    return scale;
}

}  // namespace soundgen
