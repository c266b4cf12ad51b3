// The consent service as the game's consent routine meets it: an information update, a form
// that is loaded and shown where consent is required, a dialog the player answers, and the
// consent strings that the answer leaves in the device's preferences.

#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/Prefs.h"
#include "services/consent/ConsentService.h"

namespace {

using services::ConsentDialog;
using services::ConsentError;
using services::ConsentForm;
using services::ConsentScript;
using services::ConsentService;
using services::ConsentStatus;

// Drives the consent service through update, load, show and answer on a simulated clock, with a
// JSON script deciding how each step turns out. Flow holds the service, the preferences it writes
// to, the loaded form and the last dismissal, so a test can call the steps in order and read what
// each left behind. The steps depend on each other: the form that show() passes on is the one an
// earlier load() stored. Answers arrive through callbacks during ticks, so a test has to run the
// clock before it looks for them. A script that does not parse throws here, which fails the test
// with the parser's message.
ConsentScript script(const char* json) {
    auto s = ConsentScript::parse(json);
    if (!s) throw std::runtime_error(s.error());
    return s.value();
}

// Runs the consent routine's calls one after the other on a fake clock.
struct Flow {
    // The service takes a reference to the preferences, so own and prefs have to be declared
    // before service: members are initialised in declaration order. Passing shared lets two Flows
    // in turn work on the same stored answers, as two launches on one device would.
    explicit Flow(ConsentScript s, eng::Prefs* shared = nullptr)
        : own(eng::Prefs::open("", "device preferences")), prefs(shared ? shared : own.get()), service(*prefs, std::move(s)) {}

    void run(double seconds) {
        // Adding 0.5 rounds to the nearest number of 0.02-second ticks, so run(0.02) makes one
        // tick and run(5) makes 250. A plain cast could lose a tick to floating-point error. The
        // clock carries on from the previous run and does not restart.
        for (int i = 0; i < int(seconds / 0.02 + 0.5); ++i) {
            now += 0.02;
            service.tick(now);
        }
    }
    // Update; returns the error text (empty: ok), or "no answer".
    std::string update() {
        // The optional separates a callback that came with an empty message, meaning success, from
        // one that did not come within the five seconds.
        std::optional<std::string> got;
        service.requestInfoUpdate({true, {""}, false}, [&](const ConsentError& e) { got = e.message; });
        run(5);
        return got ? *got : "no answer";
    }
    std::string load() {
        std::optional<std::string> got;
        service.loadForm([&](std::optional<ConsentForm> f, const ConsentError& e) {
            got = e.message;
            // The form is kept only when one was delivered. After a failed load the member still
            // holds whatever it held before.
            if (f) form = *f;
        });
        run(5);
        return got ? *got : "no answer";
    }
    void show() {
        // Clearing the old result first means that a value seen later belongs to this show. No
        // tick is made here, so the caller can look at the dialog before any callback arrives.
        dismissed.reset();
        service.showForm(form, [&](const ConsentError& e) { dismissed = e.message; });
    }
    std::string stored() { return prefs->getString(services::kPurposeConsentsKey); }

    std::unique_ptr<eng::Prefs> own;
    eng::Prefs* prefs;
    ConsentService service;
    ConsentForm form;
    std::optional<std::string> dismissed;
    double now = 0;
};

TEST(ConsentFlow, ARequiredFormIsShownAnsweredAndRememberedOnTheDevice) {
    auto prefs = eng::Prefs::open("", "device preferences");
    {
        // The inner block ends this Flow, and its service, before the second launch is built. Only
        // the preferences outlive it, so what the next service knows must come from them.
        Flow f(ConsentScript{}, prefs.get());
        EXPECT_EQ(f.service.status(), ConsentStatus::Unknown);
        EXPECT_EQ(f.update(), "");
        EXPECT_EQ(f.service.status(), ConsentStatus::Required);
        EXPECT_TRUE(f.service.isFormAvailable());
        EXPECT_FALSE(f.service.canRequestAds());
        EXPECT_TRUE(f.service.lastRequest().debugGeographyEea);
        EXPECT_EQ(f.load(), "");
        f.show();
        ASSERT_NE(f.service.dialog(), nullptr);
        EXPECT_EQ(f.service.dialog()->page, ConsentDialog::Page::Main);
        EXPECT_EQ(f.service.dialog()->purposes.size(), 11u);
        // The default script leaves the answer to the player, so even 30 seconds of ticks must not
        // close the dialog.
        f.run(30);
        EXPECT_NE(f.service.dialog(), nullptr) << "the dialog waits for the player";
        EXPECT_TRUE(f.service.acceptAll());
        EXPECT_EQ(f.service.dialog(), nullptr);
        EXPECT_FALSE(f.dismissed) << "the answer is told at the next tick, not inside the tap";
        f.run(0.02);
        EXPECT_EQ(f.dismissed, "");
        // One character is stored per purpose, and accepting all eleven gives eleven ones.
        EXPECT_EQ(f.stored(), "11111111111");
        EXPECT_EQ(prefs->getInt(services::kGdprAppliesKey), 1);
        EXPECT_EQ(f.service.status(), ConsentStatus::Obtained);
        EXPECT_TRUE(f.service.canRequestAds());
        f.show();
        f.run(0.1);
        // value_or turns a missing callback into an empty string, so this line fails both when the
        // second show succeeds and when it is not answered at all.
        EXPECT_NE(f.dismissed.value_or(""), "") << "a form is shown once";
    }
    Flow next(ConsentScript{}, prefs.get());
    EXPECT_EQ(next.update(), "");
    EXPECT_EQ(next.service.status(), ConsentStatus::Obtained) << "the next launch does not ask again";
    // reset() has to remove the stored answer as well as the state in memory. Otherwise the next
    // update would find the old consent and report Obtained again.
    next.service.reset();
    EXPECT_FALSE(prefs->hasKey(services::kPurposeConsentsKey));
    EXPECT_EQ(next.update(), "");
    EXPECT_EQ(next.service.status(), ConsentStatus::Required);
}

TEST(ConsentFlow, EachScriptedFailureEndsItsStepWithItsMessageOrNeverAnswers) {
    struct Case {
        const char* name;
        const char* json;
        bool online;
        const char* update;   // the update's error ("" ok, "no answer")
        const char* load;     // the load's error, null: not reached
        const char* show;     // the show's error, null: not reached
        ConsentStatus status;
    };
    // Each row stops at the step that fails, and the null entries after it keep the later calls
    // from being made. An empty show text means that the dialog opens and stays open, as in the
    // row where consent is not required but a form can still be shown.
    const Case cases[] = {
        {"update error", R"({"update": "error", "updateError": "bad app id"})", true, "bad app id", nullptr, nullptr,
         ConsentStatus::Unknown},
        {"update never answers", R"({"update": "never"})", true, "no answer", nullptr, nullptr, ConsentStatus::Unknown},
        {"offline", "{}", false, "no network connection", nullptr, nullptr, ConsentStatus::Unknown},
        {"not required", R"({"required": false})", true, "", "", "", ConsentStatus::NotRequired},
        {"no form", R"({"form": "unavailable"})", true, "", "no consent form is available", nullptr,
         ConsentStatus::Required},
        {"load error", R"({"loads": [{"result": "error", "message": "form timed out"}]})", true, "", "form timed out",
         nullptr, ConsentStatus::Required},
        {"load never answers", R"({"loads": ["never"]})", true, "", "no answer", nullptr, ConsentStatus::Required},
        {"show error", R"({"shows": [{"result": "error", "message": "activity gone"}]})", true, "", "", "activity gone",
         ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f(script(c.json));
        // The callback reads the row's online flag whenever the service asks for it. It has to be
        // set before update(), the step that fails when offline.
        f.service.setReachability([&] { return c.online; });
        EXPECT_EQ(f.update(), c.update);
        if (c.load) {
            EXPECT_EQ(f.load(), c.load);
        }
        if (c.show) {
            f.show();
            f.run(0.1);
            if (*c.show) {
                // An unset optional compares unequal to any text, so a show that was not answered
                // fails here too.
                EXPECT_EQ(f.dismissed, c.show);
            } else {
                EXPECT_NE(f.service.dialog(), nullptr);
            }
        }
        EXPECT_EQ(f.service.status(), c.status);
        if (c.status == ConsentStatus::NotRequired) {
            // The default of -1 tells a stored 0, meaning that the rules do not apply, from a key
            // that was not written.
            EXPECT_EQ(f.prefs->getInt(services::kGdprAppliesKey, -1), 0);
            EXPECT_TRUE(f.service.canRequestAds());
        }
        EXPECT_FALSE(f.prefs->hasKey(services::kPurposeConsentsKey)) << "nobody answered";
    }
}

TEST(ConsentDialogActions, ChoicesOnTheOptionsPageBecomeThePurposeString) {
    Flow f(ConsentScript{});
    f.update();
    f.load();
    f.show();
    // The dialog opens on the main page, where a switch cannot be changed and choices cannot be
    // confirmed. Both calls must return false and leave the dialog open for the steps below.
    EXPECT_FALSE(f.service.setPurpose(1, true)) << "the switches are on the options page";
    EXPECT_FALSE(f.service.confirmChoices());
    ASSERT_TRUE(f.service.openOptions());
    EXPECT_FALSE(f.service.acceptAll()) << "no accept button on the options page";
    for (int n : {1, 2, 7, 9, 10}) EXPECT_TRUE(f.service.setPurpose(n, true));
    // Purposes are numbered from 1, so with eleven of them 0 and 12 fall just outside the range.
    // The vector starts at 0, which is why purpose 1 is read as purposes[0] further down.
    EXPECT_FALSE(f.service.setPurpose(0, true));
    EXPECT_FALSE(f.service.setPurpose(12, true));
    EXPECT_TRUE(f.service.back());
    EXPECT_TRUE(f.service.openOptions());
    EXPECT_TRUE(f.service.dialog()->purposes[0].on) << "the switches keep their state across pages";
    EXPECT_TRUE(f.service.confirmChoices());
    f.run(0.1);
    EXPECT_EQ(f.dismissed, "");
    // Character n, counted from 1, stands for purpose n: ones at 1, 2, 7, 9 and 10, zeros
    // elsewhere.
    EXPECT_EQ(f.stored(), "11000010110");
    EXPECT_FALSE(f.service.acceptAll()) << "no dialog any more";
}

TEST(ConsentDialogActions, TheSimulatedPlayerAnswersAsScriptedUnlessThePlayerIsFaster) {
    struct Case {
        const char* json;
        bool playerRefusesFirst;
        const char* stored;
    };
    // The stored length follows the script: 10 purposes give ten zeros, and an answer spelled out
    // in ten digits is stored as those ten digits. In the last row the player's refusal must
    // survive the accept-all that was due two seconds after the show.
    const Case cases[] = {
        {R"({"answer": "accept-all", "answerAfter": 2})", false, "11111111111"},
        {R"({"answer": "reject-all", "purposes": 10, "answerAfter": 2})", false, "0000000000"},
        {R"({"answer": "1111111101", "answerAfter": 2})", false, "1111111101"},
        {R"({"answer": "accept-all", "answerAfter": 2})", true, "00000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Flow f(script(c.json));
        f.update();
        f.load();
        f.show();
        if (c.playerRefusesFirst) {
            EXPECT_TRUE(f.service.refuseAll());
        }
        f.run(1.5);
        if (!c.playerRefusesFirst) {
            EXPECT_NE(f.service.dialog(), nullptr) << "not before the scripted time";
        }
        // Together with the 1.5 seconds above this makes 2.5, past the scripted answer at 2.
        f.run(1.0);
        EXPECT_EQ(f.service.dialog(), nullptr);
        EXPECT_EQ(f.dismissed, "");
        EXPECT_EQ(f.stored(), c.stored);
        // A count of 1 shows that the scripted answer did not act a second time after the player's
        // own.
        EXPECT_EQ(f.service.answersGiven(), 1);
    }
}

TEST(ConsentFlow, ConsentStaysRequiredUntilTheScriptedNumberOfAnswers) {
    Flow f(script(R"({"answersNeeded": 2})"));
    f.update();
    for (int answer = 1; answer <= 2; ++answer) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(f.service.status(), ConsentStatus::Required);
        // Each round loads again because a form can be shown only once. The update is not
        // repeated, so the status has to change through the answers alone, and refusing counts as
        // an answer just as accepting does.
        EXPECT_EQ(f.load(), "");
        f.show();
        EXPECT_TRUE(f.service.refuseAll());
        f.run(0.1);
    }
    EXPECT_EQ(f.service.status(), ConsentStatus::Obtained);
}

TEST(ConsentScriptRead, AFaultyScriptIsRefusedWithOneLineNamingThePlace) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each text is only a part of the expected message, so a row can check the place and the
    // reason without repeating the whole line. The last row differs from a valid key only in the
    // case of one letter, so keys are matched exactly.
    const Case cases[] = {
        {"{", "consent script 'c.json': not valid JSON"},
        {R"({"update": "sometimes"})", "update: unknown value \"sometimes\" (expected ok, error or never)"},
        {R"({"required": "yes"})", "required: expected true or false, found text"},
        {R"({"form": "maybe"})", "form: unknown value \"maybe\" (expected available or unavailable)"},
        {R"({"loads": ["ok", "late"]})", "loads[1]: unknown value \"late\" (expected ok, error or never)"},
        {R"({"shows": ["never"]})", "shows[0]: unknown value \"never\" (expected ok or error)"},
        {R"({"answer": "yes please"})", "answer: expected ask, accept-all, reject-all or a string of 0 and 1"},
        {R"({"answer": 1})", "answer: expected ask"},
        {R"({"latency": -2})", "latency: -2 is out of range"},
        {R"({"purposes": 0})", "purposes: 0 is out of range (1 to 24)"},
        {R"({"answersneeded": 2})", "unknown key \"answersneeded\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto s = ConsentScript::parse(c.json, "c.json");
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
        EXPECT_EQ(s.error().find('\n'), std::string::npos);
    }
}

} // namespace
