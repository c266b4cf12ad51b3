#pragma once
// A shimmer: the object's horizontal scale wanders by tiny random steps between 0.02 and
// 0.06, growing until it passes 0.06 and shrinking until it falls below 0.02.

#include "engine/core/Component.h"

namespace game {

class waveModulation : public eng::Component {
public:
    static constexpr float kHigh = 0.06f, kLow = 0.02f, kStep = 0.0001f;
    float Mod = 0;
    bool Grow = false;
protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
