#pragma once
// A breakable block: every weapon hit takes 0.06 of its Hp and darkens it; at 0 it is gone
// (the 17th hit). Switched off, it is whole and white again.

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
class SpriteRenderer;
} // namespace eng

namespace game {

class GameManager;

class BlockerController : public eng::Component {
public:
    static constexpr float kHitLoss = 0.06f;

    float Hp = 1;
    eng::SpriteRenderer* AppBlock = nullptr;   // darkened with every hit
    eng::AudioSource* source = nullptr;
    eng::AudioClip* CoupArme1 = nullptr;
    eng::AudioClip* CoupArme2 = nullptr;
    eng::AudioClip* CoupArme3 = nullptr;
    eng::SceneObject* Manager = nullptr;
    bool Block = false;   // play a hit sound

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onDisable() override;

private:
    GameManager* gManag = nullptr;
};

} // namespace game
