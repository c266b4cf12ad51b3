#pragma once
// The bodies a survival game over froze, each with the constraints it had before, so that a
// revive gives back exactly those: a body designed with a frozen rotation keeps it, and a
// fighter still in its opening freeze stays frozen. Only the first freeze of a body in a
// scene load is recorded (a body frozen twice keeps its original constraints).
//
// One record for the whole fight scene, shared by every survival bar (a two-player run has
// two) and the terrain; it belongs to the scene load it was made in, and a record of an
// earlier load is dropped unread.

#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class RigidBody;
}

namespace game {

class SurvivalFreeze {
public:
    // Freezes `body` completely, recording its constraints the first time in this load.
    static void freeze(const eng::Component& by, eng::RigidBody* body);
    // Gives every recorded body its own constraints back and forgets them.
    static void restore(const eng::Component& by);
    // Bodies held now (in the scene load of `by`).
    static size_t held(const eng::Component& by);

private:
    struct Held {
        eng::RigidBody* body;
        unsigned constraints;
    };
    static void forgetOtherLoads(const eng::Component& by);

    static inline std::vector<Held> held_;
    static inline int load_ = -1;
    static inline const ResetBetweenRuns statics_{held_, load_};
};

} // namespace game
