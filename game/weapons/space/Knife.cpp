#include "game/weapons/space/Knife.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/space/teleportKnife.h"

namespace game {

void Knife::start() {
    frameStart(true);
    ImageIsReady = getComponent<eng::SpriteRenderer>();
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
    // The fighter is whole now (weapon and looks on): the slash gets room for all of it here,
    // at the fight's start, not when it first goes out in the middle of the fight.
    if (SliceKnife)
        if (auto* jump = SliceKnife->getComponent<teleportKnife>()) jump->prepare();
}

void Knife::fixedUpdate() {
    // Counters, input, power vector and arming as the yoyo template.
    if (frameStep({Steering::None, true, true, false})) slash();

    // The trace follows the knife for a while, then thins out and goes.
    const eng::Vec3 here = transform().position();
    if (timeSlach > 0) {
        timeSlach -= 1;
        if (TraceKnife) TraceKnife->setPosition(1, here);
    }
    if (TraceKnife && TraceKnife->endWidth > 0) {
        TraceKnife->endWidth -= kTraceEndShrink;
        TraceKnife->startWidth -= kTraceStartShrink;
        if (TraceKnife->startWidth < kTraceHiddenBelow) TraceKnife->setEnabled(false);
    }

    if (Cooldown <= 0) ready::paint(ImageIsReady, ready::of(PlayerOneOrTwo));
}

void Knife::slash() {
    playOneShot(source, PowerAbility);
    if (SliceKnife && !SliceKnife->activeSelf() && !SliceKnife->isPendingDestroy()) {
        placePower(SliceKnife, transform());
        launch(SliceKnife, Power * kSlashImpulse);
        powerFired();
    }
    Cooldown = kSlashCooldown;
    numberOfUlt += 1;
    if (TraceKnife) {
        const eng::Vec3 here = transform().position();
        TraceKnife->setPositionCount(2);
        TraceKnife->setPosition(0, here);
        TraceKnife->setPosition(1, here);
        TraceKnife->startWidth = TraceKnife->endWidth = kTraceWidth;
        TraceKnife->setEnabled(true);
    }
    timeSlach = kTraceFollowSteps;
    if (numberOfUlt == kSlashesBeforeWait) {
        ready::paint(ImageIsReady, ready::White);
        Cooldown = kLongWait;
        numberOfUlt = 0;
    }
}

} // namespace game
