#pragma once
// Hides itself once its quit indicator is no longer shown.

#include "engine/core/Component.h"

namespace game {

class removeQuitButton : public eng::Component {
public:
    eng::SceneObject* IndiCQuit = nullptr;
protected:
    void update() override;
};

} // namespace game
