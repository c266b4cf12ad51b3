#pragma once
// One of the two portals of a portal gun. While its partner is out too, a fighter's body part
// entering its trigger carries the whole fighter to the partner (each body keeping its place
// in the fighter), non-solid and held for the teleport's steps, then solid again in the 9th
// step after the move; an object carrying an enabled TelepoterManager passes alone, as one
// body. A portal whose partner is not out shows its closed look and passes nothing. A portal
// retires after timeToDesactive steps, never in the middle of a fighter's teleport.
//
// Re-entry blocks (TimeRecup): 50 steps on both portals after a fighter, 15 on the partner
// after a single body, and kOpeningSteps after a portal is put out, so a portal fired out of
// the gun does not carry its own shooter off at the muzzle.

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "game/weapons/space/Teleportation.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;

class PortalController : public eng::Component {
public:
    static constexpr int kFighterBlock = 50;
    static constexpr int kSingleBodyBlock = 15;
    static constexpr int kTeleportSteps = 10;   // TimeUndoRotation at a fighter's move
    static constexpr int kRestoreAt = 1;        // the fighter is restored as it reaches this
    // A portal just put out passes nothing for this many steps (it starts inside its shooter).
    static constexpr int kOpeningSteps = 12;

    eng::SceneObject* AutrePortal = nullptr;   // the partner portal
    eng::SceneObject* ParentStick = nullptr;   // the fighter moved by the last teleport
    eng::Vec3 DistanceToTeleport;              // partner position - own position, at each teleport
    int TimeRecup = 0;                         // re-entry block
    int time = 0;                              // steps since the portal was put out
    int timeToDesactive = 600;                 // lifetime
    int TimeUndoRotation = 0;                  // steps until a moved fighter is restored
    unsigned ContraitePortail = 0;             // a single body's constraints, kept across its move
    eng::SceneObject* PortalFermer = nullptr;  // the closed look
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility1 = nullptr;   // the teleport sound
    eng::SceneObject* Manager = nullptr;

    bool partnerOut() const;
    const Teleportation& teleportation() const { return move_; }
    // Set-up: room for either fighter's bodies, so a teleport allocates nothing in the fight
    // (the builder calls it; start() does too).
    void prepare();

    void onTriggerEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void lookUp();
    void passSingleBody(eng::RigidBody& body);
    void passFighter(eng::SceneObject& part);
    PortalController* partner() const;

    GameManager* gManag = nullptr;
    Teleportation move_;
};

} // namespace game
