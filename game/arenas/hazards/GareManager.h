#pragma once
// The station's warning lights: a light is red while its train is within 80 units of the
// station's centre line (x = 0), dim green otherwise.

#include "engine/core/Component.h"

namespace game {

class GareManager : public eng::Component {
public:
    static constexpr float kNear = 80;
    static constexpr eng::Color kClear{0, 0.2f, 0, 0.3f};
    static constexpr eng::Color kWarning{1, 0, 0, 0.3f};

    eng::SceneObject* Train1 = nullptr;
    eng::SceneObject* Train2 = nullptr;
    eng::SceneObject* AlarmeHaut = nullptr;
    eng::SceneObject* AlarmeBas = nullptr;

    static eng::Color lightFor(const eng::SceneObject* train);
protected:
    void update() override;
};

} // namespace game
