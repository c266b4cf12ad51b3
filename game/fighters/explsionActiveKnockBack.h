#pragma once
// An explosion that brings its knock-back field with it.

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

} // namespace game
