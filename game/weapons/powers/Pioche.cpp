#include "game/weapons/powers/Pioche.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"

namespace game {

void Pioche::start() {
    frameStart(true);
    // Drawn twice; the second draw counts.
    drawPower();
    drawPower();
    showLogo();
}

void Pioche::drawPower() { StatePower = runtime().random().range(0, kPowerCount); }

eng::SceneObject* Pioche::logoOf(int power) const {
    switch (power) {
    case kTnt: return TntLogo;
    case kRock: return RockLogo;
    case kPiston: return PistonLogo;
    default: return nullptr;
    }
}

// The badge shows the drawn power's logo alone: a logo left on from the draw before would show
// two powers at once.
void Pioche::showLogo() {
    setActive(Logo, true);
    for (int p = 0; p < kPowerCount; ++p) setActive(logoOf(p), false);
    setActive(logoOf(StatePower), true);
}

void Pioche::fixedUpdate() {
    // Counters, steering with the last aim, the aim, arming while ready.
    const bool release = frameStep({Steering::BeforeReading, true, false, false});

    // Ready: the power drawn anew the step the cool-down ends, and its logo shown.
    if (Cooldown <= 0) {
        if (Cooldown == 0) {
            drawPower();
            showLogo();
        }
        if (symboleUlt) symboleUlt->setEnabled(false);
    }

    if (release) firePower();
}

// Switched off, put at the pick's pose, moved beside it in its own axes, then upright or turned
// by `turn` about its own z, and switched on again.
void Pioche::putBeside(eng::SceneObject* power, bool upright, float turn) {
    if (!power) return;
    eng::Transform& t = power->transform();
    power->setActive(false);
    t.setPosition(transform().position());
    t.setAngle(transform().angle());
    const eng::Vec2 o = sideOffset(PlayerOneOrTwo, kBeside);
    t.translate({o.x, o.y, 0});
    if (upright) t.setAngle(0);
    else t.rotate(turn);
    power->setActive(true);
}

void Pioche::firePower() {
    playOneShot(source, PowerAbility);
    Cooldown = kPowerCooldown;
    setActive(Logo, false);
    switch (StatePower) {
    case kTnt:
        if (Tnt) {
            Tnt->setActive(false);
            Tnt->transform().setPosition(transform().position());
            Tnt->setActive(true);
            if (auto* body = Tnt->getComponent<eng::RigidBody>()) body->addForce(Power * kTntImpulse, eng::ForceMode::Impulse);
        }
        break;
    case kRock: putBeside(Rock, true, 0); break;
    case kPiston: putBeside(Piston, false, kPistonTurn); break;
    default: break;
    }
    setActive(logoOf(StatePower), false);
    powerFired();
    if (symboleUlt) symboleUlt->setEnabled(true);
}

} // namespace game
