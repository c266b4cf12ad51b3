/*
 * Keeps one static list of bodies and their earlier constraints, filled by freezing and emptied by
 * restoring. Before the list is used, the scene load count is compared with the one it was made
 * under, so pointers from another load are dropped, not followed.
 */
#include "game/modes/SurvivalFreeze.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"

namespace game {

void SurvivalFreeze::forgetOtherLoads(const eng::Component& by) {
    const int load = by.runtime().scenes().loadCount();
    if (load_ == load) return;
    held_.clear();   // bodies of an unloaded scene: never touched again
    load_ = load;
}

void SurvivalFreeze::freeze(const eng::Component& by, eng::RigidBody* body) {
    if (!body) return;
    forgetOtherLoads(by);
    // A second entry would record FreezeAll as the body's own constraints, and restore would leave
    // it frozen.
    const bool known = std::any_of(held_.begin(), held_.end(), [body](const Held& h) { return h.body == body; });
    if (!known) held_.push_back({body, body->constraints()});
    body->setConstraints(eng::FreezeAll);
}

void SurvivalFreeze::restore(const eng::Component& by) {
    forgetOtherLoads(by);
    for (const Held& h : held_)
        if (!h.body->isDestroyed()) h.body->setConstraints(h.constraints);
    held_.clear();
}

size_t SurvivalFreeze::held(const eng::Component& by) {
    forgetOtherLoads(by);
    return held_.size();
}

} // namespace game
