#pragma once
// What a player sees of the ads: the full-screen ad on the ad screen as a card over the game
// (the network's name, what it is, a countdown, a rewarded video's progress bar and its close
// button, which on a video before its end forfeits the reward), the banners and medium
// rectangles of both networks as panels at their positions (a tap opens their page), and the
// page of a tapped banner. It only shows the stand-ins' state: the networks decide everything.
// One persistent copy; its objects are built in content/ads.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class RectTransform;
class Text;
class Image;
} // namespace eng

namespace game {

class AdOverlay : public eng::Component {
public:
    static constexpr int kBannerSlots = 4;
    // Canvas units per density-independent pixel of an ad view.
    static constexpr float kUnitsPerDp = 1.0f;

    static inline AdOverlay* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    // The full-screen card.
    eng::SceneObject* fullScreen = nullptr;
    eng::Text* networkText = nullptr;
    eng::Text* kindText = nullptr;
    eng::Text* sourceText = nullptr;
    eng::Text* creativeText = nullptr;
    eng::Text* countdownText = nullptr;
    eng::Text* soundText = nullptr;
    eng::SceneObject* progressBar = nullptr;
    eng::RectTransform* progressFill = nullptr;
    float progressWidth = 0;
    eng::SceneObject* closeButton = nullptr;
    eng::Text* closeLabel = nullptr;
    // The page a tapped banner opened.
    eng::SceneObject* page = nullptr;
    eng::Text* pageText = nullptr;

    struct BannerSlot {
        eng::SceneObject* panel = nullptr;
        eng::Text* title = nullptr;
        eng::Text* detail = nullptr;
        eng::SceneObject* creative = nullptr;   // a medium rectangle's picture
        int network = -1;   // 0 mediation, 1 second; -1 unused
        int view = 0;
    };
    std::array<BannerSlot, kBannerSlots> banners;

    // The close button and its keys (Return, Space): closes the ad when its close is offered.
    void closeAd();
    // A tap on the banner panel of a slot.
    void tapBanner(int slot);

    // The countdown line of the card: what a player reads for an ad that has `secondsLeft` left.
    static std::string countdownLine(bool rewarded, bool rewardReached, int secondsLeft, bool onScreen);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void showFullScreen();
    void showBanners();
};

} // namespace game
