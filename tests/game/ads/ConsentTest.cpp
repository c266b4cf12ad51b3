// The consent routine and the dialog a player answers, the consent setting the event
// analytics gets from the purpose string, and the routine's end when a form never loads.
#include "AdsFixture.h"

#include <SDL_scancode.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/ads/ConsentPanel.h"
#include "game/ads/UmpManager.h"

namespace {

using adsfix::AdsTest;
using adsfix::quickAds;
using services::ConsentKind;
using services::ConsentState;

class Consent : public AdsTest {
protected:
    // The lookup covers inactive objects and the result is dereferenced unchecked, so call this
    // after start() has put the object into the scene, as the tests here do.
    game::UmpManager& ump() { return *scene().findIncludingInactive("UmpManager")->getComponent<game::UmpManager>(); }
    game::ConsentPanel& panel() { return *game::ConsentPanel::instance; }
    const services::AnalyticsSink& firebase() { return s().analytics().firebase(); }
    bool dialogUp() { return s().consent().dialog() != nullptr; }
    // Holds the key down for one frame and up for the next. The released frame lets a repeated
    // key, such as Tab twice in a row, count as two presses instead of one long one.
    void press(int scancode) {
        rt->input().setKey(scancode, true);
        frame();
        rt->input().setKey(scancode, false);
        frame();
    }
    // Counts over the whole log since the start of the run, so a test that applies more than one
    // answer compares the count before and after. The comparison and the && bind tighter than +=,
    // so a matching record adds 1 and another adds 0.
    int consentRecords() {
        int n = 0;
        for (const services::AnalyticsRecord& r : s().analytics().log().records())
            n += r.sink == "Firebase" && r.kind == services::RecordKind::Consent;
        return n;
    }
    // Instance is tested before the flag because it can still be null in the first frames. Tests
    // that expect consent at the analytics service wait here first, since an answer given earlier
    // is not sent.
    void untilFirebaseIsReady() {
        ASSERT_TRUE(runUntil([] { return game::FirebaseManager::Instance && game::FirebaseManager::Instance->_firebaseInitialized; }, 10));
    }
};

struct PurposeCase {
    const char* name;
    const char* before;    // an earlier answer in this run ("" none)
    const char* purposes;  // the string the service stored
    int sent;              // 1 granted, 0 denied, -1 nothing sent
};

class PurposeStrings : public Consent, public ::testing::WithParamInterface<PurposeCase> {};

// For "WithoutPurposeNineKeepsAnEarlierGrant" the first answer, ten ones, grants. The second lacks
// purpose nine, so it is sent as one more record that still says Granted. Without the first answer
// the same string gives Denied.
TEST_P(PurposeStrings, MapToGrantedAndDeniedAsTheFirstRuleSays) {
    const PurposeCase& c = GetParam();
    start({quickAds()});
    untilFirebaseIsReady();
    // Applied before the count is taken, so the record of the earlier answer is not mistaken for
    // that of the answer under test.
    if (*c.before) ump().applyPurposes(c.before);
    const int before = consentRecords();
    ump().applyPurposes(c.purposes);
    // These cases have no earlier answer and send nothing, so there are no entries to look at and
    // the test stops before the loop.
    if (c.sent < 0) {
        EXPECT_EQ(consentRecords(), before) << "nothing sent";
        return;
    }
    // One answer makes one record although it sets four consent kinds; a record for each kind
    // would raise the count by four.
    EXPECT_EQ(consentRecords(), before + 1);
    const ConsentState want = c.sent ? ConsentState::Granted : ConsentState::Denied;
    for (ConsentKind k : {ConsentKind::AdStorage, ConsentKind::AnalyticsStorage, ConsentKind::AdUserData,
                          ConsentKind::AdPersonalization}) {
        // A fatal check, so a missing kind ends the test before at() asks for it.
        ASSERT_TRUE(firebase().consent().count(k));
        EXPECT_EQ(firebase().consent().at(k), want) << services::consentKindName(k);
    }
}

// Character n of the string stands for purpose n, so "11111111011" has purpose nine off and the
// other ten on. Ten characters is the shortest length here that sends anything; nine ones are
// refused despite being all granted. "1100001011" keeps nine on and is denied for the other
// purposes that are off, whatever came before.
INSTANTIATE_TEST_SUITE_P(
    Strings, PurposeStrings,
    ::testing::Values(PurposeCase{"TenOnesGrant", "", "1111111111", 1},
                      PurposeCase{"ElevenOnesGrant", "", "11111111111", 1},
                      PurposeCase{"OnlyOneTwoSevenNineTenDeny", "", "1100001011", 0},
                      PurposeCase{"WithoutPurposeNineFirstTimeDenies", "", "11111111011", 0},
                      PurposeCase{"WithoutPurposeNineKeepsAnEarlierGrant", "1111111111", "11111111011", 1},
                      PurposeCase{"WithoutPurposeNineKeepsAnEarlierDenial", "1100001011", "11111111011", 0},
                      PurposeCase{"NineCharactersSendNothing", "", "111111111", -1},
                      PurposeCase{"EmptySendsNothing", "", "", -1}),
    [](const auto& c) { return std::string(c.param.name); });

// Entries are keyed by consent kind, so the second answer overwrites the first: both the service's
// map and the manager's own consentdata stay at four instead of growing to eight.
TEST_F(Consent, ASecondAnswerReplacesTheFourEntries) {
    start({quickAds()});
    untilFirebaseIsReady();
    ump().applyPurposes("1111111111");
    ump().applyPurposes("1100001011");
    EXPECT_EQ(firebase().consent().size(), 4u);
    EXPECT_EQ(firebase().consent().at(ConsentKind::AdPersonalization), ConsentState::Denied);
    EXPECT_EQ(game::FirebaseManager::Instance->consentdata.size(), 4u);
}

TEST_F(Consent, AnAnswerBeforeFirebaseIsReadyIsNotSent) {
    start({quickAds()});
    // One second is too short for Firebase to finish its start, so the answer arrives while
    // _firebaseInitialized is still false.
    run(1);
    ump().applyPurposes("1111111111");
    EXPECT_EQ(consentRecords(), 0);
}

TEST_F(Consent, ThePlayerAnswersTheDialogWithTheKeys) {
    // The third value scripts the consent service; its latency of 0.1 s lets the dialog come up
    // well inside the two seconds allowed below.
    start({quickAds(), false, std::string(R"({"latency": 0.1})")});
    ASSERT_TRUE(runUntil([&] { return dialogUp(); }, 2));
    run(0.1);
    EXPECT_TRUE(panel().root->activeInHierarchy()) << "the dialog is drawn";
    EXPECT_TRUE(panel().mainPage->activeInHierarchy());
    // Needed for the Denied check at the end: an answer confirmed before Firebase is ready would
    // be stored on the device but never reach the analytics service. The dialog has to stay open
    // through this wait.
    untilFirebaseIsReady();   // the player takes a while
    ASSERT_TRUE(dialogUp());
    press(SDL_SCANCODE_TAB);
    press(SDL_SCANCODE_TAB);
    EXPECT_EQ(panel().focus(), 2) << "on Manage options";
    press(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(panel().optionsPage->activeInHierarchy());
    // Purposes 1, 2, 7, 9 and 10 on, the rest off: not personalised.
    for (int purpose = 1; purpose <= 11; ++purpose) {
        // Space switches the focused row on and Down moves to the next, so the row for purpose p
        // has focus p - 1. Eleven Downs end on 11, the button after the last purpose.
        const bool on = purpose == 1 || purpose == 2 || purpose == 7 || purpose == 9 || purpose == 10;
        if (on) press(SDL_SCANCODE_SPACE);
        press(SDL_SCANCODE_DOWN);
    }
    EXPECT_EQ(panel().focus(), 11) << "on Confirm choices";
    press(SDL_SCANCODE_RETURN);
    run(0.5);
    EXPECT_FALSE(dialogUp());
    // The stored string has one character for each of the eleven rows: ones at 1, 2, 7, 9 and 10,
    // and a closing zero for purpose 11, which was left off.
    EXPECT_EQ(rt->devicePrefs().getString(services::kPurposeConsentsKey), "11000010110");
    EXPECT_EQ(firebase().consent().at(ConsentKind::AdStorage), ConsentState::Denied);
    EXPECT_FALSE(panel().root->activeInHierarchy());
}

TEST_F(Consent, ATapOnConsentGrantsEverything) {
    start({quickAds(), false, std::string(R"({"latency": 0.1})")});
    untilFirebaseIsReady();
    ASSERT_TRUE(dialogUp());
    // Calls the button's handler directly, without focus or keys, so this test does not depend on
    // the order of the controls.
    panel().pressAccept();
    run(0.5);
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(firebase().consent().at(ConsentKind::AdPersonalization), ConsentState::Granted);
    EXPECT_EQ(s().consent().status(), services::ConsentStatus::Obtained);
}

TEST_F(Consent, TheFormIsAskedAgainWhileConsentIsStillRequired) {
    // With two answers needed, the first refusal leaves consent required and the service offers
    // another form.
    start({quickAds(), false, std::string(R"({"latency": 0.1, "answersNeeded": 2})")});
    ASSERT_TRUE(runUntil([&] { return dialogUp(); }, 2));
    panel().pressRefuse();
    // No frame runs between the refusal and this check, so the dialog has to close within the call
    // itself. The later wait for dialogUp() therefore sees a new form and not the old one.
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(s().consent().answersGiven(), 1);
    EXPECT_TRUE(runUntil([&] { return dialogUp(); }, 2)) << "a second form";
    panel().pressRefuse();
    // Gives a third form a second to appear; the count of two answers ends the asking.
    run(1);
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(s().consent().answersGiven(), 2);
}

struct FormLoad {
    const char* name;
    const char* loads;
    const char* line;   // what the log says
};

class FormLoads : public Consent, public ::testing::WithParamInterface<FormLoad> {};

// Each case scripts a form that fails to load, then looks for its line in the log and makes sure
// that no dialog opens, neither during the wait nor afterwards.
TEST_P(FormLoads, AFormThatDoesNotLoadEndsTheWaitWithALine) {
    const FormLoad& c = GetParam();
    std::vector<std::string> lines;
    // Level and sink belong to the logger and not to the fixture, so they are set before start()
    // to catch early lines and put back by hand below.
    eng::Log::setLevel(eng::LogLevel::Warn);
    eng::Log::setSink([&lines](eng::LogLevel, std::string_view cat, std::string_view msg) {
        if (cat == "consent") lines.emplace_back(msg);
    });
    // The case's text is placed inside the brackets, giving for example {"latency": 0.1, "loads":
    // ["never"]}.
    start({quickAds(), false, std::string(R"({"latency": 0.1, "loads": [)") + c.loads + "]}"});
    // Runs two seconds past the manager's own limit, so the "never" case has timed out and written
    // its line by the time the sink comes off.
    run(game::UmpManager::kFormLoadTimeout + 2);
    // The sink holds a reference to the local vector, so it must be removed before this function
    // returns. The checks stand after this point for the same reason: a fatal one placed earlier
    // would skip the removal.
    eng::Log::setSink(nullptr);
    eng::Log::setLevel(eng::LogLevel::Off);
    EXPECT_FALSE(dialogUp());
    bool said = false;
    for (const std::string& l : lines) said |= l.find(c.line) != std::string::npos;
    EXPECT_TRUE(said) << c.line;
    EXPECT_FALSE(runUntil([&] { return dialogUp(); }, 5)) << "and no form later";
}

INSTANTIATE_TEST_SUITE_P(Answers, FormLoads,
                         ::testing::Values(FormLoad{"Never", R"("never")", "no answer within 10 s"},
                                           FormLoad{"Error", R"({"result": "error", "message": "no form today"})",
                                                    "Consent Form Load Error: no form today"}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace

namespace {

// A record is taken whole or not at all: true means the list was replaced, false means the
// previous list is still in place.
TEST_F(Consent, TheRemoteRecordsAreReadDefensively) {
    start({quickAds()});
    game::FirebaseManager& f = *game::FirebaseManager::Instance;
    EXPECT_TRUE(f.takeStrFun(R"({"Level": [3, 1, 2]})"));
    EXPECT_EQ(f.gameSelection.Level, (std::vector<int>{3, 1, 2}));
    // In order: no text, no JSON, an array at the top, a number where a list belongs, a string
    // among the numbers, a number too large for a 32-bit int, a fraction, and a missing "Level".
    // The mixed lists begin with a valid 1, so a reader that stored values as it went would be
    // caught by the check after the loop.
    for (const char* bad : {"", "not json", "[1, 2]", R"({"Level": 3})", R"({"Level": [1, "two"]})",
                            R"({"Level": [1, 99999999999]})", R"({"Level": [1.5]})", R"({"Other": [1]})"})
        EXPECT_FALSE(f.takeStrFun(bad)) << bad;
    EXPECT_EQ(f.gameSelection.Level, (std::vector<int>{3, 1, 2})) << "a refused record changes nothing";
    EXPECT_TRUE(f.takeStrFun2(R"({"WatchAd": [true, false]})"));
    EXPECT_EQ(f.gameSelection2.WatchAd, (std::vector<bool>{true, false}));
    // The numbers 1 and 0 are not taken as true and false.
    EXPECT_FALSE(f.takeStrFun2(R"({"WatchAd": [1, 0]})"));
}

} // namespace
