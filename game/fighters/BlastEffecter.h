#pragma once
// A blast that brings its visual effect with it.

#include "engine/core/Component.h"

namespace game {

class BlastEffecter : public eng::Component {
public:
    eng::SceneObject* Effet = nullptr;
protected:
    void onEnable() override {
        if (Effet) Effet->setActive(true);
    }
};

} // namespace game
