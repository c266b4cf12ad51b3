#pragma once
// Small effect switches: an explosion that brings its knock-back field with it, a blast that
// brings its visual effect, and the spark that switches itself off once its burst is over
// (so the next hit can restart it).

#include "engine/core/Component.h"

namespace game {

class explsionActiveKnockBack : public eng::Component {
public:
    eng::SceneObject* KnockBack = nullptr;
protected:
    void onEnable() override {
        if (KnockBack) KnockBack->setActive(true);
    }
};

class BlastEffecter : public eng::Component {
public:
    eng::SceneObject* Effet = nullptr;
protected:
    void onEnable() override {
        if (Effet) Effet->setActive(true);
    }
};

// Deactivates its object when the particle system on it has finished.
class ParticleAutoDisable : public eng::Component {
protected:
    void update() override;
};

} // namespace game
