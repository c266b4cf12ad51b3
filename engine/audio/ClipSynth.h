#pragma once
// The game's sounds, synthesized in code (there are no sound files): hits, clashes, moves,
// menu sounds, jingles and the music loop. Every clip is mono 16-bit at 44100 Hz, starts and
// ends at silence (no click when it starts or is cut off) and peaks below full scale.
// The same name always gives the same samples.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::synth {

constexpr int kSampleRate = 44100;

// Every clip name the synthesizer knows, in a fixed order.
const std::vector<std::string>& clipNames();

// The samples of a named clip; empty for an unknown name.
std::vector<int16_t> makeClip(std::string_view name);

// The weapons' power sounds are made when a fight whose weapons use them is built, not with the
// others at start-up: a run that never fights with a weapon never holds its sound.
bool madeOnDemand(std::string_view name);

} // namespace eng::synth
