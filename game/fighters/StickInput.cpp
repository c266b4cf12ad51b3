/*
 * Picks the source of a fighter's input, an AI driver's direction or one of the two sticks, and
 * returns it in one common form.
 */
#include "game/fighters/StickInput.h"

#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/match/GameManager.h"

namespace game {
namespace {

// A missing stick reads as zero input and not touching, with fromStick false as for the AI.
StickReading fromStick(const StickBase* stick) {
    if (!stick) return {};
    return {stick->inputVector.xy(), stick->IsTouching, true};
}

} // namespace

StickReading readStick(bool red, const GameManager& config, const LeftJoystick* left, const RightJoystick* right,
                       const PlayerDirection* sideDriver) {
    if (sideDriver && sideDriver->AI) return {sideDriver->direction * StickBase::kReach, false, false};
    if (red) return fromStick(right);
    if (!config.OnePlayer || config.LeftUser) {
        if (!left) return {};
        eng::Vec3 v = left->GetInputDirection();
        return {v.xy(), left->IsTouching, true};
    }
    return fromStick(right);
}

} // namespace game
