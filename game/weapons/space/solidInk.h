#pragma once
// A loose bar of ink squaring up. Every physics step its two sides close a quarter of their gap
// (their sum stays, so a bar of length L and thickness 1 turns towards a square of side
// (L + 1) / 2); once square, a block larger than 5 shrinks by DimChanger a step down to 5.
// Its looks are the loose bar's (Box) and the steel bar's (barAcier); the ink shows one of them.
//
// Mended: the sides it sets start from the bar's own scale each time the bar is put out (they
// used to start at 0 the first time, and at the last bar's size afterwards, so a bar already
// about square at its first step was set to nothing, or to the size of another); a bar that has
// fallen below kOutOfPlay goes out (one dropped into a gap where nothing catches what falls fell
// for the rest of its life, some 120 units).

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class solidInk : public eng::Component {
public:
    static constexpr float kSquareWithin = 0.1f;   // sides this close count as square
    static constexpr float kCloseShare = 0.25f;    // of the gap, per step
    static constexpr float kLargestSide = 5;       // a square block shrinks down to this
    static constexpr float kShrinkStep = 0.5f;
    // Well under every arena's knock-out line (-7 to -14) and the floor under a void (16 lower).
    static constexpr float kOutOfPlay = -40;

    float xDim = 0;
    float yDim = 0;
    float DimChanger = kShrinkStep;
    eng::SpriteRenderer* Box = nullptr;       // the loose bar's look
    eng::SpriteRenderer* barAcier = nullptr;  // the steel bar's look

protected:
    void start() override { DimChanger = kShrinkStep; }
    void onEnable() override;
    void fixedUpdate() override;
};

} // namespace game
