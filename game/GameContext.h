#pragma once
// Small helpers every game component uses: the stored settings, the configuration object,
// sounds with their usual fallbacks.

#include <string_view>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/match/Store.h"

namespace game {

inline Store storeOf(const eng::Component& c) { return Store(c.runtime().prefs()); }

// The audio source of a named scene object ("SoundEffect", "Main Camera"), or null.
inline eng::AudioSource* audioSourceOf(eng::Scene& scene, std::string_view objectName) {
    eng::SceneObject* o = scene.find(objectName);
    return o ? o->getComponent<eng::AudioSource>() : nullptr;
}

// Plays a clip on `source` when both exist; a missing sound leaves the game silent, never broken.
inline void playOneShot(eng::AudioSource* source, eng::AudioClip* clip, float volume = 1.0f) {
    if (source && clip) source->playOneShot(clip, volume);
}

inline void setActive(eng::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

} // namespace game
