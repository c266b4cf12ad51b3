#pragma once
// The quit prompt behind the back key; one persistent copy for the whole run.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class ExitCanvas : public eng::Component {
public:
    static inline ExitCanvas* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};
    eng::SceneObject* panel = nullptr;
    void yes();
    void No();
protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

} // namespace game
