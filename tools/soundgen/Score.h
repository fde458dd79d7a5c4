#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MusicTheory.h"

namespace soundgen {

// One instrument of a score on its own synthesiser channel.
struct Track {
    std::string name;
    std::string role;  // "melody", "bass", "comp", "drums"...: what the checks and the mix expect of it
    int channel = 0;
    int program = 0;  // General MIDI program, 0-based
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    bool drums = false;
};

// A note in beats from the start of the score.
struct Note {
    std::size_t track = 0;
    double beat = 0;
    double beats = 0;  // how long it sounds
    int pitch = 60;
    int velocity = 90;
};

// Note data for the synthesiser: a tempo, bars of chords and tracks of notes. A track either
// spells its notes ("notes", with "@phrase" and "@phrase*N" from "phrases", "transpose" in
// semitones) or plays a pattern of chord degrees over the chords ("pattern", from "low" up).
struct Score {
    double tempo = 120;
    int beatsPerBar = 4;
    std::string key;
    std::vector<std::vector<Chord>> bars;  // the chords of each bar, sharing the bar evenly
    double lengthBeats = 0;
    double reverbRoom = 0.5;
    double reverbLevel = 0.6;
    std::vector<Track> tracks;
    std::vector<Note> notes;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LengthSeconds() const { return lengthBeats * SecondsPerBeat(); }
    // The chord sounding at a beat (the last bar's for beats past the end); null without chords.
    const Chord* ChordAt(double beat) const;
};

// Reads a score; a mistake (a bar that does not add up, an unknown pitch or chord) throws
// std::runtime_error naming the track and the token.
Score ParseScore(const nlohmann::json& source);

}  // namespace soundgen
