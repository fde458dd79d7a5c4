/*
 * Plays one tracked sound per source through an Audio voice, alongside its own playing and paused
 * flags. The flags and start time let a source report progress even when no channel was obtained.
 * Update carries later volume and mute changes to the voice.
 */
#include "platform/world/AudioSource.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/world/AudioClip.h"

namespace engine {

float AudioSource::MixerVolume() const { return mute ? 0 : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    // Gives up the old channel first, so a source never has two tracked sounds.
    Stop();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime;
    lastVolume_ = MixerVolume();
    voice_ = Audio::Play(clip->Chunk(), loop ? -1 : 0, lastVolume_);
}

void AudioSource::Stop() {
    Audio::Halt(voice_);
    voice_ = {};
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    Audio::Pause(voice_);
    // Pausing a stopped source leaves it unpaused.
    paused_ = playing_;
}

void AudioSource::UnPause() {
    Audio::Resume(voice_);
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    // The voice is dropped, so Stop, Pause and later volume changes do not reach this sound.
    Audio::Play(oneShot->Chunk(), 0, MixerVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || paused_) return false;
    // If another sound has taken the channel, this one counts as finished.
    if (Audio::IsOpen() && voice_.channel >= 0) return Audio::IsPlaying(voice_);
    // Without a device (or a channel) a sound "plays" for its length, forever when looping.
    return loop || (clip && Time::unscaledTime - startedAt_ < clip->Length());
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3, float volume) {
    if (clip) Audio::Play(clip->Chunk(), 0, volume);
}

void AudioSource::OnEnable() {
    // A sound already started by Play is not restarted.
    if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::Update() {
    // Mute and volume follow the fields from frame to frame.
    if (const float now = MixerVolume(); now != lastVolume_) {
        Audio::SetVolume(voice_, now);
        lastVolume_ = now;
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
