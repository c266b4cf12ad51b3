#pragma once
// A liveness token for callbacks that can arrive late (a rewarded video that pays after the
// scene it was asked from was reloaded, a timer of a panel that was closed). The component
// that asks keeps a Liveness; the callback holds a Token of it and does nothing once the
// component has ended it (at its onDestroy) or is gone.
//
//   class Foo : public eng::Component {
//       eng::... void ask() { video->request("x", alive_.guard([this] { paid(); }), ...); }
//       void onDestroy() override { alive_.end(); }
//       Liveness alive_;
//   };
//
// Main thread only: the flag is not atomic.

#include <memory>
#include <utility>

namespace game {

class Liveness {
public:
    class Token {
    public:
        Token() = default;
        bool alive() const { return flag_ && *flag_; }

    private:
        friend class Liveness;
        explicit Token(std::shared_ptr<const bool> f) : flag_(std::move(f)) {}
        std::shared_ptr<const bool> flag_;
    };

    Liveness() = default;
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;
    ~Liveness() { end(); }

    Token token() const { return Token(flag_); }
    // Every token handed out so far reads dead from now on.
    void end() { *flag_ = false; }
    bool alive() const { return *flag_; }

    // `fn` wrapped so that it runs only while this owner lives.
    template <class Fn> auto guard(Fn fn) const {
        return [t = token(), fn = std::move(fn)](auto&&... args) {
            if (t.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
};

} // namespace game
