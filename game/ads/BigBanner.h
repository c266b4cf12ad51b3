#pragma once
// The big banner: a medium rectangle that some screens show and others keep clear of
// (ToShowBigBanner, ToHideBigBanner). It is the mediation network's MREC when that one has
// loaded, else the second network's medium-rectangle view, created and loaded hidden at
// start-up (6 s into the run) and reused. A view that fails to load is loaded again, three
// times at most, 5 s apart. With "NoAds" set nothing of it loads or shows.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "game/GameStatics.h"
#include "services/ads/AdTypes.h"

namespace game {

class BigBanner : public eng::Component {
public:
    services::BannerPosition adsPosition = services::BannerPosition::BottomLeft;
    static inline BigBanner* instance = nullptr;
    static inline int bannerView = 0;   // the second network's medium-rectangle view, 0: none
    std::string test_bannerID, bannerID;
    static inline const ResetBetweenRuns statics_{instance, bannerView};

    void RequestBanner();
    void toSenRquest() { RequestBanner(); }
    void bannerBigBannerShow();
    void bannerBigBannerHide();
    void paidEvent(int64_t micros, const std::string& currency, const std::string& format, const std::string& unit);

    const std::string& unit() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onEvent(const services::AdEvent& e);
    void reload();
    int failures_ = 0;
    eng::Scheduler::Id retry_ = 0;
    bool listening_ = false;
};

} // namespace game
