#pragma once
// A plain projectile (a bullet, a shell, a rocket): after its first contact it flies on for a
// few physics steps, then retires and leaves its effect where it retired (a puff, a blast).
// Its hits are its hit component's; this only decides when it is gone.
//
// Countdown after the first contact: 5 steps (it retires in the 4th step after it), 4 after a
// contact with a weapon (the 3rd), 2 with InstantDestroy (the next step). Later contacts do not
// change a running countdown. A projectile that never touches anything is switched off by its
// lifetime (eng::Lifetime on the same object), without the effect.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace game {

class ball : public eng::Component {
public:
    static constexpr int kAfterContact = 5;
    static constexpr int kAfterWeapon = 4;
    static constexpr int kInstant = 2;

    eng::SceneObject* shootExplosion = nullptr;   // shown where the ball retires
    int TimeDestroy = 0;                          // retirement countdown; 0 or less: none running
    bool IsViolet = false;                        // retires without the effect
    bool InstantDestroy = false;                  // retires in the step after the first contact
    eng::AudioClip* impactSound = nullptr;        // played when the effect shows (optional)
    eng::AudioSource* source = nullptr;           // "SoundEffect" when not set

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
};

} // namespace game
