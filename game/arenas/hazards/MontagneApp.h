#pragma once
// The trigger of a rising pillar: the first contact raises the pillar (Montagne) and its
// collision piece where the trigger lies, and the trigger is used up.

#include "engine/core/Component.h"

namespace game {

class MontagneApp : public eng::Component {
public:
    eng::SceneObject* Montagne = nullptr;
    eng::SceneObject* MontagneCollision = nullptr;

    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override { onCollisionEnter(c); }
};

} // namespace game
