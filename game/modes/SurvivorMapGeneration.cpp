/*
 * Lays out terrain as a stream of pieces: the generator decides kinds and positions from random
 * draws and hands each piece to a callback, which at start instantiates the matching template. The
 * position fields are running cursors, moved on as pieces are placed and compared with kChainEnd
 * to stop. TypeObject is shared by both phases: first the next stair kind, then the platform row
 * drawn.
 */
#include "game/modes/SurvivorMapGeneration.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/modes/SurvivalFreeze.h"

namespace game {
namespace {

constexpr float kRowStartMin = -10;
constexpr float kRowStartMax = 17.66f;
constexpr float kPadSpread = 10;

} // namespace

void SurvivorMapGeneration::start() {
    generate(runtime().random(), [this](const Piece& p) { placeCopy(p); });
    // 5. Limbs and minions get back whatever a survival freeze of this load took from them;
    // nothing else: constraints designed into the scene, and the opening freeze of both
    // fighters, stay as they are.
    SurvivalFreeze::restore(*this);
}

// Touches the scene only through `place`, and resets the cursors first, so a repeated call starts
// afresh and does not carry on from the old end.
void SurvivorMapGeneration::generate(eng::Random& random, const std::function<void(const Piece&)>& place) {
    // 1.
    TypeObject = 1;
    profond = 6.1f;
    escalierHauteur = 1.5f;
    escalieStablerHauteur = 1.5f;
    separationEntreElement = kPieceStep;
    // 2. Row starts; heights 15, 30 and 45.
    separationEntreElement1 = random.range(kRowStartMin, kRowStartMax);
    // Half of the previous row's start carries over, so the possible range widens: row 1 starts
    // within -10 to 17.66, row 2 within -15 to 26.49, row 3 within -17.5 to about 30.9.
    separationEntreElement2 = random.range(kRowStartMin, kRowStartMax) + separationEntreElement1 * 0.5f;
    separationEntreElement3 = random.range(kRowStartMin, kRowStartMax) + separationEntreElement2 * 0.5f;
    separationHauteurElement1 = 15;
    separationHauteurElement2 = 30;
    separationHauteurElement3 = 45;
    // 3. The ground chain ends right after a rising piece, past 240.
    do groundStep(random, place);
    while (!(separationEntreElement >= kChainEnd && TypeObject == 2));
    // 4. Platforms until every row has passed 240.
    while (separationEntreElement1 < kChainEnd || separationEntreElement2 < kChainEnd ||
           separationEntreElement3 < kChainEnd)
        platformStep(random, place);
}

void SurvivorMapGeneration::groundStep(eng::Random& random, const std::function<void(const Piece&)>& place) {
    const eng::Vec3 at{separationEntreElement, escalierHauteur, profond};
    switch (TypeObject) {
    case 1:
        place({Kind::Rising, at});
        // The cursor moves before the caller tests it, so a rising piece placed at 230 leaves
        // 247.66 and ends the chain.
        separationEntreElement += kPieceStep;
        TypeObject = 2;
        break;
    case 2:
        place({Kind::Level, at});
        TypeObject = 3;
        // A draw of 0 leaves the pad out. The pad is offset up to 10 either way from its level
        // piece, at height 1.5 + 5.4 = 6.9.
        if (random.range(0, 6) >= 1)
            place({Kind::Pad, {at.x + random.range(-kPadSpread, kPadSpread), escalierHauteur + kGroundPadRise, profond}});
        separationEntreElement += kPieceStep;
        break;
    default:
        place({Kind::Falling, at});
        // The gap to the next rising piece is random, unlike the fixed step inside a group: with
        // the first falling piece at 52.98, the next group starts 30 to 60 further on.
        separationEntreElement += float(random.range(30, 60));
        TypeObject = 1;
        break;
    }
}

void SurvivorMapGeneration::platformStep(eng::Random& random, const std::function<void(const Piece&)>& place) {
    const int p = random.range(0, 3);
    // 0 places nothing in this step; 1 to 3 choose the row at index TypeObject - 1.
    TypeObject = random.range(0, 4);
    float* rows[3] = {&separationEntreElement1, &separationEntreElement2, &separationEntreElement3};
    const float heights[3] = {separationHauteurElement1, separationHauteurElement2, separationHauteurElement3};
    if (TypeObject < 1) return;
    float& x = *rows[TypeObject - 1];
    // A finished row can still be drawn while the others catch up; the step is then spent without
    // a piece.
    if (x >= kChainEnd) return;
    const float y = heights[TypeObject - 1];
    place({Kind::Platform, {x, y, profond}});
    if (p != 1) place({Kind::Pad, {x + random.range(-kPadSpread, kPadSpread), y + kPlatformPadRise, profond}});
    x += float(random.range(30, 70));
}

void SurvivorMapGeneration::placeCopy(const Piece& piece) {
    const eng::Template* tpl = nullptr;
    switch (piece.kind) {
    case Kind::Rising: tpl = &EscalierMonte; break;
    case Kind::Level: tpl = &EscalierStable; break;
    case Kind::Falling: tpl = &EscalierDescend; break;
    case Kind::Pad: tpl = &Propulseur; break;
    case Kind::Platform: tpl = &Plateform; break;
    }
    // An unset template only leaves its pieces out: the cursors move on regardless, so the rest of
    // the layout is unchanged.
    if (!tpl || !*tpl) return;
    eng::SceneObject* o = scene().instantiate(*tpl, &object());
    if (!o) return;
    // Upright, or for a jump pad the quaternion (0, 0, 1, 1) once normalised: 90 degrees.
    o->transform().setPositionAndRotation(piece.at, piece.kind == Kind::Pad ? eng::Quat::fromAngle(90) : eng::Quat{});
}

} // namespace game
