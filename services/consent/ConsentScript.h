#pragma once
// What the simulated consent service does, written down (the future `--consent SCRIPT`):
// whether the information update works, whether consent is asked where the player is,
// whether a form is there, what each load and each show of it does, and how the simulated
// player answers ("ask" leaves the answer to the real player's taps on the dialog).

#include <string>
#include <string_view>
#include <vector>

#include "services/common/Result.h"

namespace services {

enum class ConsentOutcome { Ok, Error, Never };

struct ConsentStep {
    ConsentOutcome outcome = ConsentOutcome::Ok;
    std::string message;   // the error text
};

enum class ConsentAnswer { Ask, AcceptAll, RejectAll, Purposes };

struct ConsentScript {
    double latency = 0.3;   // seconds before each answer of the service
    ConsentOutcome update = ConsentOutcome::Ok;
    std::string updateError = "consent information could not be updated";
    bool required = true;         // the player is where consent must be asked
    bool formAvailable = true;
    std::vector<ConsentStep> loads{ConsentStep{}};   // per load, in order; the last repeats
    std::vector<ConsentStep> shows{ConsentStep{}};   // per show (Never is not allowed)
    ConsentAnswer answer = ConsentAnswer::Ask;
    std::string answerPurposes;   // Purposes: the string of '0' and '1' given
    double answerAfter = 1.0;     // seconds the simulated player takes
    int purposes = 11;            // purposes the form asks about (the strings have this length)
    int answersNeeded = 1;        // answers in a run before consent counts as obtained

    const ConsentStep& load(size_t n) const { return loads[n < loads.size() ? n : loads.size() - 1]; }
    const ConsentStep& show(size_t n) const { return shows[n < shows.size() ? n : shows.size() - 1]; }

    static Result<ConsentScript> parse(std::string_view text, std::string_view source = {});
    static Result<ConsentScript> load(const std::string& path);
};

} // namespace services
