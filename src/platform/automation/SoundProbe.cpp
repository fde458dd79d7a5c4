/*
 * Loads a clip, decodes it and reports its measurements, optionally saving the samples as a WAV
 * file. A missing clip is a normal answer, but a failed decode or write is thrown as an error.
 */
#include "platform/automation/SoundProbe.h"

#include "platform/automation/RequestError.h"
#include "platform/world/AudioClip.h"
#include "platform/world/SoundFile.h"

namespace engine {

nlohmann::json SoundProbe::Describe(const std::string& path, const std::optional<std::string>& wavFile) {
    if (path.empty()) throw RequestError("\"path\" must not be empty");
    const auto clip = AudioClip::Load(path);
    // Returns before `wavFile` is looked at, so no file is written for a missing clip.
    if (!clip) return {{"path", path}, {"found", false}};
    const auto sound = clip->Decode();
    if (!sound) throw RequestError("cannot decode the sound \"" + path + "\"");
    nlohmann::json answer{{"path", path},           {"found", true},          {"seconds", sound->Seconds()},
                          {"rate", sound->rate},    {"channels", sound->channels}, {"peak", sound->Peak()},
                          {"rms", sound->Rms()}};
    if (wavFile) {
        if (wavFile->empty()) throw RequestError("\"file\" must not be empty");
        if (!SoundFile::WriteWav(*sound, *wavFile)) throw RequestError("cannot write \"" + *wavFile + "\"");
        // Added only after the write succeeded, so "file" in an answer means the samples were
        // written.
        answer["file"] = *wavFile;
    }
    return answer;
}

}  // namespace engine
