#pragma once
// The low-memory rule, at every creation (before the single-instance check): a device with
// 1536 MB of total memory or less shows no ads at all ("NoAds", "AdsStop", "MaxAdStop") and
// gets every skin 0 to 26 and every weapon 0 to 30 unlocked (wings stay as they are); one with
// 2050 MB or less keeps the mediation network off ("MaxAdStop"). The thresholds are inclusive.
// One persistent copy.

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/match/Store.h"

namespace game {

class AdsIds : public eng::Component {
public:
    static constexpr int kNoAdsAtMostMB = 1536;
    static constexpr int kNoMaxAtMostMB = 2050;
    static constexpr int kLastUnlockedSkin = 26;
    static constexpr int kLastUnlockedWeapon = 30;

    static inline AdsIds* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    // The rule for a device of `totalMB`, on a store.
    static void applyLowMemoryRule(Store& store, int totalMB);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace game
