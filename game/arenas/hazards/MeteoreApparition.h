#pragma once
// An object rain: pooledAmount copies of `bloc` are made before the first frame; every
// fireTime seconds (the first time after fireTime), while Enable is set, the first free copy
// drops from dropHeight at a random horizontal offset in [MinPosition, MaxPosition] from the
// spawner. When every copy is still falling, that beat is skipped: nothing is created during
// the fight.
//
// Public use (a weapon's power turns the rain on and off): set Enable; CreaBlocs() drops one
// copy at once.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"

namespace game {

class MeteoreApparition : public eng::Component {
public:
    eng::Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;             // seconds between drops
    eng::Template bloc;              // one falling object
    float MinPosition = -10, MaxPosition = 10;
    int pooledAmount = 3;
    float xpos = 0;                  // last offset drawn
    bool Enable = true;
    // Height the copies drop from. 40 clears a tall arena; under a roof it must be below it.
    float dropHeight = 40;

    // Drops the first free copy (when Enable is set); false when none was free or the rain is off.
    bool CreaBlocs();
    const eng::ObjectPool& blocs() const { return blocs_; }

protected:
    void start() override;

private:
    eng::ObjectPool blocs_;
    uint64_t timer_ = 0;
};

} // namespace game
