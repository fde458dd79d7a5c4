#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Pcm.h"

namespace soundgen {

// Sounds a General MIDI font has no instrument for, made from oscillators and filters:
//  "pop"   a soft bubble click (a sine falling in pitch): "from", "to" in Hz, "seconds";
//  "meow"  a cat's voice (a buzzing source through gliding vowel formants): "pitch" [start, top,
//          end] in Hz, "seconds", "vowels" (formant pairs in Hz: ee, ah, oo);
//  "buzz"  a short, low refusal (two detuned square pulses): "hz", "pulses", "seconds".
// Throws std::runtime_error for an unknown kind.
Pcm SynthesiseEffect(const std::string& kind, const nlohmann::json& params, int rate);

}  // namespace soundgen
