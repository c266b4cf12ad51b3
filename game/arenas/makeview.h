#pragma once
// A pulse: the object's scale breathes between its start size / 1.1 and x 1.1, by 1/150 of
// the start size a physics step. With newButtonGrwo the height is squashed to half plus 0.1.

#include "engine/core/Component.h"

namespace game {

class makeview : public eng::Component {
public:
    float taille = 1, normaltaille = 1, Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
    bool grow = true;
    bool newButtonGrwo = false;
protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
