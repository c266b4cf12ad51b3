#pragma once
// The brush's ink blob. While it flies, a line of ink runs from the brush tip to it. What it
// becomes depends on what it meets:
//   - a fighter or a weapon (their layers): the ink turns into a rope, the brush's distance
//     joint to the body it hit, and that body is dragged along the aim of the brush's fighter
//     (Dir) with a force that grows with the rope's length, until the blob's lifetime (made
//     longer by twice the rope's length) runs out or the body is gone;
//   - a wall, floor or other surface: the ink hardens into a black steel bar, static, from the
//     brush tip to where the blob hit, tagged "rebond" so that fighters bounce on it;
//   - nothing for 30 steps: it hardens into a loose bar in the side's colour, a dynamic weapon
//     tagged "arme" that falls and hits and slowly squares up (solidInk).
// Contacts count from the blob's fourth step; untagged floor pieces (the knock-out zones) and
// other blobs are passed by, and so are areas (triggers: knock-back fields, zones), since the
// blob itself is one. Bars come from the blob's own pool (Solid); with every bar out, a
// hardening blob just goes. The blob and each bar carry a lifetime counter (eng::Lifetime: its
// `elapsed` counts up to `steps`, as the design's counter counts `time` up to `timeToDesactive`):
// a steel bar's starts at -80, a loose bar's at -30, a rope's blob's is set back by twice the
// rope's length.
//
// Mended: a bar is never shorter than kMinBarLength (a blob hardening at the brush tip made a
// box of no width, which has no shape to collide with); a tied blob stays at the end it holds
// (hidden, it flew on with its speed, out of the arena and on for the rest of its life).
//
// State: 0 flying, 1 linked, 2 hardened into a steel bar, 3 hardened into a loose bar.

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"

namespace eng {
class AudioSource;
class Lifetime;
class Collider;
class DistanceJoint;
class LineRenderer;
class RigidBody;
class SpriteRenderer;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class PlayerDirection;

class Encre : public eng::Component {
public:
    enum State { Flying = 0, Linked = 1, Steel = 2, Loose = 3 };
    static constexpr int kHardenAfter = 30;     // steps of flight without a contact
    static constexpr int kContactsFrom = 4;     // contacts before this step are ignored
    static constexpr float kDragFactor = 100.0f / 7;   // the linked body's pull: Dist / 7 * 100
    static constexpr int kSteelLifeBonus = 80;  // a bar's lifetime counter starts at minus these
    static constexpr int kLooseLifeBonus = 30;
    static constexpr int kSteelHitCooldown = 20;
    static constexpr float kMinBarLength = 0.5f;

    eng::LineRenderer* TraitEncre = nullptr;   // the ink line, found on the own object at start
    eng::Transform* encreOrigin = nullptr;     // the brush tip
    eng::Transform* traitFin = nullptr;        // end of the line: the blob, or the body it holds
    int state = Flying;
    int count = 0;                             // steps since the blob was enabled
    eng::SceneObject* Pinceau = nullptr;       // the brush, which carries the distance joint
    eng::ObjectPool Solid;                     // this blob's bars
    bool Isblue = true;
    float angleRot = 0;                        // subtracted from the line's angle for a bar
    eng::RigidBody* CorpsGrab = nullptr;       // the linked body
    float Dist = 0;                            // the rope's length when it linked
    PlayerDirection* Dir = nullptr;            // its direction steers the linked body
    bool Col = false;                          // reacted already: later contacts are ignored
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbilityLink = nullptr;
    eng::AudioClip* PowerAbilitySolid = nullptr;
    eng::AudioClip* PowerAbilityCaisse = nullptr;
    eng::SceneObject* Manager = nullptr;

    void onCollisionEnter(const eng::Collision& c) override { meet(c); }
    void onTriggerEnter(const eng::Collision& c) override { meet(c); }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void meet(const eng::Collision& c);
    void harden(State into);
    void link(const eng::Collision& c);
    void placeBar(bool steel);
    void hideBlob();
    void stayAtTheEnd();
    eng::DistanceJoint* rope();

    GameManager* gManag = nullptr;
    eng::DistanceJoint* rope_ = nullptr;
    eng::Lifetime* lifetime_ = nullptr;
    eng::RigidBody* body_ = nullptr;   // the blob's own
};

} // namespace game
