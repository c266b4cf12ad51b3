#pragma once
// On every visible body part of a fighter (and of a survival minion): colours the part with
// its side's colour, stuns the torso balance when a weapon touches the part, makes the part
// briefly untouchable after repeated body contacts, and, on minions, handles their knock-out
// and the damage they do by touching the player.

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class Equilibre;
class Pied;
class Jambe;
class barre;
class explsionActiveKnockBack;

class skinad : public eng::Component {
public:
    bool Player1 = false;    // true marks a part of the red fighter
    int layer = 0;
    int invincib = 0;
    eng::SceneObject* Corps1 = nullptr;
    eng::SceneObject* Corps2 = nullptr;
    PlayerDirection* FollowPlayer1 = nullptr;
    bool AiPart = false;
    eng::SceneObject* AIParent = nullptr;
    Equilibre* corpsCode1 = nullptr;
    Equilibre* corpsCode2 = nullptr;
    Pied* PiedCode1 = nullptr;
    Pied* PiedCode2 = nullptr;
    Jambe* JambeCode1 = nullptr;
    Jambe* JambeCode2 = nullptr;
    int Desactive = -5;
    eng::SceneObject* AIAllBody = nullptr;
    eng::SceneObject* BoutAi = nullptr;
    float hauteur = 0;
    barre* JoueurVIe = nullptr;
    barre* JoueurVIe2 = nullptr;
    float ImpactPower = 10;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* CoupStickman1 = nullptr;
    eng::AudioClip* CoupStickman2 = nullptr;
    eng::AudioClip* CoupStickman3 = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;
    int randomFrappe = 0;
    float BonusScore = 0;

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    GameManager* SkinChoose = nullptr;
    GameManager* gManag = nullptr;
    Equilibre* equil = nullptr;
    // The scene's explosions, found at the first minion hit (no search per contact).
    std::vector<explsionActiveKnockBack*> explosions_;
    bool explosionsFound_ = false;
};

} // namespace game
