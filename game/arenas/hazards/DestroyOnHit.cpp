#include "game/arenas/hazards/DestroyOnHit.h"

#include "engine/Runtime.h"

namespace game {

void DestroyOnHit::onCollisionEnter(const eng::Collision&) {
    if (pending_) return;
    pending_ = runtime().scheduler().invoke(this, kDelay, [this] {
        pending_ = 0;
        object().setActive(false);
    });
}

void DestroyOnHit::onDisable() {
    if (!pending_) return;
    runtime().scheduler().cancel(pending_);
    pending_ = 0;
}

} // namespace game
