/*
 * Turns a weapon part's contacts into health loss, pushes, sparks and sounds. Two counters that
 * fall by one each fixed step gate the work, one for damage and one for pushes and effects. A
 * contact takes health first, then the touched object's tag selects the push, and both counters
 * restart at the end.
 */
#include "game/fighters/WeaponCollisionManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"

namespace game {
// Runs from both start and onEnable; a source that is already set is kept, while the other
// references are looked up again.
void WeaponCollisionManager::findReferences() {
    Membre = getComponent<eng::RigidBody>();
    if (!source) source = audioSourceOf(scene(), names::MainCamera);
    Manager = scene().find(names::GameManager);
    gManag = findGameManager(scene());
}

void WeaponCollisionManager::start() { findReferences(); }

void WeaponCollisionManager::onEnable() {
    findReferences();
    // Clears both cool-downs, so the first contact after enabling counts in full.
    TimeReCollision = -1;
    TimeCollision = -1;
}

void WeaponCollisionManager::fixedUpdate() {
    if (source && gManag) source->volume = gManag->Volume;
    TimeReCollision -= 1;
    TimeCollision -= 1;
}

// The spark restarts at the contact point; it is moved before it is switched on because the
// burst leaves from where the object stands when it is enabled.
void WeaponCollisionManager::spark(eng::Vec2 at) {
    // A spark that is still active is left alone, so a hit with several contact points does not
    // restart it.
    if (!collision || collision->activeSelf()) return;
    collision->transform().setPosition({at.x, at.y, 0});
    collision->setActive(false);
    collision->setActive(true);
}

void WeaponCollisionManager::bodySound() {
    int r = runtime().random().range(0, 3);
    playOneShot(source, r == 2 ? CoupStickman3 : (r == 1 ? CoupStickman2 : CoupStickman1));
}

// One damaging contact: the other fighter's health falls, and the side of this part counts
// the hit and the health it took (no more than the bar still held).
void WeaponCollisionManager::takeHealth(float amount, eng::Vec2 at) {
    // Read before the subtraction: with 0.01 left, a hit of 0.04 is logged as 0.01.
    const float before = AutreJoueur->Hp;
    AutreJoueur->Hp -= amount;
    RoundLog::hit(RedObject, std::clamp(before, 0.0f, amount), at);
}

void WeaponCollisionManager::onCollisionEnter(const eng::Collision& c) {
    eng::SceneObject* other = c.gameObject;
    if (!other) return;
    // Contacts rejected here leave both cool-downs as they were.
    if (AttackOnlyEnnemy &&
        !((BlueObject && other->layer() == layers::RedParts) || (RedObject && other->layer() == layers::BlueParts)))
        return;

    // The speed the part moved with in the last step (a dashing blade is moved, not pushed).
    float v = Membre ? Membre->stepVelocity().magnitude() : 0.0f;

    const bool weakPoint = other->compareTag(tags::WeakPoint);
    const bool limb = other->compareTag(tags::Limb);
    const bool head = other->compareTag(tags::Head);
    if (TimeCollision < 0 && AutreJoueur) {
        // A DAMAGE of 0.1 gives 0.04, which takes 0.02 from a limb hit, about 0.027 from a weak
        // point and about 0.033 from a head.
        const float damage = effectiveDamage();
        const eng::Vec2 at = c.pointCount > 0 ? c.points[0] : other->transform().position().xy();
        if (weakPoint) takeHealth(damage / 1.5f, at);
        else if (limb) takeHealth(damage * 0.5f, at);
        else if (head) takeHealth(damage / 1.2f, at);
    }
    if (TimeReCollision >= 0) return;

    // A speed of 6 gives 60; from 20 upwards the value stays at 200.
    float a = std::min(v * 10.0f, 200.0f);
    const eng::Vec2 own = transform().position().xy();
    eng::RigidBody* otherBody = c.rigidbody;

    if (other->compareTag(tags::Weapon)) {
        for (int i = 0; i < c.pointCount; ++i) {
            eng::Vec2 p = c.points[i];
            // The value carries over between points. Starting at 60, the first point makes it 90,
            // sets a stun of 30 and caps it at 80; a second makes it 110, sets a stun of 40 and
            // caps it again.
            a += 30;
            if (PlayerBout)
                if (auto* driver = PlayerBout->getComponent<PlayerDirection>()) driver->stunBras = (a - 30) * 0.5f;
            a = std::min(a, 80.0f);
            if (a > 15) spark(p);
            eng::Vec2 n = (p - own).normalized();
            rbAutreCollider = otherBody;
            if (otherBody) otherBody->addForce(n * (a * chocpowerWeapon));
            int r = runtime().random().range(0, 3);
            playOneShot(source, r == 0 ? CoupArme : (r == 1 ? CoupArme2 : CoupArme3));
        }
    } else if (weakPoint) {
        for (int i = 0; i < c.pointCount; ++i) {
            eng::Vec2 p = c.points[i];
            bodySound();
            // Narrows the effect of speed: a start of 0 gives about 41.7 and 200 about 108.3.
            a = (a + 125) / 3;
            if (a > 5) spark(p);
            rbAutreCollider = otherBody;
            // The offset is not normalized as it is for weapons, so the push also grows with the
            // distance from this part's position.
            if (otherBody) otherBody->addForce((p - own) * (a * chocpowerSmallMember));
        }
    } else if (limb) {
        const bool twoPlayerSurvival = gManag && gManag->TwoPlayerSurvival;
        for (int i = 0; i < c.pointCount; ++i) {
            eng::Vec2 p = c.points[i];
            bodySound();
            // A start of 0 gives 10, 60 gives 30, and 90 or more gives the cap of 40.
            a = std::min((a + 30) / 3, 40.0f);
            if (a > 5) spark(p);
            rbAutreCollider = otherBody;
            if (otherBody) otherBody->addForce((p - own) * (a * chocpowerMember));
            // Outside two-player survival a second body is pushed the same way, 1.5 times as hard.
            if (!twoPlayerSurvival && CorpsDeAutreStick)
                CorpsDeAutreStick->addForce((p - own) * (a * chocpowerMember * 1.5f));
        }
    } else if (head) {
        for (int i = 0; i < c.pointCount; ++i) {
            eng::Vec2 p = c.points[i];
            bodySound();
            a = (a + 150) / 3;
            if (a > 5) spark(p);
            rbAutreCollider = otherBody;
            if (otherBody) otherBody->addForce((p - own) * (a * chocpowerTete));
        }
    }
    // Counting from 5, damage is possible again after six fixed updates, when the counter reaches
    // -1; pushes need eleven.
    TimeReCollision = kForceCooldown;
    TimeCollision = kDamageCooldown;
}

} // namespace game
