#pragma once
// A rewarded-video provider for tests: it keeps each request and lets the test answer it
// (paid or failed) when it likes, as a late network would.

#include <string>
#include <vector>

#include "game/modes/RewardedVideo.h"

namespace modestest {

class FakeVideo : public game::RewardedVideo {
public:
    struct Request {
        std::string placement;
        Paid paid;
        Failed failed;
    };
    std::vector<Request> requests;

    FakeVideo() { provider = this; }
    ~FakeVideo() override {
        if (provider == this) provider = nullptr;
    }
    void request(const std::string& placement, Paid paid, Failed failed) override {
        requests.push_back({placement, std::move(paid), std::move(failed)});
    }
    void pay(size_t i = 0) { requests.at(i).paid(); }
    void fail(size_t i = 0, const std::string& why = "no fill") { requests.at(i).failed(why); }
};

} // namespace modestest
