#pragma once
// The sound of a power object as it comes into the fight: `clip` plays once every time its
// object is switched on (a barrier going up, a block starting to fall, a piston's stroke), on
// the "SoundEffect" source unless another is set.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace game {

class PowerSound : public eng::Component {
public:
    eng::AudioClip* clip = nullptr;
    eng::AudioSource* source = nullptr;
    float volume = 1;

protected:
    void onEnable() override;
};

} // namespace game
