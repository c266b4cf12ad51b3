#pragma once
// The app-open ad of the second network, on the object of its manager (AdmobIntilization).
// It is shown when the player comes back to the game (the focus gained) and one is loaded and
// not older than four hours; never when the player comes back from a full-screen ad, a
// rewarded video or a banner's page (the manager's isPausedDuetoAd, cleared by that return),
// never in the scene "LanternGate", and never in the fight scene: a round in progress is not
// covered by an ad because the player glanced away.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace services {
struct AdEvent;
}

namespace game {

class AppOpen_Code : public eng::Component {
public:
    static constexpr int64_t TIMEOUT = 4 * 3600;   // seconds a loaded ad may be shown
    static constexpr const char* kNoAppOpenScene = "LanternGate";
    static constexpr int kFightScene = 2;

    uint64_t _ad = 0;            // the loaded ad's serial, 0: none
    bool isShowingAd = false;
    std::string AppOpenId;
    int64_t _expireTime = 0;     // device clock, seconds

    void LoadOpenApp();
    void CallingAppOpen() { LoadOpenApp(); }
    void ShowAppOpenAdIfAvailable();
    void OnApplicationFocus(bool focus);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onEvent(const services::AdEvent& e);
    int focusListener_ = 0;
};

} // namespace game
