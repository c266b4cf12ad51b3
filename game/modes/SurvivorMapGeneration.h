#pragma once
// The survival terrain, made anew at every survival scene load before the first frame: a
// ground chain of stair pieces (rising, level, falling) from x = 17.66 to beyond x = 240,
// with jump pads above the level pieces, and three rows of floating platforms at heights 15,
// 30 and 45 over the same stretch, some with jump pads of their own. It also holds the run's
// revives still offered (NumberReset), which the survival bar spends when a revive video pays.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace eng {
class Random;
}

namespace game {

class SurvivorMapGeneration : public eng::Component {
public:
    static constexpr float kPieceStep = 17.66f;   // width of a stair piece
    static constexpr float kChainEnd = 240;
    static constexpr float kGroundPadRise = 5.4f;   // a ground jump pad above its level piece
    static constexpr float kPlatformPadRise = 4.7f;

    eng::Template EscalierMonte;
    eng::Template EscalierDescend;
    eng::Template EscalierStable;
    eng::Template Propulseur;
    eng::Template Plateform;
    int TypeObject = 1;
    float profond = 6.1f;
    float escalierHauteur = 1.5f;
    float escalieStablerHauteur = 1.5f;
    float separationEntreElement = kPieceStep;
    float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
    float separationHauteurElement1 = 15, separationHauteurElement2 = 30, separationHauteurElement3 = 45;
    int NumberReset = 1;

    // One piece as the generator places it; jump pads take a quarter turn about z.
    enum class Kind { Rising, Level, Falling, Pad, Platform };
    struct Piece {
        Kind kind;
        eng::Vec3 at;
    };
    // Lays the terrain out from `random` as the scene load does, handing every piece to
    // `place` in order (the start places copies of the templates).
    void generate(eng::Random& random, const std::function<void(const Piece&)>& place);

protected:
    void start() override;

private:
    void groundStep(eng::Random& random, const std::function<void(const Piece&)>& place);
    void platformStep(eng::Random& random, const std::function<void(const Piece&)>& place);
    void placeCopy(const Piece& piece);
};

} // namespace game
