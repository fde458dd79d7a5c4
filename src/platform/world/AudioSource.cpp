#include "platform/world/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/world/Audio.h"
#include "platform/world/AudioClip.h"

namespace engine {

int AudioSource::MixerVolume() const {
    return mute ? 0 : static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

bool AudioSource::OwnsChannel() const {
    return channel_ >= 0 && Audio::IsOpen() && clip && Mix_GetChunk(channel_) == clip->Chunk();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime;
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr) return;
    channel_ = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume());
}

void AudioSource::Stop() {
    if (OwnsChannel()) Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (OwnsChannel()) Mix_Pause(channel_);
    paused_ = playing_;
}

void AudioSource::UnPause() {
    if (OwnsChannel()) Mix_Resume(channel_);
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    Mix_Chunk* chunk = oneShot->Chunk();
    if (chunk == nullptr) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(MixerVolume() * std::clamp(volumeScale, 0.0f, 1.0f)));
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || paused_) return false;
    if (channel_ >= 0 && Audio::IsOpen()) return OwnsChannel() && Mix_Playing(channel_) != 0;
    // Without a device a sound "plays" for its length (forever when looping).
    return loop || (clip && Time::unscaledTime - startedAt_ < clip->Length());
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3, float volume) {
    if (!clip) return;
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::Update() {
    if (OwnsChannel()) Mix_Volume(channel_, MixerVolume());
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
