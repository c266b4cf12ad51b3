#pragma once
// What a simulated ad network does, written down: how it initialises, and per format what
// each load and each show does, in order. The script is the future `--ads FILE`; without one
// the networks fill and behave.
//
// Per format, the n-th load does loads[n] and the n-th show does shows[n]; past the end of a
// list its last entry repeats. The format's other fields (duration, revenue, ...) apply to
// every ad of it. See docs/services.md for the file format with examples.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdTypes.h"
#include "services/common/Result.h"

namespace services {

enum class InitResult { Ok, Failed, Never };

enum class LoadResult { Fill, NoFill, Error };
struct LoadStep {
    LoadResult result = LoadResult::Fill;
    double delay = 1.0;    // seconds from the load call to its answer
    std::string message;   // the error text of an error
};

// What a full-screen show does when the player lets it run (the player may still close it
// early with the close action while the script runs).
enum class ShowResult {
    ShownClosed,         // shown, then closed at the end (no reward)
    ShownEarnedClosed,   // rewarded: shown, earned at the end of the video, closed
    EarnedAfterClose,    // rewarded: shown, closed, the reward reported after the close
    EarnedTwice,         // rewarded: shown, the reward reported twice, closed
    ClosedEarly,         // shown, closed before the end by the (simulated) player; no reward
    FailedToDisplay,     // never reaches the screen
};
const char* showResultName(ShowResult result);

struct ShowStep {
    ShowResult result = ShowResult::ShownClosed;
    double closeAt = -1;   // ClosedEarly: seconds on screen before the close (< 0: 40 % of it)
    std::string message;   // FailedToDisplay: the error text
};

struct FormatScript {
    std::vector<LoadStep> loads;   // never empty
    std::vector<ShowStep> shows;   // never empty; full-screen formats only
    double duration = 5;           // seconds on screen (the video of a rewarded ad)
    double closableAfter = 2;      // seconds before the player's close action appears
    int64_t revenueMicros = 8000;  // per impression
    std::string source;            // the serving network in revenue; empty: the network itself
    double expiresAfter = 0;       // seconds a loaded ad stays showable; 0: it does not go stale
    Reward reward;

    const LoadStep& load(size_t n) const { return loads[n < loads.size() ? n : loads.size() - 1]; }
    const ShowStep& show(size_t n) const { return shows[n < shows.size() ? n : shows.size() - 1]; }
};

struct NetworkScript {
    std::string name;
    InitResult init = InitResult::Ok;
    double initDelay = 0.3;
    std::string initMessage;   // the error text of a failed initialisation
    std::array<FormatScript, kAdFormatCount> formats;

    FormatScript& format(AdFormat f) { return formats[size_t(f)]; }
    const FormatScript& format(AdFormat f) const { return formats[size_t(f)]; }
};

struct AdsScript {
    NetworkScript mediation;   // tried first
    NetworkScript second;      // takes over when the mediation network cannot

    // Both networks initialise, fill every load and play every ad to its end.
    static AdsScript standard();
    // Both networks initialise and fill nothing: every load ends in a no-fill.
    static AdsScript noAds();
    // Reads a script over the standard one; what it does not say stays standard. `source`
    // names the file in the error line.
    static Result<AdsScript> parse(std::string_view text, std::string_view source = {});
    static Result<AdsScript> load(const std::string& path);
};

} // namespace services
