/*
 * Builds the script that drives both ad networks. Built-in values for each format form a complete
 * base, and the JSON readers then overwrite the fields a document mentions, going from root to
 * network to format to single steps. Values that break a rule checked here throw JsonInputError
 * with the path of the offending field. Result names are tied to their enums by position, in both
 * reading and printing.
 */
#include "services/ads/AdScript.h"

#include "services/common/JsonInput.h"

namespace services {
namespace {

constexpr double kMaxDelay = 86400;    // a day
constexpr double kMaxOnScreen = 600;   // ten minutes

// Gives full-screen formats one load step and one show step, which repeat for every later ad.
// Panel formats get a load step only, so their show list stays empty and show() must not be called
// on them.
FormatScript standardFormat(AdFormat f) {
    FormatScript s;
    switch (f) {
    case AdFormat::Interstitial:
        s.loads = {{LoadResult::Fill, 1.0, {}}};
        s.shows = {{ShowResult::ShownClosed, -1, {}}};
        s.duration = 5;
        s.closableAfter = 2;
        s.revenueMicros = 8000;
        break;
    case AdFormat::Rewarded:
        s.loads = {{LoadResult::Fill, 1.5, {}}};
        s.shows = {{ShowResult::ShownEarnedClosed, -1, {}}};
        s.duration = 10;
        s.closableAfter = 0;
        s.revenueMicros = 15000;
        break;
    case AdFormat::Banner:
        s.loads = {{LoadResult::Fill, 0.5, {}}};
        s.revenueMicros = 300;
        break;
    case AdFormat::MediumRectangle:
        s.loads = {{LoadResult::Fill, 0.8, {}}};
        s.revenueMicros = 900;
        break;
    case AdFormat::AppOpen:
        s.loads = {{LoadResult::Fill, 1.0, {}}};
        s.shows = {{ShowResult::ShownClosed, -1, {}}};
        s.duration = 3;
        s.closableAfter = 0;
        s.revenueMicros = 4000;
        break;
    }
    // Clears the struct defaults of 5 and 2 seconds, which have no meaning for a panel.
    if (!isFullScreen(f)) {
        s.duration = 0;
        s.closableAfter = 0;
    }
    return s;
}

NetworkScript standardNetwork(std::string name) {
    NetworkScript n;
    n.name = std::move(name);
    // The index doubles as the enum value, so the enumerators must stay contiguous from 0 and
    // agree with kAdFormatCount.
    for (int i = 0; i < kAdFormatCount; ++i) n.formats[size_t(i)] = standardFormat(AdFormat(i));
    return n;
}

// The order must match LoadResult, because the chosen index is cast straight to the enum.
const std::initializer_list<std::string_view> kLoadNames = {"fill", "no-fill", "error"};
// The order must match ShowResult: readShow casts an index to the enum and showResultName goes the
// other way. Inserting a name in one place only would shift every result after it.
const std::initializer_list<std::string_view> kShowNames = {"shown-closed", "shown-earned-closed", "earned-after-close",
                                                            "earned-twice", "closed-early",        "failed-to-display"};

LoadStep readLoad(const nlohmann::json& v, const std::string& where, double defaultDelay) {
    LoadStep step;
    step.delay = defaultDelay;
    // The callback fills in the other fields of the step, while the returned index becomes its
    // result.
    step.result = LoadResult(stepChoice(v, where, "result", kLoadNames, [&](JsonFields& f, int) {
        step.delay = f.number("delay", defaultDelay, 0, kMaxDelay);
        step.message = f.text("message", "");
    }));
    return step;
}

ShowStep readShow(const nlohmann::json& v, const std::string& where, AdFormat format) {
    ShowStep step;
    step.result = ShowResult(stepChoice(v, where, "result", kShowNames, [&](JsonFields& f, int choice) {
        // Tests the choice argument because step.result is assigned only after stepChoice returns;
        // until then it still holds its default.
        if (f.has("closeAt") && ShowResult(choice) != ShowResult::ClosedEarly)
            throw JsonInputError(f.pathOf("closeAt") + ": applies to closed-early only");
        // The default of -1 lies outside the accepted range, which lets a step without closeAt be
        // told from one that closes at 0 seconds.
        step.closeAt = f.number("closeAt", -1, 0, kMaxOnScreen);
        step.message = f.text("message", "");
    }));
    // Outcomes that pay a reward make sense for rewarded videos only. ClosedEarly and
    // FailedToDisplay stay open to the other full-screen formats.
    const bool rewardOutcome = step.result == ShowResult::ShownEarnedClosed ||
                               step.result == ShowResult::EarnedAfterClose || step.result == ShowResult::EarnedTwice;
    if (rewardOutcome && format != AdFormat::Rewarded)
        throw JsonInputError(where + ": " + showResultName(step.result) + " applies to rewarded videos only");
    return step;
}

void readFormat(const nlohmann::json& v, const std::string& where, AdFormat format, FormatScript& s) {
    JsonFields f(v, where);
    // Read before the list because it is the default delay of each step. With loadDelay 3, a
    // listed step without a delay waits 3 seconds, while one with delay 1 keeps 1.
    const double loadDelay = f.number("loadDelay", s.loads.front().delay, 0, kMaxDelay);
    if (const nlohmann::json* loads = f.child("loads")) {
        s.loads = readStepList<LoadStep>(
            *loads, f.pathOf("loads"), "leave it out for loads that fill",
            [&](const nlohmann::json& item, const std::string& at) { return readLoad(item, at, loadDelay); });
    } else {
        // Without a list the existing steps keep their results and take the new delay only.
        for (LoadStep& l : s.loads) l.delay = loadDelay;
    }
    if (const nlohmann::json* shows = f.child("shows")) {
        const std::string path = f.pathOf("shows");
        // Refused with its own message, since a panel has no show steps to replace.
        if (!isFullScreen(format))
            throw JsonInputError(path + ": a " + formatName(format) + " is not shown full screen (use show/hide)");
        s.shows = readStepList<ShowStep>(
            *shows, path, "leave it out for ads that play to the end",
            [&](const nlohmann::json& item, const std::string& at) { return readShow(item, at, format); });
    }
    // Read for full-screen formats only, so a panel keeps the zeros set by standardFormat.
    if (isFullScreen(format)) {
        s.duration = f.number("duration", s.duration, 0.5, kMaxOnScreen);
        s.closableAfter = f.number("closableAfter", s.closableAfter, 0, kMaxOnScreen);
    }
    // The upper bound of 1,000,000,000 micros is 1,000 USD per impression.
    s.revenueMicros = f.integer("revenueMicros", s.revenueMicros, 0, 1'000'000'000);
    s.source = f.text("source", s.source, 60);
    s.expiresAfter = f.number("expiresAfter", s.expiresAfter, 0, 1e7);
    if (format == AdFormat::Rewarded) {
        s.reward.label = f.text("rewardLabel", s.reward.label, 40);
        s.reward.amount = int(f.integer("rewardAmount", s.reward.amount, 0, 1'000'000));
    }
    f.finish();
}

void readNetwork(const nlohmann::json& v, const std::string& where, NetworkScript& n) {
    JsonFields f(v, where);
    // The current name is the default, so a network may be described without one; only an
    // explicitly empty name reaches the error below.
    n.name = f.text("name", n.name, 60);
    if (n.name.empty()) throw JsonInputError(f.pathOf("name") + ": is empty (the overlay shows it)");
    // The names follow the order of InitResult, whose value is cast from the index.
    n.init = InitResult(f.choice("init", int(n.init), {"ok", "failed", "never"}));
    n.initDelay = f.number("initDelay", n.initDelay, 0, kMaxDelay);
    n.initMessage = f.text("initMessage", n.initMessage);
    for (int i = 0; i < kAdFormatCount; ++i) {
        const auto format = AdFormat(i);
        // An absent format is skipped and keeps its script unchanged.
        if (const nlohmann::json* fv = f.child(formatScriptKey(format)))
            readFormat(*fv, f.pathOf(formatScriptKey(format)), format, n.format(format));
    }
    f.finish();
}

}   // namespace

const char* showResultName(ShowResult result) {
    // Calling data() yields a terminated C string here because each view covers a whole string
    // literal. The value must be a real enumerator, as the index is not checked.
    return kShowNames.begin()[int(result)].data();
}

AdsScript AdsScript::standard() {
    AdsScript s;
    s.mediation = standardNetwork("AppLovin MAX");
    s.second = standardNetwork("AdMob");
    return s;
}

AdsScript AdsScript::noAds() {
    AdsScript s = standard();
    // Changes every step rather than the first, since the last one repeats for later loads. Delays
    // stay as they were, so a no-fill takes as long to answer as the fill it replaces.
    for (NetworkScript* n : {&s.mediation, &s.second})
        for (FormatScript& f : n->formats)
            for (LoadStep& l : f.loads) l.result = LoadResult::NoFill;
    return s;
}

namespace {

void readScript(const nlohmann::json& doc, AdsScript& s) {
    JsonFields root(doc, "");
    if (const nlohmann::json* m = root.child("mediation")) readNetwork(*m, "mediation", s.mediation);
    if (const nlohmann::json* n = root.child("second")) readNetwork(*n, "second", s.second);
    root.finish();
}

}   // namespace

Result<AdsScript> AdsScript::parse(std::string_view text, std::string_view source) {
    // The standard script is handed over as the starting value that readScript writes into.
    return fromJsonText<AdsScript>(text, "ads script", source, readScript, standard());
}

Result<AdsScript> AdsScript::load(const std::string& path) {
    return fromJsonFile<AdsScript>(path, "ads script", readScript, standard());
}

}   // namespace services
