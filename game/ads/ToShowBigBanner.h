#pragma once
// On a screen that carries the big banner: shows it whenever the screen comes up.

#include "engine/core/Component.h"
#include "game/ads/AdsContext.h"
#include "game/ads/BigBanner.h"

namespace game {

class ToShowBigBanner : public eng::Component {
protected:
    void onEnable() override {
        if (BigBanner::instance && !flagSet(*this, keys::NoAds)) BigBanner::instance->bannerBigBannerShow();
    }
};

} // namespace game
