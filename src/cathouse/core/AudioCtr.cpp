/*
 * Plays one looping music track and a growing pool of one-shot effects, all through audio sources
 * on this node. Awake indexes the clips by name and makes the first sources before it subscribes
 * Refresh, which the Init and Music events then call to match every source to the saved sound
 * setting.
 */
#include "cathouse/core/AudioCtr.h"

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"

namespace PUX_Cat {
namespace {

bool SoundOn() { return PUX_DataManager::Instance().GameData().Music(); }

}  // namespace

void AudioCtr::Awake() {
    _instance = this;
    for (const auto& clip : engine::AudioClip::LoadAll("Sound"))
        if (clip) clips[clip->Name()] = clip;
    music = GetNode()->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* first = GetNode()->AddComponent<engine::AudioSource>();
    effects.emplace_back(first);
    lastEffect = first;
    if (SoundOn()) PlayBGaudio("bg");
    EventCenter::AddListener(EventType::Init, CallBack<>::Bind<&AudioCtr::Refresh>(this));
    EventCenter::AddListener(EventType::Music, CallBack<>::Bind<&AudioCtr::Refresh>(this));
}

void AudioCtr::OnDestroy() {
    // The handler check keeps RemoveListener from logging a warning when an event has already lost
    // its handlers.
    for (EventType type : {EventType::Init, EventType::Music})
        if (EventCenter::HasListeners(type)) EventCenter::RemoveListener(type, CallBack<>::Bind<&AudioCtr::Refresh>(this));
    // A newer controller may have taken over the static reference, so it is cleared only while it
    // still points here.
    if (_instance == this) _instance = nullptr;
}

void AudioCtr::Refresh() {
    const bool on = SoundOn();
    for (auto* source : GetNode()->GetComponents<engine::AudioSource>()) source->SetEnabled(on);
    if (on) PlayBGaudio("bg");
}

void AudioCtr::PlayBGaudio(const std::string& clip) {
    const auto found = clips.find(clip);
    if (found == clips.end() || !music) return;
    // Asking again for the track that is already playing leaves it running, so repeated refreshes
    // do not restart it.
    if (music->clip == found->second && music->IsPlaying()) return;
    music->clip = found->second;
    music->mute = !SoundOn();
    music->Play();
}

engine::AudioSource* AudioCtr::PlayAudioEffect(const std::string& clip, float volume) {
    const auto found = clips.find(clip);
    if (found == clips.end()) return lastEffect.Get();
    engine::AudioSource* source = nullptr;
    // The first idle source is reused and one is added only when all are busy: three overlapping
    // effects leave three sources.
    for (auto& effect : effects)
        if (effect && !effect->IsPlaying()) {
            source = effect.Get();
            break;
        }
    if (source == nullptr) {
        source = GetNode()->AddComponent<engine::AudioSource>();
        effects.emplace_back(source);
    }
    source->loop = false;
    source->clip = found->second;
    source->mute = !SoundOn();
    source->volume = volume;
    source->Play();
    lastEffect = source;
    return source;
}

void AudioCtr::Effect(const std::string& clip, float volume) {
    if (_instance) _instance->PlayAudioEffect(clip, volume);
}

}  // namespace PUX_Cat
