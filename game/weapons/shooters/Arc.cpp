#include "game/weapons/shooters/Arc.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

namespace {
eng::RigidBody* bodyOf(eng::SceneObject* o) { return o ? o->getComponent<eng::RigidBody>() : nullptr; }
eng::Vec3 stringPoint(const eng::SceneObject* o) {
    eng::Vec3 p = o->transform().position();
    p.z = Arc::kStringZ;
    return p;
}
} // namespace

void Arc::start() {
    // 1. The common start.
    frameStart(true);
    // 2. The bow arm held straight.
    if (auto* hinge = BrasCorrection ? BrasCorrection->getComponent<eng::HingeJoint>() : nullptr) {
        hinge->setUseLimits(true);
        hinge->setLimits({-kArmPlay, kArmPlay});
    }
    // The arms and torso are the fighter's for the whole fight: their bodies are kept here
    // rather than looked up by name every step.
    forearmBody_ = bodyOf(AvantBras);
    handBody_ = bodyOf(Bras);
    bowArmBody_ = bodyOf(AvantBras2);
    torsoBody_ = bodyOf(Corps);
    ghost_.prepare(PlayerParent);
}

bool Arc::aiming() const { return direction.sqrMagnitude() > kArmThreshold; }

void Arc::drawingPose() {
    const eng::Vec2 d = direction;
    if (forearmBody_) forearmBody_->addForce((eng::Vec2{0, 0.2f} - d) * (300.0f / 3.0f));
    if (handBody_) handBody_->addForce((d + eng::Vec2{0, 0.4f}) * (100.0f / 3.0f));
    if (bowArmBody_) bowArmBody_->addForce((d + eng::Vec2{0, 0.4f}) * (100.0f * 0.25f));
}

void Arc::dashNow() {
    CooldownUlt = kUltRecovery;
    ready::paint(gunsprite, kDashing);
    ghost_.begin(kUltRecovery - kDashEndsAt);
    if (torsoBody_) torsoBody_->addForce(Power * dash, eng::ForceMode::Impulse);
    playOneShot(source, DashSound);
    powerFired();
}

void Arc::shoot() {
    eng::SceneObject* o = SuperBullet.firstFree();
    if (!o) return;   // every arrow is out: the wait starts again
    Cooldown = kShotRecovery;
    eng::Transform& t = o->transform();
    t.setPosition(transform().position());
    t.setAngle(transform().angle());
    t.translate({0, kArrowAhead, 0}, eng::Space::Self);
    o->setActive(true);
    BulletSpeed.y = Speed;
    impulseInOwnFrame(o->getComponent<eng::RigidBody>(), BulletSpeed * kShotFactor);
    shotHold_.add(rb, eng::FreezeRotation);
}

void Arc::fixedUpdate() {
    // 1. Counters.
    CoolDownShoot += 1;
    Cooldown -= 1;
    CooldownUlt -= 1;
    timeFirsAtt += 1;

    // 2. The dash is over: the fighter gets back what the ghost changed (its own layers, not
    // "the body's layer", which would put the bow's untagged pieces on its fighter).
    ghost_.step();

    // 3. Ready again: the side's colour.
    if (CooldownUlt < 0) ready::paint(gunsprite, PlayerOneOrTwo ? kRedReady : kBlueReady);

    // 4. The shot's hold on the bow's rotation ends (it lasts the step the arrow leaves in).
    if (Cooldown <= kFreeBowBelow) shotHold_.release();

    // 5-6. Aim (the arms were wired by the builder).
    readDirection();

    // 7. Steering, and the power vector.
    steer();
    keepPower();

    // 8. The drawing pose.
    if (Cooldown <= 0 && aiming()) drawingPose();

    // 9. Arming, only once the dash has recovered.
    arm(CooldownUlt < 0);

    // 10. The translucent dash.
    if (takeRelease()) dashNow();

    // 11. Shooting while aimed.
    if (timeFirsAtt > kArmingSteps && !direction.isZero()) {
        if (CoolDownShoot == kDrawSoundAt) playOneShot(source, PowerAbility);
        if (CoolDownShoot >= kShotEvery) {
            CoolDownShoot = 0;
            shoot();
        }
    }
}

// The string, after the frame's physics: straight between its ends, or drawn to the hand; and
// the arrow on the bow while it is loaded.
void Arc::lateUpdate() {
    for (eng::SpriteRenderer* s : LoadedArrow)
        if (s) s->setEnabled(Cooldown <= 0);
    if (!ArcFil || !AttachFil1 || !AttachFil2 || Cooldown >= kStringUpdatesBelow) return;
    ArcFil->setPosition(0, stringPoint(AttachFil1));
    ArcFil->setPosition(1, stringPoint(AttachFil1));
    ArcFil->setPosition(2, stringPoint(AttachFil2));
    if (Cooldown <= 0 && aiming() && Bras) ArcFil->setPosition(1, stringPoint(Bras));
}

} // namespace game
