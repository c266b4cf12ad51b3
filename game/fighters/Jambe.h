#pragma once
// Swings this leg against the other one while the fighter is steered sideways, and sets the
// foot's hinge limits by the direction of travel.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class RigidBody;
class HingeJoint;
} // namespace eng

namespace game {

class PlayerDirection;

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

} // namespace game
