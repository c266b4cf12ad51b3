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

    // The appearance choices and previews that the fighters and the previews read.
    static inline int selectSkinNum2 = 0;       // chosen skin of the red side
    static inline int _selectWingsNum = 0;      // chosen wings of the blue side: 0 none, n + 1 wings n
    static inline int selectWingsNum2 = 0;      // the same for the red side
    static inline bool ischeckSkinMenu = false; // a skin was just previewed in the menu
    static inline const ResetBetweenRuns appearance_{selectSkinNum2, _selectWingsNum, selectWingsNum2, ischeckSkinMenu};
    bool ischeckRiteLeft = false;               // side being edited: false blue, true red
    int selweaLeft = 0, selwearite = 0;         // last previewed weapon number of each side
    int selskLeft = 0, selskrite = 0;           // last previewed skin number of each side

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
