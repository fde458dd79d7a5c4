#include "platform/world/AudioClip.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <map>

#include "platform/io/Resources.h"
#include "platform/world/Audio.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip::~AudioClip() { ReleaseChunk(); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    const auto file = Resources::FindFile(path, {".ogg", ".wav", ".mp3"});
    if (!file) {
        spdlog::debug("no sound at {}", path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(file->stem().string(), *file));
    Cache().emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() {
    for (auto& [path, clip] : Cache()) clip->ReleaseChunk();
    Cache().clear();
}

void AudioClip::ReleaseChunk() {
    if (chunk_ != nullptr && Audio::IsOpen()) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    failed_ = false;
}

Mix_Chunk* AudioClip::Chunk() {
    if (chunk_ != nullptr || failed_ || !Audio::IsOpen()) return chunk_;
    chunk_ = Mix_LoadWAV(file_.c_str());
    if (chunk_ == nullptr) {
        failed_ = true;
        spdlog::warn("cannot read sound {}: {}", file_.string(), Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0 && channels > 0) {
        const int bytesPerSample = (format & 0xFF) / 8;
        length_ = static_cast<float>(chunk_->alen) / static_cast<float>(frequency * channels * std::max(1, bytesPerSample));
    }
    return chunk_;
}

}  // namespace engine
