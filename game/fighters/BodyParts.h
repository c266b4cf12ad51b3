#pragma once
// The components that keep a ragdoll fighter standing and walking, one per body part:
// balance on each torso part, the two legs swinging in alternation, the feet that hold the
// body up after a ground contact, and the shield of the power block.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class RigidBody;
class HingeJoint;
} // namespace eng

namespace game {

class PlayerDirection;

// Turns its part back towards upright every step, unless stunned by a hit.
class Equilibre : public eng::Component {
public:
    eng::RigidBody* rb2D = nullptr;
    float revSpeed = 50;
    float stun = 0;
    eng::RigidBody* rg = nullptr;
    eng::Vec2 jump;
    eng::SceneObject* Epel = nullptr;
    float rot = 0;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    Equilibre* equil = nullptr;
};

// Swings this leg against the other one while the fighter is steered sideways, and sets the
// foot's hinge limits by the direction of travel.
class Jambe : public eng::Component {
public:
    eng::HingeJoint* jambe1 = nullptr;
    eng::SceneObject* jambe2 = nullptr;
    eng::RigidBody* rb = nullptr;
    float anglejambe = 0;
    float MaxSpeed = 0;
    float direction = 1;
    static inline bool moove1 = false;
    static inline const ResetBetweenRuns statics_{moove1};
    float POWER = 0;
    int state = 1;
    int time = 0;
    eng::SceneObject* DirectionBras = nullptr;
    float revSpeed = 300;
    bool droitier = false;
    eng::SceneObject* pied = nullptr;
    eng::Vec2 WeaponMoove;   // the weapon's power vector, written every step by the sword and hammer
protected:
    void start() override;
    void fixedUpdate() override;
private:
    Jambe* autrejambe = nullptr;
    PlayerDirection* BrasMove = nullptr;
    eng::HingeJoint* hip_ = nullptr;    // this leg's own hinge (to the torso)
    eng::HingeJoint* knee_ = nullptr;   // the hinge on pied
};

// Holds the body up for a while after the foot touches the ground, and refreshes the
// driver's grounded timer.
class Pied : public eng::Component {
public:
    eng::RigidBody* rg = nullptr;
    eng::Vec2 jump{0, 0};
    bool haut = false;
    float puissanceJump = 0;
    bool IsPlayer = true;
    PlayerDirection* DirectionJoueur = nullptr;
    int TimeControll = 0;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionExit(const eng::Collision& c) override;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    eng::RigidBody* rgPied = nullptr;
};

// The power block's shield: grows to sizeMax, shrinks by weapon hits.
class DefendAbility : public eng::Component {
public:
    float sizeBase = 1;
    float sizeMax = 6;
    float size = 1;
    float growFactor = 0.25f;
    bool attackedShield = false;
    bool reachMaxSize = false;
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override;
protected:
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
private:
    void hitBy(const eng::SceneObject* other);
    void captureBase();
    float baseSize = 1;
    bool startedOnce_ = false;   // baseSize was taken
};

// Switches its object off after timeToDesactive physics steps (the shield's timer).
class DestroyerManager : public eng::Component {
public:
    int time = 0;
    int timeToDesactive = 100;
protected:
    void onEnable() override { time = 0; }
    void fixedUpdate() override;
};

} // namespace game
