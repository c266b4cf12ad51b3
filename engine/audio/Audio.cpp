// Placeholder until the audio layer lands.
#include "engine/audio/Audio.h"
namespace eng {
AudioSystem::AudioSystem(bool) {}
AudioSystem::~AudioSystem() = default;
} // namespace eng
