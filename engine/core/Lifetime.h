#pragma once
// Switches its object off after `steps` physics steps: the life of a pooled projectile, blast
// or falling rock. The count starts again every time the object is switched on, so an object
// taken from a pool again lives its whole life again. Whatever must happen at the end (a
// blast, a sound) belongs in the object's own onDisable.

#include "engine/core/Component.h"

namespace eng {

class Lifetime : public Component {
public:
    Lifetime() = default;
    explicit Lifetime(int lifeSteps) : steps(lifeSteps) {}

    int steps = 100;   // life in physics steps; 0 or less: switched off in its first step
    int elapsed = 0;   // steps lived since the object was last switched on (a caller may shorten
                       // a life by raising it)

    int remaining() const { return steps - elapsed; }

protected:
    void onEnable() override { elapsed = 0; }
    void fixedUpdate() override;
};

} // namespace eng
