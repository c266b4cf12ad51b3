#pragma once
// On each bomb of the pool: contacts with anything but the floor triple the fuse already run
// (the bomb's lifetime counter, DestroyerManager), so a bomb that meets a fighter or a weapon
// goes off sooner; when the fuse runs out and switches the bomb off, the blast sounds and the
// bomb's blast object starts where the bomb was.
//
// Only the bomb's own switching off is a fuse running out: a bomb that goes with its scene (a
// new round reloads the fight) or is destroyed makes no blast and no sound.

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

namespace game {

class DestroyerManager;
class GameManager;

class BombBlastManager : public eng::Component {
public:
    static constexpr int kFuseFactor = 3;   // a contact multiplies the fuse already run by this

    eng::SceneObject* Explosion = nullptr;   // this bomb's blast
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbilityEXPLOSE = nullptr;
    eng::SceneObject* Manager = nullptr;

protected:
    void start() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onDisable() override;

private:
    GameManager* gManag = nullptr;
};

} // namespace game
