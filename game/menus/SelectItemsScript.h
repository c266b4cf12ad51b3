#pragma once
// The main menu's selection panels. Only the state that the match flow reads lives here
// for now; the panels themselves are built with the main menu.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class SelectItemsScript : public eng::Component {
public:
    static inline SelectItemsScript* instance = nullptr;
    // The red side is the AI (set by the one-player start).
    static inline bool IsCpu = false;
    // Chosen skin of the blue side.
    static inline int _selectSkinNum = 0;
    // A tournament or story level is running. It belongs to the menu's instance: a fresh menu
    // scene restores false; the fight scene reads the value the menu left.
    static inline bool ischeckTournament = false;
    static inline bool isPlayerVs = false;
    static inline const ResetBetweenRuns statics_{instance, IsCpu, _selectSkinNum, ischeckTournament, isPlayerVs};

    eng::SceneObject* vsText = nullptr;
    eng::SceneObject* backbtn = nullptr;

protected:
    void awake() override {
        instance = this;
        ischeckTournament = false;
    }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace game
