#pragma once
// The portal gun (catalogue row 16). It is steered by a force at a point ahead of the grip, so
// the stick also turns it; each power hit fires one of its two portals, in turn, out of the
// muzzle (a portal already out is taken back and starts its life again). Where the portals
// come to rest, and what they carry, is the portals' own business (PortalController).
//
// The barrel points along the gun's +y, as every weapon here does; a portal leaves it turned a
// quarter turn, so that the launch impulse BulletSpeed, given in the portal's own frame with
// its x at -Speed, throws it out along the barrel.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace game {

class PortalGun : public WeaponFrame {
public:
    static constexpr int kShotCooldown = 20;
    // While Cooldown is at least this, the gun is driven along its power vector.
    static constexpr int kDriveFrom = 221;
    // The point the steering force acts at, ahead of the grip along the aim.
    static constexpr float kSteerReach = 5;
    // The portal's frame against the gun's: its -x runs along the barrel.
    static constexpr float kMuzzleTurn = -90;

    eng::SceneObject* SuperBullet1 = nullptr;   // the two portals of this gun
    eng::SceneObject* SuperBullet2 = nullptr;
    eng::Vec2 BulletSpeed;                      // a portal's launch impulse in its own frame
    float Speed = 0;                            // launch speed (BulletSpeed.x = -Speed at a shot)
    float speed = 0;                            // the gun's drive while Cooldown >= kDriveFrom
    eng::AudioClip* PowerAbility1 = nullptr;    // the two shots' sounds
    eng::AudioClip* PowerAbility2 = nullptr;
    int TimePortal = 0;                         // 0: the next shot fires SuperBullet2; 1: SuperBullet1

protected:
    void start() override { frameStart(true); }
    void fixedUpdate() override;

private:
    void fire(eng::SceneObject* portal);
};

} // namespace game
