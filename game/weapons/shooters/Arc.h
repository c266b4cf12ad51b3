#pragma once
// The bow (catalogue row 7). While the stick is held away from the centre the fighter's arms
// take a drawing pose, the string is pulled to the drawing hand and an arrow leaves every 50
// physics steps from the side's pool, along the bow's own +y. Its power hit is a translucent
// dash: the fighter turns into a ghost (translucent, untouchable) and is thrown along the last
// aim; 60 steps later it is itself again, and 201 steps after the dash the bow, black
// meanwhile, takes its side's colour and may arm again.
//
// Shot cycle: CoolDownShoot counts the steps since the last cycle began; the draw sound plays
// when it passes 35 and the arrow leaves at 50 (at once after a longer pause in aiming). With
// every arrow of the pool out, nothing is shot and the wait starts again. After a shot the
// string hangs straight for 30 steps (Cooldown), then it is drawn to the hand again.

#include <array>

#include "engine/core/ObjectPool.h"
#include "game/weapons/ConstraintHold.h"
#include "game/weapons/Ghost.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class LineRenderer;
class SpriteRenderer;
} // namespace eng

namespace game {

class Arc : public WeaponFrame {
public:
    static constexpr int kShotEvery = 50;        // CoolDownShoot at which an arrow leaves
    static constexpr int kDrawSoundAt = 35;      // CoolDownShoot at which the draw sound plays
    static constexpr int kShotRecovery = 30;     // Cooldown after a shot: the string hangs straight
    static constexpr int kUltRecovery = 200;     // CooldownUlt after a dash
    static constexpr int kDashEndsAt = 140;      // CooldownUlt at which the fighter is itself again
    static constexpr int kFreeBowBelow = 190;    // Cooldown at or below which the shot's hold is let go
    static constexpr int kStringUpdatesBelow = 50;
    static constexpr float kArrowAhead = 0.5f;   // an arrow leaves this far along the bow's +y
    static constexpr float kShotFactor = 1.23f;  // of BulletSpeed, the arrow's impulse in its own frame
    static constexpr float kStringZ = -2;
    // The bow's colours: its side's while it may arm, black from a dash until then.
    static constexpr eng::Color kBlueReady{0, 0.7f, 1, 1};
    static constexpr eng::Color kRedReady{1, 0, 0, 1};
    static constexpr eng::Color kDashing{0, 0, 0, 1};

    eng::ObjectPool SuperBullet;             // the side's arrows, in pool order
    eng::Vec2 BulletSpeed;                   // the arrow's launch impulse; y is Speed at each shot
    float Speed = 0;                         // arrow launch speed
    int CoolDownShoot = 0;
    int CooldownUlt = 0;
    eng::SpriteRenderer* gunsprite = nullptr;
    eng::SceneObject* AvantBras = nullptr;   // the drawing arm's forearm ("bras 2", "bras 2 (3)")
    eng::SceneObject* Bras = nullptr;        // the drawing hand ("main 2", "main 2d")
    eng::SceneObject* AvantBras2 = nullptr;  // the bow arm's forearm
    eng::SceneObject* BrasCorrection = nullptr;   // the joint held straight from the start
    eng::SceneObject* AttachFil1 = nullptr;  // the string's ends on the bow
    eng::SceneObject* AttachFil2 = nullptr;
    eng::LineRenderer* ArcFil = nullptr;     // the string: 3 points
    eng::SceneObject* PlayerParent = nullptr;   // the fighter's root: its sprites take part in the dash
    eng::SceneObject* Corps = nullptr;       // the torso: takes the dash impulse
    float dash = 0;                          // dash impulse factor
    eng::AudioClip* DashSound = nullptr;     // the dash's own sound (PowerAbility is the draw)
    // The arrow drawn on the bow: shown while the bow is loaded (from 30 steps after a shot).
    std::array<eng::SpriteRenderer*, 2> LoadedArrow{};

    const Ghost& ghost() const { return ghost_; }
    // The arm's hinge held straight, in degrees either side.
    static constexpr float kArmPlay = 1;

protected:
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    bool aiming() const;
    void drawingPose();
    void dashNow();
    void shoot();

    Ghost ghost_;
    ConstraintHold shotHold_;   // the bow's rotation, held for the step an arrow leaves
    eng::RigidBody* forearmBody_ = nullptr;
    eng::RigidBody* handBody_ = nullptr;
    eng::RigidBody* bowArmBody_ = nullptr;
    eng::RigidBody* torsoBody_ = nullptr;
};

} // namespace game
