/*
 * Finds sound files by resource path and shares one clip per path through a process-wide cache.
 * Loading only records the file; the mixer chunk is made on the first Chunk call with an open
 * device and kept until ReleaseChunk. Clips may outlive the cache, since callers share ownership.
 */
#include "platform/world/AudioClip.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "platform/io/Resources.h"
#include "platform/world/Audio.h"

namespace engine {
namespace {

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip::~AudioClip() { ReleaseChunk(); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    const auto file = Resources::FindFile(path, {".ogg", ".wav", ".mp3"});
    // A miss is not cached, so the next Load of this path searches again.
    if (!file) {
        spdlog::debug("no sound at {}", path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(file->stem().string(), *file));
    Cache().emplace(std::string(path), clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& file : Resources::ListFolder(folder, {".ogg", ".wav", ".mp3"})) {
        // A name found under two roots, or with two extensions, is one clip: the first root's.
        auto clip = Load(std::string(folder) + "/" + file.stem().string());
        if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(std::move(clip));
    }
    return clips;
}

void AudioClip::ClearCache() {
    // Chunks are released explicitly because a clip still held elsewhere survives the clear, and
    // its chunk must not outlast the device.
    for (auto& [path, clip] : Cache()) clip->ReleaseChunk();
    Cache().clear();
}

void AudioClip::ReleaseChunk() {
    if (chunk_ != nullptr && Audio::IsOpen()) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    // Allows a new attempt after the device is reopened.
    failed_ = false;
}

float AudioClip::Length() {
    // A failure is stored as 0, so an unreadable file is measured once only.
    if (!length_) length_ = static_cast<float>(SoundFile::Length(file_).value_or(0));
    return *length_;
}

Mix_Chunk* AudioClip::Chunk() {
    // A closed device does not set failed_, so the clip can still load once one opens.
    if (chunk_ != nullptr || failed_ || !Audio::IsOpen()) return chunk_;
    // A file our own reader refuses never reaches the mixer, which leaks on some damaged files.
    if (Length() <= 0) {
        // Remembered so that later plays neither reread the file nor repeat the warning.
        failed_ = true;
        spdlog::warn("cannot read sound {}", file_.string());
        return nullptr;
    }
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (chunk_ == nullptr) {
        failed_ = true;
        spdlog::warn("cannot read sound {}: {}", file_.string(), Mix_GetError());
    }
    return chunk_;
}

}  // namespace engine
