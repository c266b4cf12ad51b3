#pragma once
// The game's static state: singletons and flags that live for the whole run. Tests reset it
// between cases so that each starts like a fresh launch, and so does anything else that starts
// a second run in one process.
//
// A static registers itself where it is declared, with the value it starts the run with:
//
//   class Foo : public eng::Component {
//   public:
//       static inline Foo* instance = nullptr;
//       static inline int count = 0;
//       static inline const ResetBetweenRuns statics_{instance, count};
//       ...
//
// The registration follows the statics it names (so they have their start values when it
// takes them). A static that is not registered is reported by the game's statics test.

#include <cstddef>
#include <functional>

namespace game {

// Puts every registered static back to its start value. The order does not matter: each reset
// restores one variable and reads no other.
void resetStatics();

// How many statics are registered.
std::size_t registeredStatics();

class ResetBetweenRuns {
public:
    template <class... T> explicit ResetBetweenRuns(T&... statics) { (add(statics), ...); }

private:
    template <class T> static void add(T& v) {
        registerReset([&v, start = v] { v = start; });
    }
    static void registerReset(std::function<void()> reset);
};

} // namespace game
