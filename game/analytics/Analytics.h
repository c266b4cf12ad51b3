#pragma once
// The game analytics service's start-up and its A/B test, one persistent copy. The test picks
// the menu variant from the service's experiment value "menu": "b" is variant B (stored
// "B" = 1), anything else variant A ("B" = 0). It runs for a new user and for any device with
// no variant stored yet; a service that is not ready is asked again three times, 2 s apart,
// and then the device stays in variant A.

#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class Analytics : public eng::Component {
public:
    static constexpr int kRetries = 3;
    static constexpr double kRetryDelay = 2.0;

    static inline Analytics* inst = nullptr;
    static inline bool isNewUser = false;
    static inline const ResetBetweenRuns statics_{inst, isNewUser};
    std::string valSt;

    void AbTest();
    // Starts the game analytics service (also the start-up schedule's fourth step).
    void initializeService();
    int retriesSoFar() const { return rulesRecallTime; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int rulesRecallTime = 0;
};

} // namespace game
