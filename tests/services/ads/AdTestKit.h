#pragma once
// A small harness for the ad network tests: runs the networks frame by frame on a fake
// clock and writes down every event with the time it arrived.

#include <cmath>
#include <string>
#include <vector>

#include "services/ads/SimulatedAds.h"

namespace adtest {

struct Seen {
    double at;
    std::string what;   // "interstitial loaded", "focus lost", ...
    services::AdEvent event;
};

class Harness {
public:
    static constexpr double kFrame = 0.02;

    explicit Harness(const services::AdsScript& script = services::AdsScript::standard()) : ads(script) {
        for (services::AdNetwork* n : {&ads.mediation(), &ads.second()}) {
            n->setTrace([this, n](const services::AdEvent& e) {
                std::string w = std::string(services::formatName(e.format)) + " " + services::eventName(e.kind);
                if (n == &ads.second()) w = "second " + w;
                seen.push_back({now, w, e});
            });
        }
        ads.screen().addFocusObserver([this](bool focused) { seen.push_back({now, focused ? "focus gained" : "focus lost", {}}); });
    }

    // Frames of kFrame until `seconds` have passed.
    void run(double seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) frame();
    }
    void frame() {
        now += kFrame;
        ads.tick(now);
    }
    void initBoth() {
        ads.mediation().initialize(nullptr);
        ads.second().initialize(nullptr);
        run(1.0);
        seen.clear();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.what);
        return out;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const Seen& s : seen) n += s.what == what ? 1 : 0;
        return n;
    }
    const Seen* first(const std::string& what) const {
        for (const Seen& s : seen)
            if (s.what == what) return &s;
        return nullptr;
    }

    services::SimulatedAds ads;
    double now = 0;
    std::vector<Seen> seen;
};

inline services::AdsScript script(const char* json) {
    auto s = services::AdsScript::parse(json);
    if (!s) throw std::runtime_error(s.error());
    return s.value();
}

} // namespace adtest
