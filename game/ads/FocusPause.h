#pragma once
// Holds the game while it does not have the focus, as a phone holds an app behind a
// full-screen ad or another app: on focus lost the fight stops (time scale 0) and every sound
// waits; on focus gained both go on. Only a pause made here is undone here: a game that was
// already stopped when the focus went (the quit prompt, the developer's pause) stays as it
// was, and the quit prompt opened behind the ad keeps the game stopped when the ad leaves.
// One persistent copy.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class FocusPause : public eng::Component {
public:
    static inline FocusPause* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    // The game is held by this component now.
    bool holding() const { return stoppedTime_ || pausedSound_; }
    // Lets go of what this component holds, once the game has the focus again (called on focus
    // gained, and by the ad layer where an ad that never reached the screen gives the game
    // back; then it holds nothing unless the focus is still away, and nothing changes).
    void release();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void hold();

    int focusListener_ = 0;
    float timeScale_ = 1;       // the scale the game ran at
    bool stoppedTime_ = false;  // the time scale 0 now in place is ours
    bool pausedSound_ = false;
};

} // namespace game
