#pragma once
// Shows the menu variant of the A/B test when enabled: B when the stored group is B, else A
// (the other is left as the scene has it).

#include "engine/core/Component.h"

namespace game {

class GATestScript : public eng::Component {
public:
    eng::SceneObject* A = nullptr;
    eng::SceneObject* B = nullptr;

protected:
    void onEnable() override;
};

} // namespace game
