#pragma once
// A runtime with the game's statics reset, for tests of game components in small scenes.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/GameStatics.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    GameTest() { game::resetStatics(); }
    ~GameTest() override { game::resetStatics(); }

    eng::Runtime rt;
    eng::Scene& scene() { return rt.scene(); }
    eng::Prefs& prefs() { return rt.prefs(); }

    // A configuration object as the menu scene builds it (no sounds, no canvas).
    game::GameManager& makeGameManager() {
        eng::SceneObject* o = scene().createObject(game::names::GameManager);
        auto& gm = o->addComponent<game::GameManager>();
        scene().commit();
        return gm;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
};

} // namespace testsupport
