/*
 * Adding records, per body, the bits newly set and the constraints that resulted; releasing
 * compares against that result before taking the bits off. The entries below count_ are the live
 * ones.
 */
#include "game/weapons/ConstraintHold.h"

#include "engine/core/Assert.h"
#include "engine/physics/RigidBody.h"

namespace game {

void ConstraintHold::add(eng::RigidBody* body, unsigned bits) {
    if (!body || body->isDestroyed()) return;
    const unsigned before = body->constraints();
    // With constraints 4 and bits 6, only 2 is recorded, so release goes from 6 back to 4.
    const unsigned added = bits & ~before;
    if (added == 0) return;
    for (int i = 0; i < count_; ++i) {
        Held& h = held_[size_t(i)];
        if (h.body != body) continue;
        body->setConstraints(before | added);
        // Bits of repeated adds gather in one entry, so a single release removes them together.
        h.added |= added;
        h.left = body->constraints();
        return;
    }
    DUEL_ASSERT(count_ < kMaxBodies, "a constraint hold keeps at most kMaxBodies bodies");
    if (count_ == kMaxBodies) return;
    body->setConstraints(before | added);
    held_[size_t(count_++)] = {body, added, body->constraints()};
}

void ConstraintHold::release() {
    for (int i = 0; i < count_; ++i) {
        const Held& h = held_[size_t(i)];
        if (h.body->isDestroyed() || h.body->constraints() != h.left) continue;
        h.body->setConstraints(h.left & ~h.added);
    }
    count_ = 0;
}

} // namespace game
