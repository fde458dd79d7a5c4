/*
 * Turns a JSON score into one list of notes, timed in beats and sorted by start. The chords are
 * read first, since they fix the length and the pattern tracks play over them. Each track then
 * adds its notes, either from spelled-out tokens or from a pattern of chord degrees, and reports
 * the beat where it ends. With chords present, that end has to match theirs. Errors inside a track
 * are thrown again with the track's name in front.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

using nlohmann::json;

// Tolerance in beats. Positions are sums of doubles, and lengths such as 1/3 have no exact value,
// so exact comparisons would fail at bar lines.
constexpr double kEpsilon = 1e-6;
// Channels count from 0 here, so this is the tenth, which General MIDI keeps for percussion.
constexpr int kDrumChannel = 9;

// General MIDI percussion by name.
const std::map<std::string, int, std::less<>>& DrumNames() {
    static const std::map<std::string, int, std::less<>> names{
        {"kick", 36},   {"stick", 37},   {"snare", 38},  {"clap", 39},    {"hat", 42},      {"pedal", 44},
        {"openhat", 46}, {"crash", 49},  {"ride", 51},   {"tamb", 54},    {"cowbell", 56},  {"bongo", 60},
        {"lowbongo", 61}, {"shaker", 70}, {"claves", 75}, {"woodhi", 76},  {"woodlo", 77},   {"triangle", 81},
        {"mutetri", 80}, {"chime", 84}};
    return names;
}

// Empty parts between separators are kept, but nothing follows a trailing one: "a||b" gives three
// parts, "a|" gives one.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Takes a decimal or a fraction, so "3/4" is 0.75. std::stod throws std::invalid_argument on text
// without a number, the same type as thrown here, which lets ReadNotes report both as a bad token.
double ParseBeats(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    if (const auto slash = text.find('/'); slash != std::string::npos) {
        const double over = std::stod(text.substr(slash + 1), &used);
        value = std::stod(text.substr(0, slash)) / over;
    } else {
        value = std::stod(text, &used);
        if (used != text.size()) throw std::invalid_argument(text);
    }
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(value > 0)) throw std::invalid_argument(text);
    return value;
}

// "@name" or "@name*N" replaced by the phrase, N times, recursively.
std::string ExpandPhrases(const std::string& text, const json& phrases, int depth = 0) {
    // Stops a phrase that contains itself. The track's own text is depth 0, so phrases can nest
    // eight deep.
    if (depth > 8) throw std::runtime_error("phrases nest too deep");
    std::string out;
    for (const auto& word : Words(text)) {
        if (word.front() != '@') {
            // The trailing space keeps the last word of one copy apart from the first word of the
            // next when a phrase repeats.
            out += word + ' ';
            continue;
        }
        const auto star = word.find('*');
        // In "@riff*3" the star is at 5, so the name is the 4 characters from position 1 and the
        // count is 3.
        const std::string name = word.substr(1, star == std::string::npos ? std::string::npos : star - 1);
        const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        if (!phrases.contains(name)) throw std::runtime_error("no phrase \"" + name + "\"");
        const std::string body = ExpandPhrases(phrases.at(name).get<std::string>(), phrases, depth + 1);
        for (int i = 0; i < times; ++i) out += body;
    }
    return out;
}

// Louder on the bar's first beat and its middle, softer off the beat: a player's natural pulse.
int Pulse(double beat, int beatsPerBar, int base) {
    // With 4 beats and a base of 90, beats 0 to 3 get 98, 90, 94 and 90, and beat 1.5 gets 84.
    const double inBar = std::fmod(beat, beatsPerBar);
    int accent = -6;
    if (std::abs(inBar) < kEpsilon) accent = 8;
    else if (beatsPerBar % 2 == 0 && std::abs(inBar - beatsPerBar / 2.0) < kEpsilon) accent = 4;
    else if (std::abs(inBar - std::round(inBar)) < kEpsilon) accent = 0;
    // The floor is 1 because MIDI treats a note-on with velocity 0 as a note-off.
    return std::clamp(base + accent, 1, 127);
}

struct Token {
    std::vector<int> pitches;  // empty for a rest
    double beats = 1;
    int velocity = -1;  // -1: the track's pulse
};

// On a drum track the names in the table come first, then "n" with a number gives the MIDI note
// directly, so "n45" is 45. Other names fall through to ordinary pitches.
int ParseSound(const std::string& name, bool drums) {
    if (drums) {
        if (const auto it = DrumNames().find(name); it != DrumNames().end()) return it->second;
        if (name.size() > 1 && name[0] == 'n') return std::stoi(name.substr(1));
    }
    if (const auto pitch = ParsePitch(name)) return *pitch;
    throw std::runtime_error("unknown note \"" + name + "\"");
}

// NAME[+NAME...][:BEATS][!VELOCITY]; a missing length repeats the last one.
Token ParseToken(const std::string& word, bool drums, double& lastBeats) {
    Token token;
    std::string body = word;
    // Suffixes are cut from the back: "C4+E4:1/2!100" loses "!100", then ":1/2", and leaves the
    // names to split at "+".
    if (const auto bang = body.find('!'); bang != std::string::npos) {
        token.velocity = std::clamp(std::stoi(body.substr(bang + 1)), 1, 127);
        body.erase(bang);
    }
    if (const auto colon = body.find(':'); colon != std::string::npos) {
        // Written through to the caller's variable, which is how the length carries over to the
        // next token.
        lastBeats = ParseBeats(body.substr(colon + 1));
        body.erase(colon);
    }
    token.beats = lastBeats;
    // A rest gets no pitches but still has a length, so time moves on.
    if (body != "r")
        for (const auto& name : Split(body, '+')) token.pitches.push_back(ParseSound(name, drums));
    return token;
}

// Good for one Read, which moves the finished score out. The JSON is held by reference and must
// outlive the reader.
class Reader {
public:
    explicit Reader(const json& source) : source_(source) {}

    Score Read() {
        score_.tempo = source_.value("tempo", 120.0);
        score_.beatsPerBar = source_.value("beatsPerBar", 4);
        score_.key = source_.value("key", "");
        score_.reverbRoom = source_.value("reverbRoom", 0.5);
        score_.reverbLevel = source_.value("reverbLevel", 0.6);
        if (score_.tempo <= 0 || score_.beatsPerBar <= 0) throw std::runtime_error("tempo and bar must be positive");
        if (!score_.key.empty() && !ParseKey(score_.key)) throw std::runtime_error("unknown key \"" + score_.key + "\"");
        ReadChords();
        int nextChannel = 0;
        for (const auto& part : source_.at("tracks")) {
            Track track;
            track.name = part.value("name", "");
            track.role = part.value("role", "");
            track.program = part.value("program", 0);
            track.volume = part.value("volume", 100);
            track.pan = part.value("pan", 64);
            track.reverb = part.value("reverb", 40);
            track.drums = part.value("drums", false);
            if (track.drums) {
                track.channel = kDrumChannel;
            } else {
                // Pitched tracks take channels in order and step over 9, so the tenth of them gets
                // 10. Drum tracks share channel 9.
                if (nextChannel == kDrumChannel) ++nextChannel;
                track.channel = nextChannel++;
            }
            if (track.channel > 15) throw std::runtime_error("more than 15 tracks");
            // Stored before its notes are read, because ReadNotes and ReadPattern look up the
            // drums flag and the role through the index.
            score_.tracks.push_back(track);
            const std::size_t index = score_.tracks.size() - 1;
            try {
                const double end = part.contains("pattern") ? ReadPattern(part, index) : ReadNotes(part, index);
                if (!score_.bars.empty() && std::abs(end - score_.lengthBeats) > kEpsilon)
                    throw std::runtime_error("lasts " + std::to_string(end) + " beats, the chords " +
                                             std::to_string(score_.lengthBeats));
                // Without chords the longest track sets the length.
                score_.lengthBeats = std::max(score_.lengthBeats, end);
            } catch (const std::exception& error) {
                throw std::runtime_error("track \"" + track.name + "\": " + error.what());
            }
        }
        // Stable, so notes starting on the same beat stay in the order they were added.
        std::stable_sort(score_.notes.begin(), score_.notes.end(),
                         [](const Note& a, const Note& b) { return a.beat < b.beat; });
        return std::move(score_);
    }

private:
    void ReadChords() {
        if (!source_.contains("chords")) return;
        for (const auto& bar : Split(source_.at("chords").get<std::string>(), '|')) {
            std::vector<Chord> chords;
            for (const auto& symbol : Words(bar)) {
                const auto chord = ParseChord(symbol);
                if (!chord) throw std::runtime_error("unknown chord \"" + symbol + "\"");
                chords.push_back(*chord);
            }
            // Blank bars are dropped, so "| C | F |" is two bars, not three.
            if (!chords.empty()) score_.bars.push_back(std::move(chords));
        }
        score_.lengthBeats = static_cast<double>(score_.bars.size()) * score_.beatsPerBar;
    }

    void Add(std::size_t track, double beat, double beats, int pitch, int velocity) {
        if (pitch < 0 || pitch > 127) throw std::runtime_error("note out of range");
        score_.notes.push_back({track, beat, beats, pitch, velocity});
    }

    double ReadNotes(const json& part, std::size_t track) {
        const bool drums = score_.tracks[track].drums;
        // The share of the written length that sounds: at 0.92 a one-beat note stops after 0.92
        // beats, while the next still starts a full beat later.
        const double gate = part.value("gate", 0.92);
        const int base = part.value("velocity", 90);
        const int transpose = part.value("transpose", 0);
        const std::string text = ExpandPhrases(part.at("notes").get<std::string>(), source_.value("phrases", json::object()));
        double beat = 0, lastBeats = 1;
        int bar = 1;
        for (const auto& word : Words(text)) {
            if (word == "|") {
                // Adding the tolerance first carries a sum just short of the line over it:
                // 3.9999999 in a bar of 4 would leave almost 4, but now leaves about 0.0000009.
                if (std::abs(std::fmod(beat + kEpsilon, score_.beatsPerBar)) > 2 * kEpsilon)
                    throw std::runtime_error("bar " + std::to_string(bar) + " does not add up");
                ++bar;
                continue;
            }
            Token token;
            try {
                token = ParseToken(word, drums, lastBeats);
            } catch (const std::invalid_argument&) {
                throw std::runtime_error("bad token \"" + word + "\" in bar " + std::to_string(bar));
            }
            const int velocity = token.velocity > 0 ? token.velocity : Pulse(beat, score_.beatsPerBar, base);
            for (int pitch : token.pitches) Add(track, beat, token.beats * gate, pitch + transpose, velocity);
            beat += token.beats;
        }
        return beat;
    }

    // Degrees such as "R:1 5+8:1" played over every chord, restarted on each chord, cut at its end.
    double ReadPattern(const json& part, std::size_t track) {
        if (score_.bars.empty()) throw std::runtime_error("a pattern needs chords");
        const auto low = ParsePitch(part.value("low", "C3"));
        if (!low) throw std::runtime_error("bad \"low\"");
        const double gate = part.value("gate", 0.85);
        const int base = part.value("velocity", 80);
        const bool bassRoot = score_.tracks[track].role == "bass";
        std::vector<int> rests = part.value("restBars", std::vector<int>{});
        struct Step {
            std::vector<std::string> degrees;
            double beats;
        };
        std::vector<Step> steps;
        double lastBeats = 1;
        for (const auto& word : Words(part.at("pattern").get<std::string>())) {
            std::string body = word;
            if (const auto colon = body.find(':'); colon != std::string::npos) {
                lastBeats = ParseBeats(body.substr(colon + 1));
                body.erase(colon);
            }
            steps.push_back({body == "r" ? std::vector<std::string>{} : Split(body, '+'), lastBeats});
        }
        // The step index wraps with a remainder by the number of steps, which must not be zero.
        if (steps.empty()) throw std::runtime_error("empty pattern");
        double beat = 0;
        for (std::size_t bar = 0; bar < score_.bars.size(); ++bar) {
            const auto& chords = score_.bars[bar];
            const double span = static_cast<double>(score_.beatsPerBar) / static_cast<double>(chords.size());
            // restBars counts bars from 1. A resting bar adds no notes, but the beat still moves
            // past it.
            const bool resting = std::find(rests.begin(), rests.end(), static_cast<int>(bar) + 1) != rests.end();
            for (const auto& chord : chords) {
                // The lowest note of the root's pitch class at or above low. With low at 48 and F
                // (5), -43 % 12 is -7, adding 12 gives 5, and the root is 53.
                const int root = *low + ((chord.root - *low) % 12 + 12) % 12;
                const int bass = *low + ((chord.bass - *low) % 12 + 12) % 12;
                double at = 0;
                for (std::size_t i = 0; !resting && at < span - kEpsilon; i = (i + 1) % steps.size()) {
                    // The last step is cut where the chord ends: steps of 1.5 beats over a span of
                    // 4 start at 0, 1.5 and 3, and the third lasts 1.
                    const double length = std::min(steps[i].beats, span - at);
                    for (const auto& degree : steps[i].degrees) {
                        const auto offset = chord.Degree(degree);
                        if (!offset) throw std::runtime_error("unknown degree \"" + degree + "\"");
                        // On a bass track the root degree plays the note after the slash, so "C/E"
                        // gives E. Other degrees still count from the chord's root.
                        const int pitch = bassRoot && *offset == 0 ? bass : root + *offset;
                        Add(track, beat + at, length * gate, pitch, Pulse(beat + at, score_.beatsPerBar, base));
                    }
                    at += steps[i].beats;
                }
                beat += span;
            }
        }
        return beat;
    }

    const json& source_;
    Score score_;
};

}  // namespace

const Chord* Score::ChordAt(double beat) const {
    if (bars.empty()) return nullptr;
    const auto bar = std::min(bars.size() - 1, static_cast<std::size_t>(std::max(0.0, beat) / beatsPerBar));
    const auto& chords = bars[bar];
    const double inBar = beat - static_cast<double>(bar) * beatsPerBar;
    // With two chords in a bar of 4, beat 6.5 is 2.5 into the second bar, and 2.5 / 2 picks index
    // 1. The tolerance gives a beat a hair before a change to the new chord. The pointer returned
    // is into bars and lasts only while they stay unchanged.
    const auto index = static_cast<std::size_t>(inBar / (static_cast<double>(beatsPerBar) / chords.size()) + kEpsilon);
    return &chords[std::min(index, chords.size() - 1)];
}

Score ParseScore(const nlohmann::json& source) { return Reader(source).Read(); }

}  // namespace soundgen
