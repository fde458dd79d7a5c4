#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/SoundFile.h"

struct Mix_Chunk;

namespace engine {

// A sound by resource path ("Audio/click", as .ogg, .wav or .mp3), decoded for the device when
// first played.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The same path gives the same clip; null when no file exists.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Every clip directly under a resource folder ("Sound"), sorted by name.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(std::string_view folder);
    // Frees every decoded sound (before the device closes) and forgets the clips.
    static void ClearCache();

    // The file's name without its extension ("click").
    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // Seconds, known with or without a device; 0 for a file that cannot be read.
    float Length();
    // The decoded sound for the device, or null without a device or for a file that cannot be read.
    Mix_Chunk* Chunk();
    void ReleaseChunk();
    // The samples, decoded without the device (for checks and tools).
    std::optional<DecodedSound> Decode() const { return SoundFile::Decode(file_); }

private:
    AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

    std::string name_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;
    std::optional<float> length_;
};

}  // namespace engine
