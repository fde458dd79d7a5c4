/*
 * Reads sound files into interleaved float samples without opening an audio device, measures their
 * length and writes 16-bit WAV. The extension picks the reader: libvorbis for .ogg, SDL's WAV
 * loader for the rest. Both readers give an empty optional on failure, and Decode logs it while
 * Length leaves that to the caller.
 */
#include "platform/world/SoundFile.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// The comparison is case-sensitive.
bool IsOgg(const std::filesystem::path& file) { return file.extension() == ".ogg"; }

// Ties the Vorbis handle to a scope, so early returns still close it. Copying is off because two
// copies would clear the same handle twice.
struct OggFile {
    OggVorbis_File vf{};
    bool open = false;
    explicit OggFile(const std::filesystem::path& file) { open = ov_fopen(file.c_str(), &vf) == 0; }
    ~OggFile() {
        if (open) ov_clear(&vf);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
};

std::optional<DecodedSound> DecodeOgg(const std::filesystem::path& file) {
    OggFile ogg(file);
    if (!ogg.open) return std::nullopt;
    const vorbis_info* info = ov_info(&ogg.vf, -1);
    if (info == nullptr || info->channels <= 0) return std::nullopt;
    DecodedSound sound{static_cast<int>(info->rate), info->channels, {}};
    // The total only sizes the buffer: 44100 stereo frames reserve 88200 floats. When it is
    // unknown, the vector simply grows.
    if (const ogg_int64_t total = ov_pcm_total(&ogg.vf, -1); total > 0)
        sound.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(info->channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Gives at most 4096 frames per call, in buffers owned by the decoder, so they are copied
        // out before the next read.
        const long frames = ov_read_float(&ogg.vf, &pcm, 4096, &section);
        if (frames == 0) break;
        // A damaged stretch rejects the whole file; the samples read so far are discarded.
        if (frames < 0) return std::nullopt;
        // Vorbis gives one array per channel; this interleaves them as left, right, left, right
        // for stereo.
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][f]);
    }
    return sound;
}

std::optional<DecodedSound> DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &buffer, &length) == nullptr) return std::nullopt;
    SDL_AudioCVT cvt;
    std::optional<DecodedSound> sound;
    // Only the sample format changes; rate and channel count stay as in the file. A result of 0
    // means the data is already float and is still a success.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq) >= 0) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
        // bytes of 16-bit sound with a multiplier of 2 need 2000.
        std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::copy(buffer, buffer + length, bytes.begin());
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            sound.emplace();
            sound->rate = format.freq;
            sound->channels = format.channels;
            // len_cvt is the converted size in bytes, hence the division.
            sound->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
            std::copy_n(bytes.data(), sound->samples.size() * sizeof(float), reinterpret_cast<Uint8*>(sound->samples.data()));
        }
    }
    // Reached whether or not the conversion worked, as SDL owns this buffer.
    SDL_FreeWAV(buffer);
    return sound;
}

// Writes the low byte first whatever the machine's byte order: 44100 is 0xAC44, so four bytes come
// out as 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

float DecodedSound::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float DecodedSound::Rms() const {
    if (samples.empty()) return 0;
    // Summed as double so that many small squares are not lost in a long sound.
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

std::optional<DecodedSound> SoundFile::Decode(const std::filesystem::path& file) {
    auto sound = IsOgg(file) ? DecodeOgg(file) : DecodeWav(file);
    if (!sound) spdlog::warn("cannot decode sound {}", file.string());
    return sound;
}

std::optional<double> SoundFile::Length(const std::filesystem::path& file) {
    if (IsOgg(file)) {
        OggFile ogg(file);
        if (!ogg.open) return std::nullopt;
        const double seconds = ov_time_total(&ogg.vf, -1);
        // libvorbis reports an error as a negative number.
        return seconds >= 0 ? std::optional<double>(seconds) : std::nullopt;
    }
    // A WAV is decoded completely to get its length, unlike an Ogg file, so callers do well to
    // keep the result.
    const auto sound = DecodeWav(file);
    return sound ? std::optional<double>(sound->Seconds()) : std::nullopt;
}

bool SoundFile::WriteWav(const DecodedSound& sound, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Two bytes for each 16-bit sample, counted over all channels.
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 100 samples the field is 236.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // integer PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    // Bytes per second: 44100 stereo gives 176400. The next field is the bytes in one frame, 4 for
    // stereo.
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    // Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767. A sample of -0.5
    // becomes -16384, written as 00 C0.
    for (float s : sound.samples)
        PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
    // Closed before the check, so a failure while flushing the last bytes is also reported.
    out.close();
    if (!out) spdlog::warn("cannot write {}", file.string());
    return static_cast<bool>(out);
}

}  // namespace engine
