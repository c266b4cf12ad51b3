#pragma once
// The menu's panel holder: the main panel and the loading panel a fight start shows.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class Forpanel : public eng::Component {
public:
    static inline Forpanel* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};
    eng::SceneObject* mainPanel = nullptr;
    eng::SceneObject* LoadingPanel = nullptr;
    void mainepanel();
protected:
    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace game
