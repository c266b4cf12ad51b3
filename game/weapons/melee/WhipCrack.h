#pragma once
// The whip's crack: what a player sees and hears of the tip snapping. When the tip's speed
// against the arm rises past `crackSpeed` while the whip is ready (its cool-down run out), a
// flash bursts at the tip along its flight and the crack sounds; the next crack may come
// `rearmSteps` later. It moves nothing: the whip has no power hit, and its hits are the
// tip's own. The flash ends by its lifetime.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class RigidBody;
struct AudioClip;
} // namespace eng

namespace game {

class fouet;

class WhipCrack : public eng::Component {
public:
    fouet* whip = nullptr;                // the tip's component (its body, its arm, its readiness)
    float crackSpeed = 22;                // tip speed against the arm, units per second
    int rearmSteps = 25;
    eng::SceneObject* flash = nullptr;    // the burst at the tip, pointing up along the crack
    eng::AudioClip* sound = nullptr;
    eng::AudioSource* source = nullptr;   // the whip's own source when not set
    int cracks = 0;                       // cracks since the fight began

    // The tip's speed against the arm in the last physics step.
    float tipSpeed() const;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    eng::RigidBody* arm_ = nullptr;
    int sinceCrack_ = 0;
    bool wasFast_ = false;
};

} // namespace game
