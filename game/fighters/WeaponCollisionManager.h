#pragma once
// The hit component on each damaging weapon part. A contact with the other fighter's weak
// point, limb or head takes health from that fighter's bar and pushes the touched body away
// with a force that grows with this part's speed; a clash with a weapon stuns this fighter's
// arm and pushes the other weapon. Every hit shows a spark and plays a sound.
//
// Cool-downs after a hit: damage again after 5 steps, forces after 10. Between 6 and 10
// steps after a hit a contact takes damage but pushes nothing and restarts no cool-down.
//
// DAMAGE is the design's value (the scenes', and what weapons write at run time); the duel
// plays every weapon's damage at 0.4 of it (docs/balance.md), applied here and nowhere else:
// a hit takes effectiveDamage(). Every damaging contact is counted for the round report.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class RigidBody;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class barre;

class WeaponCollisionManager : public eng::Component {
public:
    static constexpr int kForceCooldown = 10;
    static constexpr int kDamageCooldown = 5;
    // The project's damage scale, 0.4, as the divisor 2.5: dividing gives the tuned values
    // (0.04 for the sword's 0.1) bit for bit, where multiplying by 0.4f would not.
    static constexpr float kDamageDivisor = 2.5f;

    bool AttackOnlyEnnemy = true;
    bool BlueObject = false;
    bool RedObject = false;
    eng::SceneObject* collision = nullptr;   // the spark, moved to the contact point
    eng::RigidBody* rbAutreCollider = nullptr;
    eng::RigidBody* Membre = nullptr;
    float chocpowerWeapon = 1;
    float chocpowerTete = 1;
    float chocpowerMember = 1;
    float chocpowerSmallMember = 1;
    float TimeReCollision = -1;
    eng::SceneObject* PlayerBout = nullptr;  // this fighter's arm tip (its driver takes the arm stun)
    eng::RigidBody* CorpsDeAutreStick = nullptr;
    float attenuation = 0;
    barre* AutreJoueur = nullptr;
    float DAMAGE = 0.1f;
    int TimeCollision = -1;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* CoupArme = nullptr;
    eng::AudioClip* CoupArme2 = nullptr;
    eng::AudioClip* CoupArme3 = nullptr;
    eng::AudioClip* CoupStickman1 = nullptr;
    eng::AudioClip* CoupStickman2 = nullptr;
    eng::AudioClip* CoupStickman3 = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;

    // The health one hit of DAMAGE takes (before the head, torso and limb divisions).
    float effectiveDamage() const { return DAMAGE / kDamageDivisor; }

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    void findReferences();
    void spark(eng::Vec2 at);
    void bodySound();
    void takeHealth(float amount, eng::Vec2 at);

    PlayerDirection* DirPlayer = nullptr;
    GameManager* gManag = nullptr;
};

} // namespace game
