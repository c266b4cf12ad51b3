#pragma once
// The body driver on a fighter's arm tip: moves the arm tip in the steered direction at a
// fixed speed (the ragdoll hangs from it), and owns the charged abilities: the power jump and
// the power block. The AI opponent uses the same driver with a computed direction.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class RigidBody;
class SpriteRenderer;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class GameBeginManager;
class LeftJoystick;
class RightJoystick;
class DestroyerManager;
class DefendAbility;

class PlayerDirection : public eng::Component {
public:
    eng::Vec2 direction;
    float speed = 10;
    float aiSpeed = -1;   // scene value: `speed` while the AI drives; below 0 the AI keeps `speed`
    eng::RigidBody* rb = nullptr;
    LeftJoystick* leftJoystick = nullptr;
    RightJoystick* rightJoystick = nullptr;
    bool PlayerOneOrTwo = false;
    bool AI = false;
    float Devx = 0, Devy = 0;
    int PowerWeapon = 0;
    int Charge = 0;
    float stunBras = 0;
    eng::RigidBody* RelativeCorpsPoint = nullptr;
    int Level = 1;
    float DirectionHaut = 0;
    int ColTime = 0;
    bool AiMaster = false;
    int AiSuivrePlayer = 0;
    int AbilityControl = 0;
    int timeShield = 0;
    eng::SceneObject* Shield = nullptr;
    eng::SpriteRenderer* AbilityBarre = nullptr;
    float lol = 0;
    int ShieldIntensity = 40;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerJump = nullptr;
    eng::AudioClip* PowerBlock = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;
    bool IsHuman = true;
    float PauseCherche = 1;
    float ability = 1;
    int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0, R_Rienfaire = 0;
    GameBeginManager* _gmebginManager = nullptr;

    // The AI decision routine, every 0.5 s after 0.5 s for AI drivers.
    void lul();
    // Decision weights from an AI level 1 to 9 (the start values; lul applies the overrides).
    void setAiWeights(int level);

    GameManager* config() const { return SkinChoose; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    // The AI's raw direction of this step (chase towards the target torso, or a pause).
    eng::Vec2 aiRawDirection();
    // The demo's blue target in survival: the head of the nearest minion not knocked out.
    eng::SceneObject* nearestMinion() const;
    // A human fighter's raw direction: its stick by the one input-source rule.
    eng::Vec2 stickDirection() const;
    void abilities(float vertical);
    void raiseShield();
    void showBar(float fill);
    void hideBar();

    GameManager* SkinChoose = nullptr;
    GameManager* gManag = nullptr;
    eng::SceneObject* chaseTarget_[2] = {nullptr, nullptr};   // "Corps", "Corps d"
    bool chasesRed_ = false;   // the demo's blue AI chases "Corps d"
    DestroyerManager* shieldTimer_ = nullptr;
    DefendAbility* shieldBody_ = nullptr;
};

} // namespace game
