#pragma once
// At creation, shows one of two variants of a screen by the stored A/B group: gb2 for B,
// gb1 for A, hiding the other.

#include "engine/core/Component.h"

namespace game {

class AnalyticsTestCheck : public eng::Component {
public:
    eng::SceneObject* gb1 = nullptr;
    eng::SceneObject* gb2 = nullptr;

protected:
    void awake() override;
};

} // namespace game
