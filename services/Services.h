#pragma once
// Every stand-in the game talks to, built from the command line's choices and ticked once a
// frame on the unscaled clock, so that ads, consent and remote answers keep coming while the
// fight is paused (time scale 0) as the real services' do:
//   --ads FILE            the ad networks' script (else networks that fill and behave)
//   --no-ads              networks that fill nothing
//   --consent SCRIPT      the consent service's script
//   --remote-config FILE  the remote configuration file (else fetches bring nothing)
//   --analytics-log FILE  the analytics records, appended line by line as they come
// The daily-reward timer and the prize wheel are not here: they belong to the menu's panels,
// which make them over the settings store and tick them themselves.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/SimulatedAds.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/common/DeviceTime.h"
#include "services/common/Result.h"
#include "services/consent/ConsentService.h"
#include "services/remoteconfig/Experiments.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteSource.h"

namespace eng {
class Prefs;
}

namespace services {

struct ServiceOptions {
    std::string adsScript;
    bool noAds = false;
    std::string consentScript;
    std::string remoteConfig;
    std::string analyticsLog;
    // What the scripts held when the run started, when the caller has read them already (a
    // recorded run keeps them, and its replay builds from them): then the files are not read,
    // and the paths above only name them in messages.
    std::optional<std::string> adsScriptText;
    std::optional<std::string> consentScriptText;
    // The remote configuration pinned for the run (RemoteSource.h); else `remoteConfig` is
    // read afresh at every fetch.
    std::optional<RemoteSource> remoteSource;
};

class Services {
public:
    // Reads the scripts. A script that cannot be used is refused with its one line and nothing
    // is built; a bad remote configuration file is reported and the game starts on its
    // defaults (each fetch reports it again). `online` is the device's reachability.
    static Result<std::unique_ptr<Services>> create(const ServiceOptions& options, eng::Prefs& devicePrefs,
                                                     WallClock wall, std::function<bool()> online);

    SimulatedAds& ads() { return *ads_; }
    ConsentService& consent() { return *consent_; }
    RemoteConfig& remoteConfig() { return *remote_; }
    Experiments& experiments() { return *experiments_; }
    AnalyticsServices& analytics() { return *analytics_; }

    void tick(double now);
    double now() const { return now_; }

private:
    Services() = default;
    std::unique_ptr<SimulatedAds> ads_;
    std::unique_ptr<ConsentService> consent_;
    std::unique_ptr<RemoteConfig> remote_;
    std::unique_ptr<Experiments> experiments_;
    std::unique_ptr<AnalyticsServices> analytics_;
    double now_ = 0;
};

// Ticks the services every frame, paused game or not, and hands the ad screen's focus changes
// (a full-screen ad comes up, goes) to the device, where the game hears them as it hears the
// window's. One on a persistent object; the services outlive it.
class ServicePump : public eng::Component {
public:
    Services* services = nullptr;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    int focusObserver_ = 0;
};

} // namespace services
