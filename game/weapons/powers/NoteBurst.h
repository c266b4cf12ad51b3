#pragma once
// The guitar's notes: the moment this object is switched on (put down at the guitar), each of
// its notes leaves from here, switched on afresh, thrown with `impulse` (varied by up to
// `impulseVariation` of it) in a random direction within `spread` degrees either side of this
// object's own +y. The notes are power objects of their own, each with its hits and its life.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class NoteBurst : public eng::Component {
public:
    std::vector<eng::SceneObject*> notes;   // set when the scene is built
    float spread = 55;                      // degrees either side of +y
    float impulse = 3;
    float impulseVariation = 0.25f;

protected:
    void onEnable() override;
};

} // namespace game
