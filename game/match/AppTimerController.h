#pragma once
// Replaces itself by another object after 30 physics steps, or at once on contact.

#include "engine/core/Component.h"

namespace game {

class AppTimerController : public eng::Component {
public:
    eng::SceneObject* ObjectApparaitre = nullptr;
    int time = 0;
    void onCollisionEnter(const eng::Collision&) override;
protected:
    void fixedUpdate() override;
    void onDisable() override { time = 0; }
private:
    void replace();
};

} // namespace game
