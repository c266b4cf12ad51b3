#include "game/weapons/powers/Guitarre.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Guitarre::start() {
    frameStart(true);
    drawPower();
    paintReady();
}

void Guitarre::drawPower() { StatePower = runtime().random().range(0, kPowerCount); }

void Guitarre::paintReady() { ready::paint(symboleUlt, kIndicator[size_t(StatePower)]); }

void Guitarre::placeLaser() {
    if (!Laser) return;
    Laser->transform().setPosition(transform().position());
    Laser->transform().setAngle(transform().angle() + sideTurn(PlayerOneOrTwo, kLaserTurn));
}

void Guitarre::fixedUpdate() {
    // Counters, steering with the last aim, the aim, arming and the indicator while ready.
    const bool release = frameStep({Steering::BeforeReading, true, false, true});

    // The beam and the wind go where the guitar goes, the first 90 steps of the cool-down.
    if (Cooldown > kFollowAbove) {
        if (UpSouffle && UpSouffle->activeSelf()) UpSouffle->transform().setPosition(transform().position());
        if (Laser && Laser->activeSelf()) placeLaser();
    }

    // The laser's frozen rotation runs out in the 79th step after firing.
    if (CountLaserBlock > 0) {
        CountLaserBlock -= 1;
        if (CountLaserBlock == 1 && rb) rb->setConstraints(rb->constraints() & ~unsigned(eng::FreezeRotation));
    }

    if (release) firePower();
}

void Guitarre::firePower() {
    Cooldown = kPowerCooldown;
    switch (StatePower) {
    case kUpdraft:
        playOneShot(source, PowerAbilityMONTE);
        if (UpSouffle) {
            UpSouffle->transform().setPosition(transform().position());
            UpSouffle->setActive(true);
        }
        break;
    case kNotes:
        playOneShot(source, PowerAbilitySTAGNE);
        placePower(RandomAttackNote, transform(), 0, Restart::Yes);
        break;
    case kLaser:
        playOneShot(source, PowerAbilityATTACK);
        if (Laser) {
            placeLaser();
            Laser->setActive(true);
        }
        if (rb) rb->setConstraints(rb->constraints() | eng::FreezeRotation);
        CountLaserBlock = kLaserBlockSteps;
        break;
    default: break;
    }
    powerFired();
    drawPower();
    ready::paint(symboleUlt, kSpent);
}

} // namespace game
