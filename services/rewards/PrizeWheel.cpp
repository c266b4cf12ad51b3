/*
 * Runs a prize wheel from the press of the button to its result. The press queues a request to
 * validate the round; the owner answers with allowRound() or denyRound(), and allowRound() fixes
 * the winning slot before the wheel turns, so tick() only animates towards a known angle. When the
 * turn ends, tick() reports the slot and queues the return to Ready. Queued tasks carry the value
 * spin_ had when they were posted and do nothing once it has changed.
 */
#include "services/rewards/PrizeWheel.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace services {
namespace {

constexpr const char* kLog = "rewards";

// Fast at first and slow at the end: half the time covers 1 - 0.125 = 0.875 of the way.
double easeOutCubic(double t) {
    const double u = 1 - t;
    return 1 - u * u * u;
}

} // namespace

const char* wheelStateName(WheelState state) {
    switch (state) {
    case WheelState::Off: return "off";
    case WheelState::Ready: return "ready";
    case WheelState::AwaitingValidation: return "awaiting validation";
    case WheelState::Spinning: return "spinning";
    case WheelState::Stopped: return "stopped";
    }
    return "?";
}

PrizeWheel::PrizeWheel(std::vector<WheelSlot> slots, WheelSettings settings)
    : slots_(std::move(slots)), settings_(settings) {
    DUEL_ASSERT(!slots_.empty(), "a prize wheel needs at least one slot");
    double total = 0;
    for (WheelSlot& s : slots_) {
        // draw() adds the weights up, so one negative or non-finite value would spoil the share of
        // every slot.
        if (!std::isfinite(s.weight) || s.weight < 0) s.weight = 0;
        total += s.weight;
    }
    if (total <= 0) {
        eng::logWarn(kLog, "prize wheel: no slot has a weight; every slot gets the same chance");
        for (WheelSlot& s : slots_) s.weight = 1;
    }
}

int PrizeWheel::draw(eng::Random& random) const {
    double total = 0;
    for (const WheelSlot& s : slots_) total += s.weight;
    // [0, total): a 32-bit draw scaled down, so every weight gets its exact share.
    const double pick = double(random.next()) / 4294967296.0 * total;
    // Weights 1, 0 and 3 add up to 4: a pick of 2 is past the first sum, 1, skips the second slot
    // and falls under 4, so index 2 wins. last covers a pick that rounding leaves outside the
    // final sum, and the skip keeps it off slots without weight.
    double acc = 0;
    int last = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].weight <= 0) continue;
        acc += slots_[i].weight;
        last = int(i);
        if (pick < acc) return int(i);
    }
    return last;
}

void PrizeWheel::setWeight(int slot, float weight) {
    if (slot < 0 || slot >= int(slots_.size())) return;
    slots_[size_t(slot)].weight = std::isfinite(weight) && weight > 0 ? weight : 0;
}

void PrizeWheel::setUp() {
    ++spin_;
    queue_.cancelAll();
    state_ = WheelState::Ready;
    rounds_ = 0;
}

void PrizeWheel::stop() {
    ++spin_;
    queue_.cancelAll();
    state_ = WheelState::Off;
}

bool PrizeWheel::pressSpin() {
    if (state_ != WheelState::Ready) return false;
    state_ = WheelState::AwaitingValidation;
    const uint64_t spin = spin_;
    queue_.post(0, [this, spin] {
        if (spin != spin_ || state_ != WheelState::AwaitingValidation) return;
        if (onValidateRound) onValidateRound();
    });
    return true;
}

bool PrizeWheel::denyRound() {
    if (state_ != WheelState::AwaitingValidation) return false;
    state_ = WheelState::Ready;
    return true;
}

bool PrizeWheel::allowRound(eng::Random& random) {
    // A stopped wheel has reported its slot already: it may spin again before it says it is
    // ready (an extra spin earned meanwhile); a turning one may not.
    if (state_ == WheelState::Off || state_ == WheelState::Spinning) return false;
    if (!canPlayAnotherRound()) return false;
    // A forced slot serves one round and ignores the weights, and no random number is drawn for
    // it. One out of range is dropped and a draw made instead.
    const int slot = forced_ && *forced_ >= 0 && *forced_ < int(slots_.size()) ? *forced_ : draw(random);
    forced_.reset();
    current_ = slot;
    state_ = WheelState::Spinning;
    // The readiness task of the round before may still be queued; without a new number it could
    // set Ready while the wheel turns.
    ++spin_;
    spinStart_ = queue_.now();
    fromAngle_ = std::fmod(angle_, 360.0);
    // The pointer is at 0 degrees; slot i is under it when the wheel is turned back by its
    // centre, i * 360 / n.
    const double target = std::fmod(360.0 - slot * 360.0 / double(slots_.size()), 360.0);
    // With 8 slots, slot 3 has its target at 360 - 135 = 225. From 300 the difference is -75, made
    // 285 so that the wheel keeps its direction; two turns then give 300 + 720 + 285 = 1305, which
    // is 225 again.
    double delta = target - fromAngle_;
    if (delta < 0) delta += 360.0;
    toAngle_ = fromAngle_ + 360.0 * settings_.turns + delta;
    eng::logDebug(kLog, "prize wheel spins to slot " + std::to_string(slot) + " (" + slots_[size_t(slot)].label + ")");
    return true;
}

void PrizeWheel::tick(double now) {
    queue_.tick(now);
    if (state_ != WheelState::Spinning) return;
    // A spin time of 0 or less ends the turn on this tick and avoids a division by zero.
    const double t = settings_.spinSeconds > 0 ? (queue_.now() - spinStart_) / settings_.spinSeconds : 1.0;
    if (t < 1.0 - 1e-9) {
        angle_ = std::fmod(fromAngle_ + (toAngle_ - fromAngle_) * easeOutCubic(t), 360.0);
        return;
    }
    angle_ = std::fmod(toAngle_, 360.0);
    state_ = WheelState::Stopped;
    ++rounds_;
    const int slot = *current_;
    const uint64_t spin = spin_;
    queue_.post(settings_.readyDelay, [this, spin] {
        if (spin != spin_) return;
        // The callback comes even when no round is left; the state then stays Stopped.
        if (canPlayAnotherRound()) state_ = WheelState::Ready;
        if (onReadyForNextRound) onReadyForNextRound();
    });
    // Called last, with the state and the queue settled, because the callback may start a new
    // round, set the wheel up or stop it; each of these changes spin_, so the task queued above
    // then does nothing.
    if (onResult) onResult(slot, slots_[size_t(slot)]);
}

} // namespace services
