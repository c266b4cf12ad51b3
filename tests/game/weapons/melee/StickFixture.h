#pragma once
// The small scene the melee weapons' tests start from: the configuration of a two-player
// match and both on-screen sticks; blue's weapon reads the left one, held and let go by hand.

#include <gtest/gtest.h>

#include "game/SceneNames.h"
#include "game/fighters/StickBase.h"
#include "support/GameFixture.h"

namespace testsupport {

class StickFixture : public GameTest {
protected:
    game::LeftJoystick* left = nullptr;

    void SetUp() override {
        makeGameManager().OnePlayer = false;
        left = &scene().createObject(game::names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(game::names::RightJoystick)->addComponent<game::RightJoystick>();
        scene().commit();
    }
    // The stick held at `v` (its length at most 0.25), or let go.
    void hold(eng::Vec2 v) {
        left->inputVector = {v.x, v.y, 0};
        left->IsTouching = true;
    }
    void release() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    // Pushed at full reach along `direction` for `holdSteps`, then let go: the weapon reads the
    // release in the step after.
    void pushAndRelease(eng::Vec2 direction, int holdSteps = 2) {
        hold(direction * 0.25f);
        steps(holdSteps);
        release();
        steps(1);
    }
};

} // namespace testsupport
