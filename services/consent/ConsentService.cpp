/*
 * Plays a consent service from a script: a call checks its preconditions, takes its outcome from
 * the script and, unless that is Never, posts its callback to queue_ for a later tick. A form is
 * shown by a successful requestInfoUpdate, then loadForm, then showForm with the id that loadForm
 * gave out. The player's buttons and the scripted answer both end in answer(), which stores the
 * purposes string, updates the status, closes the dialog and queues the dismissal callback. The
 * positions in the load and show lists run on for the life of the service, even across reset().
 */
#include "services/consent/ConsentService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace services {
namespace {

constexpr const char* kLog = "consent";

// The purposes of the consent framework, by number.
const char* const kPurposeNames[] = {
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics or combinations of data from different sources",
    "Develop and improve services",
    "Use limited data to select content",
};

} // namespace

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::NotRequired: return "not required";
    case ConsentStatus::Obtained: return "obtained";
    }
    return "?";
}

// Only the address of the preferences is kept, so they must outlive the service.
ConsentService::ConsentService(eng::Prefs& devicePrefs, ConsentScript script)
    : prefs_(&devicePrefs), script_(std::move(script)) {}

void ConsentService::requestInfoUpdate(const ConsentRequest& request, Done done) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!done) done = [](const ConsentError&) {};
    request_ = request;
    // Without a reachability function the service counts as online. This test comes before Never,
    // so an offline update is answered even under a script that never answers.
    if (online_ && !online_()) {
        queue_.post(script_.latency, [done] { done({"no network connection"}); });
        return;
    }
    if (script_.update == ConsentOutcome::Never) {
        eng::logDebug(kLog, "consent information update asked; the script never answers it");
        return;
    }
    // The state changes when the answer is delivered, not when it is asked for; a scripted error
    // leaves updated_ and status_ as they were.
    queue_.post(script_.latency, [this, done] {
        if (script_.update == ConsentOutcome::Error) {
            done({script_.updateError});
            return;
        }
        updated_ = true;
        prefs_->setInt(kGdprAppliesKey, script_.required ? 1 : 0);
        // A stored string counts only while this run has no answers. With answersNeeded 2, a
        // string from an earlier run gives Obtained, but one answer in this run gives Required
        // although the string is there.
        if (!script_.required) status_ = ConsentStatus::NotRequired;
        else if (answers_ >= script_.answersNeeded || (answers_ == 0 && prefs_->hasKey(kPurposeConsentsKey)))
            status_ = ConsentStatus::Obtained;
        else status_ = ConsentStatus::Required;
        eng::logInfo(kLog, std::string("consent information updated: ") + consentStatusName(status_) +
                               (script_.formAvailable ? ", a form is available" : ", no form"));
        done({});
    });
}

void ConsentService::loadForm(Loaded done) {
    if (!done) done = [](std::optional<ConsentForm>, const ConsentError&) {};
    // This lambda borrows done during the call only; the posted one copies done and message
    // because it runs after loadForm has returned.
    const auto fail = [&](std::string message) {
        queue_.post(script_.latency, [done, message] { done(std::nullopt, {message}); });
    };
    if (!updated_) return fail("the consent information has not been updated");
    if (!script_.formAvailable) return fail("no consent form is available");
    if (online_ && !online_()) return fail("no network connection");
    // The refusals above return before this, so they use up no step of the script; Never and Error
    // steps do.
    const ConsentStep step = script_.load(loadStep_++);
    if (step.outcome == ConsentOutcome::Never) {
        eng::logDebug(kLog, "consent form load asked; the script never answers it");
        return;
    }
    if (step.outcome == ConsentOutcome::Error) return fail(step.message.empty() ? "the form could not be loaded" : step.message);
    // Ids start at 1, which leaves 0 in dialogForm_ free to mean that no form is shown.
    const uint64_t id = nextForm_++;
    loadedForms_.push_back(id);
    queue_.post(script_.latency, [done, id] { done(ConsentForm{id}, {}); });
}

ConsentDialog ConsentService::makeDialog() const {
    ConsentDialog d;
    d.title = "Your privacy";
    d.message = "This game and its partners would like to use your data to show you personalised ads and to "
                "measure how the game is used. You can change your choice at any time.";
    // Numbers beyond the name table get a plain label: with 12 purposes the last is "Purpose 12".
    // Every switch starts off.
    for (int i = 0; i < script_.purposes; ++i) {
        const int n = i + 1;
        const std::string name = i < int(std::size(kPurposeNames)) ? kPurposeNames[i] : "Purpose " + std::to_string(n);
        d.purposes.push_back({n, name, false});
    }
    return d;
}

void ConsentService::showForm(const ConsentForm& form, Done dismissed) {
    if (!dismissed) dismissed = [](const ConsentError&) {};
    const auto fail = [&](std::string message) {
        queue_.post(0, [dismissed, message] { dismissed({message}); });
    };
    auto it = std::find(loadedForms_.begin(), loadedForms_.end(), form.id);
    if (it == loadedForms_.end()) return fail("this form is not loaded or was shown already");
    if (dialog_) return fail("another consent form is on the screen");
    // The form is used up before its step is read, so a show that fails by script needs a new
    // load, while a refusal because of an open dialog keeps the form loaded.
    loadedForms_.erase(it);
    const ConsentStep step = script_.show(showStep_++);
    if (step.outcome != ConsentOutcome::Ok) return fail(step.message.empty() ? "the form could not be shown" : step.message);
    dialog_ = makeDialog();
    dialogForm_ = form.id;
    // The callback moves into the member here, so fail, which refers to dismissed, must not be
    // used below.
    dismissed_ = std::move(dismissed);
    if (script_.answer == ConsentAnswer::Ask) return;
    // The id ties the timer to this form: if the player answers form 1 and opens form 2 before the
    // delay ends, dialogForm_ is 2 and the timer for form 1 does nothing.
    const uint64_t shown = form.id;
    queue_.post(script_.answerAfter, [this, shown] {
        if (!dialog_ || dialogForm_ != shown) return;   // the player answered first
        if (script_.answer == ConsentAnswer::AcceptAll) acceptAll();
        else if (script_.answer == ConsentAnswer::RejectAll) refuseAll();
        else answer(script_.answerPurposes);
    });
}

void ConsentService::answer(const std::string& purposes) {
    prefs_->setString(kPurposeConsentsKey, purposes);
    prefs_->setInt(kGdprAppliesKey, script_.required ? 1 : 0);
    ++answers_;
    // With answersNeeded 2 the first answer leaves Required and the second gives Obtained. Where
    // consent is not required the status stays as it was.
    if (script_.required) status_ = answers_ >= script_.answersNeeded ? ConsentStatus::Obtained : ConsentStatus::Required;
    eng::logInfo(kLog, "consent answered: purposes " + purposes + ", status " + consentStatusName(status_));
    dialog_.reset();
    dialogForm_ = 0;
    // Moved out and cleared first, so one dismissal is reported once; a moved-from std::function
    // is not guaranteed to be empty.
    Done done = std::move(dismissed_);
    dismissed_ = nullptr;
    if (done) queue_.post(0, [done] { done({}); });
}

bool ConsentService::acceptAll() {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Main) return false;
    answer(std::string(size_t(script_.purposes), '1'));
    return true;
}

bool ConsentService::refuseAll() {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Main) return false;
    answer(std::string(size_t(script_.purposes), '0'));
    return true;
}

bool ConsentService::openOptions() {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Main) return false;
    dialog_->page = ConsentDialog::Page::Options;
    return true;
}

bool ConsentService::setPurpose(int number, bool on) {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Options) return false;
    // Purpose numbers start at 1, so number n is the switch at index n - 1.
    if (number < 1 || number > int(dialog_->purposes.size())) return false;
    dialog_->purposes[size_t(number - 1)].on = on;
    return true;
}

bool ConsentService::confirmChoices() {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Options) return false;
    std::string purposes;
    // The switches are in purpose order, so four purposes with 1 and 3 on give "1010".
    for (const auto& p : dialog_->purposes) purposes += p.on ? '1' : '0';
    answer(purposes);
    return true;
}

bool ConsentService::back() {
    if (!dialog_ || dialog_->page != ConsentDialog::Page::Options) return false;
    // Only the page changes; switches already set are kept if the options are opened again.
    dialog_->page = ConsentDialog::Page::Main;
    return true;
}

// The stored string and answers_ must go together, as either could make the next update report
// Obtained. Clearing updated_ makes loadForm refuse until that update has succeeded.
void ConsentService::reset() {
    prefs_->deleteKey(kPurposeConsentsKey);
    prefs_->deleteKey(kGdprAppliesKey);
    status_ = ConsentStatus::Unknown;
    updated_ = false;
    answers_ = 0;
    eng::logInfo(kLog, "consent answer forgotten");
}

void ConsentService::tick(double now) { queue_.tick(now); }

} // namespace services
