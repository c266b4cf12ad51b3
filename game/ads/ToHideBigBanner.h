#pragma once
// On a screen that must be free of the big banner: hides it whenever the screen comes up.

#include "engine/core/Component.h"
#include "game/ads/BigBanner.h"

namespace game {

class ToHideBigBanner : public eng::Component {
protected:
    void onEnable() override {
        if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
    }
};

} // namespace game
