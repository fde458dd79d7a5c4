#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A sound decoded to interleaved float samples (full scale at 1).
struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0; }
    float Peak() const;
    // Root mean square over every sample.
    float Rms() const;
};

// Reads sound files without the audio device: Ogg Vorbis (libvorbisfile) and WAV (SDL).
class SoundFile {
public:
    // Null (logged) for a missing, damaged or unknown file.
    static std::optional<DecodedSound> Decode(const std::filesystem::path& file);
    // Seconds, read from the file's headers where it can be; null when unreadable.
    static std::optional<double> Length(const std::filesystem::path& file);
    // Writes 16-bit PCM WAV; false (logged) when the file cannot be written.
    static bool WriteWav(const DecodedSound& sound, const std::filesystem::path& file);
};

}  // namespace engine
