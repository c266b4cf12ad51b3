#pragma once
// How the body driver's ability charge reads as a gauge. Holding the stick up (a power jump)
// or down (a power block) charges the ability, which fires at the 45th step; the driver
// shows that on its ability bar (AbilityBarre: a grey bar whose scale and colour carry the
// charge). The bar stays the driver's data; this draws what a player reads instead: a dark,
// outlined casing of the whole charge, a fill in the side's colour that grows from the left
// with the steps towards the firing one, and the "ready" look (a gold fill and edge) over the
// last steps, while the bar is shown.

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class PlayerDirection;

class AbilityGauge : public eng::Component {
public:
    static constexpr int kFiringStep = 45;   // the driver fires its ability here
    static constexpr float kReadyShare = 0.85f;

    PlayerDirection* driver = nullptr;
    eng::SpriteRenderer* casing = nullptr;   // the whole charge; its own width is the gauge's
    eng::SpriteRenderer* fill = nullptr;     // a unit square scaled by the gauge
    eng::Color fillColour;
    eng::Color readyColour;
    eng::Color edgeColour;                   // the casing's outline while charging

    // The share of the charge shown (0 while the driver's bar is hidden).
    float shown() const { return shown_; }
    bool ready() const { return shown_ >= kReadyShare; }

protected:
    void start() override;
    void update() override;

private:
    void show(float share);
    float shown_ = -1;
    float width_ = 1, height_ = 1;
};

} // namespace game
