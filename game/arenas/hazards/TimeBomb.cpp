/*
 * A repeating scheduler call drives Bommbedelay once a second. It counts down and shows the
 * number; on the tick after zero it sets off the blast, or skips it if the round is decided, and
 * then shuts the bomb down for good.
 */
#include "game/arenas/hazards/TimeBomb.h"

#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"

namespace game {

void TimeBomb::start() {
    // The integer range leaves out its upper bound, hence the + 1.
    timeToActivate = runtime().random().range(kMinSeconds, kMaxSeconds + 1);
    timer_ = runtime().scheduler().invokeRepeating(this, 0.1, 1.0, [this] { Bommbedelay(); });
    rb = getComponent<eng::RigidBody>();
    source = audioSourceOf(scene(), names::SoundEffect);
}

// The banner of a decided round is shown: its sprite (an empty bar) or its text (a knock-out).
bool TimeBomb::roundIsOver() const {
    // The banner may be switched off at this time, so inactive objects are searched too.
    eng::SceneObject* msg = scene().findIncludingInactive(names::EndMessage);
    if (!msg) return false;
    auto* banner = msg->getComponent<eng::SpriteRenderer>();
    if (banner && banner->enabled()) return true;
    return !msg->children().empty() && msg->children().front()->activeInHierarchy();
}

void TimeBomb::Bommbedelay() {
    if (done_) return;
    auto* text = TimeBombe ? TimeBombe->getComponent<eng::TextMesh>() : nullptr;
    // Zero is shown for a full second before the blast: from 25, the 25th tick shows 0 and the
    // 26th, about 25.1 s after the start, explodes.
    if (timeToActivate != 0) {
        --timeToActivate;
        if (text) text->text = std::to_string(timeToActivate);
        return;
    }
    if (!roundIsOver()) {
        if (Explosion) {
            Explosion->setActive(false);
            Explosion->transform().setPosition(transform().position());
            Explosion->setActive(true);
        }
        playOneShot(source, PowerAbility);
    }
    if (rb) rb->setConstraints(eng::FreezeAll);
    if (text) text->text.clear();
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
    done_ = true;
    runtime().scheduler().cancel(timer_);
    timer_ = 0;
}

} // namespace game
