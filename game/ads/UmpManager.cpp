/*
 * Drives the consent form through a chain of callbacks: start() requests the update,
 * OnConsentInfoUpdated() begins a load, and a scheduler routine polls the flags that the load
 * callback sets. The routine shows the form, and its dismissal leads to applyPurposes() and, while
 * consent is still required, to another load. The callback and the routine share loadAttempt_,
 * which ties both to one load and makes leftovers of an earlier one harmless.
 */
#include "game/ads/UmpManager.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/ads/AdsContext.h"
#include "game/ads/FirebaseManager.h"
#include "services/Services.h"

namespace game {
namespace {

constexpr const char* kLog = "consent";

// True only if each listed character is exactly '1'. Indices are zero-based and must be below
// kPurposeCount, as they are not checked here.
bool allConsented(const std::array<char, UmpManager::kPurposeCount>& p, std::initializer_list<int> indices) {
    for (int i : indices)
        if (p[size_t(i)] != '1') return false;
    return true;
}

} // namespace

void UmpManager::start() {
    services::Services* s = outside();
    if (!s) return;
    services::ConsentRequest request;
    request.debugGeographyEea = true;
    request.testDeviceIds.push_back("");
    if (isTestMode) request.testDeviceIds.push_back(testDeviceId);
    request.underAgeOfConsent = false;
    s->consent().requestInfoUpdate(
        request, eng::guarded(liveToken(), [this](const services::ConsentError& e) { OnConsentInfoUpdated(e); }));
}

void UmpManager::OnConsentInfoUpdated(const services::ConsentError& error) {
    // A failed update ends the routine here: no form is loaded and no consent setting is sent.
    if (error) {
        eng::logWarn(kLog, "Consent Info Update Error: " + error.message);
        return;
    }
    services::Services* s = outside();
    if (s && s->consent().isFormAvailable()) LoadFormAsync();
}

void UmpManager::LoadFormAsync() {
    services::Services* s = outside();
    if (!s) return;
    formLoaded_ = formFailed_ = false;
    // Both flags are cleared and a new number taken before the request, so an answer or wait
    // belonging to an older load no longer matches and drops out.
    const uint64_t attempt = ++loadAttempt_;
    s->consent().loadForm(eng::guarded(
        liveToken(), [this, attempt](std::optional<services::ConsentForm> form, const services::ConsentError& error) {
            if (attempt != loadAttempt_) return;   // an answer after the wait was given up
            if (error || !form) {
                eng::logWarn(kLog, "Consent Form Load Error: " + error.message);
                formFailed_ = true;
                return;
            }
            _consentForm = form;
            formLoaded_ = true;
        }));
    waitForForm(attempt, s->now() + kFormLoadTimeout);
}

// The wait for the form ends when it loads, when its load fails, or at the time-out; a form
// that never answers does not keep the routine for the rest of the run.
void UmpManager::waitForForm(uint64_t attempt, double giveUpAt) {
    eng::Routine r;
    r.until([this, attempt, giveUpAt] {
        services::Services* s = outside();
        // Besides an answer or the deadline, the wait also ends when a newer load has replaced it
        // or the services are gone; the next step sorts out which it was.
        return attempt != loadAttempt_ || formLoaded_ || formFailed_ || !s || s->now() >= giveUpAt;
    }).then([this, attempt] {
        if (attempt != loadAttempt_) return;
        services::Services* s = outside();
        if (!s) return;
        if (!formLoaded_ && !formFailed_) {
            // Moving the number on retires this load: if attempt 1 times out, loadAttempt_ becomes
            // 2, and a late callback still carrying 1 returns without storing its form.
            ++loadAttempt_;
            eng::logWarn(kLog, "Consent Form Load Error: no answer within " + std::to_string(int(kFormLoadTimeout)) +
                                   " s; the form is not shown in this run");
            return;
        }
        // A failed load ends here without a second line, since the load callback has already
        // logged it.
        if (!formLoaded_ || !_consentForm) return;
        if (s->consent().status() != services::ConsentStatus::Required) return;
        const services::ConsentForm form = *_consentForm;
        // The form is copied out and the member emptied before showing, so one loaded form is
        // shown at most once; a repeat needs a new load.
        _consentForm.reset();
        s->consent().showForm(form, eng::guarded(liveToken(), [this](const services::ConsentError& e) { OnDismissForm(e); }));
    });
    runtime().scheduler().startRoutine(this, std::move(r));
}

void UmpManager::OnDismissForm(const services::ConsentError& error) {
    if (error) {
        eng::logWarn(kLog, "Consent Form Show Error: " + error.message);
        return;
    }
    // The purposes are read only after a dismissal without error; a form that failed to show
    // leaves the earlier setting untouched and is not loaded again.
    applyPurposes(runtime().devicePrefs().getString(services::kPurposeConsentsKey));
    services::Services* s = outside();
    if (s && s->consent().status() == services::ConsentStatus::Required) LoadFormAsync();
}

bool UmpManager::applyPurposes(const std::string& purposes) {
    // Clearing first keeps characters of an earlier, longer string from surviving: after a
    // ten-character string, index 10 is '0'.
    purposeConsentsDefault.fill('0');
    // Ten characters are enough: the check reads purposes 1 to 10.
    if (purposes.size() <= 9) {
        eng::logInfo(kLog, "no purpose string of ten characters or more; no consent setting sent");
        return false;
    }
    for (size_t i = 0; i < purposes.size() && i < kPurposeCount; ++i) purposeConsentsDefault[i] = purposes[i];
    // For "1110001011" the first test fails at index 3, but 0, 1, 6, 8 and 9 are all '1', so the
    // result is '0'. When neither test passes, ispersonlizd keeps its value and is still sent
    // below.
    if (allConsented(purposeConsentsDefault, {0, 1, 2, 3, 6, 8, 9})) ispersonlizd = '1';
    else if (allConsented(purposeConsentsDefault, {0, 1, 6, 8, 9})) ispersonlizd = '0';
    if (FirebaseManager::Instance) FirebaseManager::Instance->SendFirebaseConsentDetail(ispersonlizd);
    else eng::logWarn(kLog, "Firebase not initialized. Consent data not sent.");
    // True means the string was long enough, even when there was no FirebaseManager to receive the
    // setting.
    return true;
}

#ifndef NDEBUG
void UmpManager::Restart() {
    eng::logWarn(kLog, "developer reset: every stored setting is deleted");
    runtime().prefs().deleteAll();
    runtime().scenes().load(scene().buildIndex());
}
#endif

} // namespace game
