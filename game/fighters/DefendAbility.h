#pragma once
// The power block's shield: grows to sizeMax, shrinks by weapon hits.

#include "engine/core/Component.h"

namespace game {

class DefendAbility : public eng::Component {
public:
    float sizeBase = 1;
    float sizeMax = 6;
    float size = 1;
    float growFactor = 0.25f;
    bool attackedShield = false;
    bool reachMaxSize = false;
    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override;
protected:
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
private:
    void hitBy(const eng::SceneObject* other);
    void captureBase();
    float baseSize = 1;
    bool startedOnce_ = false;   // baseSize was taken
};

} // namespace game
