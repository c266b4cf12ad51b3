#pragma once
// The pickaxe's TNT once thrown: it blows up at its first touch of the other side (a body part
// or its weapon), or when its fuse has burnt down, whichever comes first; the blast object is
// put where it blew (switched on afresh: its field, flash and sound start again) and the stick
// goes out. The ground only bounces it. Its count starts again each time it is thrown.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

class Dynamite : public eng::Component {
public:
    int fuseSteps = 45;
    eng::SceneObject* blast = nullptr;
    eng::LayerMask blowsOn = 0;   // the layers of the other side

    bool lit() const { return burnt_ < fuseSteps; }
    void blowUp();
    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void onEnable() override { burnt_ = 0; }
    void fixedUpdate() override;

private:
    int burnt_ = 0;
};

} // namespace game
