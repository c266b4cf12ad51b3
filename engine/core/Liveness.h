#pragma once
// Whether the asker of a late callback is still there. An answer that can come after the one
// who asked has gone (an ad network's event, a timed reward, a handler waiting in the reward
// slot, a service's reply after a scene change) holds a LiveToken of its asker and does
// nothing once the asker's Liveness has ended. Every component has one (Component::liveToken);
// it ends when the component is destroyed, before its onDestroy(), and at the latest with the
// component itself.
//
//   network.setListener(format, eng::guarded(liveToken(), [this](const AdEvent& e) { onEvent(e); }));
//
// Main thread only, like the callbacks it guards.

#include <memory>
#include <utility>

namespace eng {

class LiveToken {
public:
    // A token of nothing: never alive.
    LiveToken() = default;
    bool alive() const { return !state_.expired(); }

private:
    friend class Liveness;
    explicit LiveToken(std::weak_ptr<const int> state) : state_(std::move(state)) {}
    std::weak_ptr<const int> state_;
};

class Liveness {
public:
    Liveness() = default;
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    // A token that stays alive until end(); after end() a dead one.
    LiveToken token() {
        if (!state_ && !ended_) state_ = std::make_shared<const int>(0);
        return LiveToken(state_);
    }
    // Every token handed out dies now; later ones are born dead.
    void end() {
        state_.reset();
        ended_ = true;
    }
    bool ended() const { return ended_; }

private:
    std::shared_ptr<const int> state_;
    bool ended_ = false;
};

// `fn` wrapped so that it runs only while `token` is alive (its result, if any, is dropped).
template <class F> auto guarded(LiveToken token, F fn) {
    return [token = std::move(token), fn = std::move(fn)](auto&&... args) mutable {
        if (token.alive()) fn(std::forward<decltype(args)>(args)...);
    };
}

} // namespace eng
