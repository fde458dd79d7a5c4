#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// A sound by resource path ("Audio/click", as .ogg, .wav or .mp3), decoded when first played.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The same path gives the same clip; null when no file exists.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Frees every decoded sound (before the device closes) and forgets the clips.
    static void ClearCache();

    const std::string& Name() const { return name_; }
    // Seconds; 0 until decoded.
    float Length() const { return length_; }
    // The decoded sound, or null without an audio device or for a file that cannot be read.
    Mix_Chunk* Chunk();
    void ReleaseChunk();

private:
    AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

    std::string name_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;
    float length_ = 0;
};

}  // namespace engine
