#include "game/weapons/sabre/lightsab.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/fighters/WeaponCollisionManager.h"

namespace game {

namespace {

void enableBox(eng::SceneObject* o, bool on) {
    if (!o) return;
    if (auto* box = o->getComponent<eng::BoxCollider>()) box->setEnabled(on);
}

void show(eng::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void lightsab::start() {
    mainHing = getComponent<eng::HingeJoint>();
    saberStat = getComponent<WeaponCollisionManager>();
    ownBox_ = getComponent<eng::BoxCollider>();
    frameStart(true);
    if (!MainSabre) return;
    setForm(DoubleActive);
    runtime().scheduler().invokeRepeating(this, 1.0, 1.0, [this] { PowerRandom(); });
}

void lightsab::fixedUpdate() {
    // 1. The double blade is pushed along the previous step's aim, whatever the cool-down.
    if (DoubleActive && rb) rb->addForce(direction * (kDoublePush * stepLength()), eng::ForceMode::Impulse);
    // 2-3. Counters; steering with the previous step's aim.
    countSteps();
    steer();
    // 4. This step's aim, and the last non-zero one.
    readDirection();
    keepPower();
    // 5. Arming behind the cool-down; the lightning stops hitting at Cooldown 1.
    if (Cooldown <= 0) arm(true);
    else if (Cooldown == 1 && MainSabre) enableBox(forceEclairPower, false);
    // The blast of a force punch hits for its own few steps, counted as the lightning's.
    if (punchLeft_ > 0 && --punchLeft_ == 0) enableBox(forcePunchPower, false);
    // 6. The power hit.
    if (takeRelease()) powerHit();
}

void lightsab::powerHit() {
    // Both sabres fire in the same step; the pair's sound is the main sabre's.
    if (MainSabre) playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    directionChosen = false;
    if (!MainSabre) return;
    setForm(!DoubleActive);
    powerFired();
    if (powerAcitavtion) unleash();
}

void lightsab::setForm(bool twin) {
    DoubleActive = twin;
    const Form& f = twin ? doubled : single;
    if (ownBox_) {
        ownBox_->setOffset(f.offset);
        ownBox_->setSize(f.size);
    }
    if (!twin && AutreSabre) AutreSabre->transform().setPosition(transform().position());
    show(AutreSabre, !twin);
    show(doubleSabreApp, twin);
    if (saberStat) {
        saberStat->DAMAGE = f.DAMAGE;
        saberStat->chocpowerMember = f.chocpowerMember;
        saberStat->chocpowerSmallMember = f.chocpowerSmallMember;
        saberStat->chocpowerWeapon = f.chocpowerWeapon;
    }
    if (mainHing) {
        mainHing->setLimits({-f.hingeLimit, f.hingeLimit});
        mainHing->setUseLimits(true);
    }
}

// The charged force power goes out along the last aim (the aim itself is zero at the release).
void lightsab::unleash() {
    powerAcitavtion = false;
    const float a = std::atan2(Power.y, Power.x) * eng::kRad2Deg;
    if (power == kLightning) {
        show(forceEclair, false);
        placeForce(forceEclairPower, a - 90);
        playOneShot(source, PowerAbilityElectric, 0.7f);
    } else if (power == kForcePunch) {
        show(forcePunch, false);
        placeForce(forcePunchPower, a - 90);
        if (forcePunchPower)
            if (auto* body = forcePunchPower->getComponent<eng::RigidBody>()) body->setVelocity(Power * punchSpeed);
        punchLeft_ = punchSteps;
        playOneShot(source, PowerAbilityForcePunch, 0.8f);
    }
}

// At the sabre, turned to `degrees`, started again with its collider on.
void lightsab::placeForce(eng::SceneObject* p, float degrees) {
    if (!p) return;
    p->transform().setPosition(rb ? eng::Vec3(rb->position().x, rb->position().y, 0) : transform().position());
    p->transform().setAngle(degrees);
    p->setActive(false);
    enableBox(p, true);
    p->setActive(true);
}

void lightsab::PowerRandom() {
    if (powerAcitavtion) return;
    power = runtime().random().range(0, kDraws);
    if (power == kLightning) {
        show(forceEclair, true);
        powerAcitavtion = true;
        playOneShot(source, PowerAbilityElectric, 0.2f);
    } else if (power == kForcePunch) {
        show(forcePunch, true);
        powerAcitavtion = true;
        playOneShot(source, PowerAbilityForcePunch, 0.6f);
    }
}

} // namespace game
