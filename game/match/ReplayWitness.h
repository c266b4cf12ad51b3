#pragma once
// Sees, for the instant replay, the contacts that can decide a round: added to every
// knock-out object (a fighter's part touching it) and to every weapon part with a hit
// component (a contact that took health from the other fighter). It tells its InstantReplay
// where the contact landed and what made it; nothing else changes. Added after the object's
// own components, it is told of each contact after them, in the same step.

#include "engine/core/Component.h"

namespace game {

class InstantReplay;
class WeaponCollisionManager;

class ReplayWitness : public eng::Component {
public:
    InstantReplay* replay = nullptr;
    // Set on a weapon part: the hit component whose health taking is watched. Null on a
    // knock-out object.
    const WeaponCollisionManager* hits = nullptr;

    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override;

private:
    void seen(const eng::Collision& c);
};

} // namespace game
