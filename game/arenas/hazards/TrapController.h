#pragma once
// A mine: a fighter's part or a weapon that touches it triggers it (a sound, the triggered
// tint), and on the third physics step after that it is gone and its blast takes its place,
// whether or not anything still touches it. Switched on or off, it is disarmed and white.

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

namespace game {

class GameManager;

class TrapController : public eng::Component {
public:
    static constexpr int kFuseSteps = 3;
    static constexpr float kVolume = 0.2f;

    eng::SceneObject* piege = nullptr;   // the mine's sprite
    bool Etat = false;                   // triggered
    int timeDisapear = 0;                // steps since triggered
    eng::Vec2 Pos1, Pos2;
    eng::SceneObject* SecondPart = nullptr;
    eng::SceneObject* ParentPart = nullptr;
    bool Fixe = false;
    eng::Color ColorGrenade{1, 0.25f, 0.15f, 1};
    eng::SceneObject* Explose = nullptr;   // the blast
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;

    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override { onCollisionEnter(c); }

protected:
    void start() override;
    void onEnable() override { disarm(); }
    void onDisable() override { disarm(); }
    void fixedUpdate() override;

private:
    void disarm();
    GameManager* gManag = nullptr;
};

} // namespace game
