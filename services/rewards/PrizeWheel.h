#pragma once
// The prize wheel: its slots, each with the value the game grants for it and a weight (the
// chance of the slot is its share of the weights); a spin draws the slot from the game's
// random generator, turns the wheel for a while so that the slot comes to rest under the
// pointer, and reports the slot once.
//
// A round goes: setUp() readies the wheel; the player's spin press (pressSpin) asks the game
// to validate the round (onValidateRound); the game allows it (allowRound: the wheel spins)
// or denies it (denyRound: back to ready). A round may also be allowed without a press (an
// extra spin earned by a video). At the end of the spin onResult tells the slot, exactly once
// per spin, and a moment later onReadyForNextRound. Every callback comes from tick(), never
// from inside a call. A spin is only allowed on a wheel that is set up and not turning, so a
// round can never be paid twice.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/common/EventQueue.h"

namespace eng {
class Random;
}

namespace services {

struct WheelSlot {
    int value = 0;       // what the game grants for it
    std::string label;   // what the wheel shows
    float weight = 1;
};

struct WheelSettings {
    double spinSeconds = 4.0;   // from the start of a spin to its result
    double readyDelay = 0.8;    // from the result to the next round
    int turns = 5;              // whole turns before the wheel slows onto its slot
    int maxRounds = 0;          // rounds per set-up; 0: no limit
};

enum class WheelState { Off, Ready, AwaitingValidation, Spinning, Stopped };
const char* wheelStateName(WheelState state);

class PrizeWheel {
public:
    PrizeWheel(std::vector<WheelSlot> slots, WheelSettings settings = {});

    std::function<void()> onValidateRound;
    std::function<void(int slot, const WheelSlot& prize)> onResult;
    std::function<void()> onReadyForNextRound;

    // Readies the wheel for its rounds; a spin still turning is dropped without a result.
    void setUp();
    // The wheel goes off; a spin still turning is dropped without a result.
    void stop();
    // The player's spin press: false unless the wheel is ready.
    bool pressSpin();
    // Starts a spin on a wheel that is set up and not turning (pressed or not); false (and
    // nothing drawn) on a wheel that is off or turning, or out of rounds.
    bool allowRound(eng::Random& random);
    // Refuses the pressed round; false when no round waits for the game's answer.
    bool denyRound();
    // A slot's share of the draws from now on (0: never drawn; a forced slot still lands).
    void setWeight(int slot, float weight);
    // The next spin lands on this slot, whatever the draw (a test's or a developer's choice).
    void forceNextSlot(int slot) { forced_ = slot; }

    bool canPlayAnotherRound() const { return settings_.maxRounds <= 0 || rounds_ < settings_.maxRounds; }
    int roundsPlayed() const { return rounds_; }
    WheelState state() const { return state_; }
    const std::vector<WheelSlot>& slots() const { return slots_; }
    // The slot drawn for the spin turning now or last ended; empty before the first spin.
    std::optional<int> currentSlot() const { return current_; }
    // The wheel's turn in degrees, 0 to 360, with slot i centred under the pointer at
    // i * 360 / slots; it slows down onto the drawn slot.
    double angle() const { return angle_; }

    void tick(double now);

private:
    int draw(eng::Random& random) const;

    std::vector<WheelSlot> slots_;
    WheelSettings settings_;
    EventQueue queue_;
    WheelState state_ = WheelState::Off;
    int rounds_ = 0;
    std::optional<int> forced_, current_;
    double angle_ = 0, fromAngle_ = 0, toAngle_ = 0, spinStart_ = 0;
    uint64_t spin_ = 0;   // counts spins, so a callback of a dropped one does nothing
};

} // namespace services
