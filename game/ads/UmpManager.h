#pragma once
// The advertising-consent routine, one persistent copy that runs once per run: it asks the
// consent service to update its information (debug geography: the European Economic Area),
// loads the form where one is available, and shows it where consent is required, again until
// the service no longer says so. The only thing the game takes from the answer is the event
// analytics' consent setting, worked out from the purpose string the service stores on the
// device ("IABTCF_PurposeConsents", character i for purpose i + 1):
//   purposes 1, 2, 3, 4, 7, 9 and 10 all consented -> personalised ('1', granted)
//   else purposes 1, 2, 7, 9 and 10 consented      -> not personalised ('0', denied)
//   else the value worked out before in this run (at first none: denied).
// A string of 10 characters or more counts; a shorter one sends nothing. A form that does not
// load within kFormLoadTimeout seconds is given up for this run, with a line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/consent/ConsentService.h"

namespace game {

class UmpManager : public eng::Component {
public:
    static constexpr double kFormLoadTimeout = 10.0;   // seconds of the services' clock
    static constexpr size_t kPurposeCount = 11;

    bool isTestMode = false;
    std::string testDeviceId;   // added to the request in test mode (a setting)
    std::optional<services::ConsentForm> _consentForm;
    std::array<char, kPurposeCount> purposeConsentsDefault{};
    char ispersonlizd = '\0';

    void OnConsentInfoUpdated(const services::ConsentError& error);
    void LoadFormAsync();
    void OnDismissForm(const services::ConsentError& error);
    // Works out the consent setting from a purpose string and hands it to the event
    // analytics; false when the string is too short to count.
    bool applyPurposes(const std::string& purposes);

#ifndef NDEBUG
    // Deletes every stored setting and reloads the scene: a developer's fresh start, kept out
    // of release builds (no button of a player's game can wipe its progress).
    void Restart();
#endif

protected:
    void start() override;

private:
    void waitForForm(uint64_t attempt, double giveUpAt);

    uint64_t loadAttempt_ = 0;
    bool formLoaded_ = false, formFailed_ = false;
};

} // namespace game
