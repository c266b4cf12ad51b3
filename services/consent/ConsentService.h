#pragma once
// The simulated advertising-consent service. The game asks it to update the consent
// information, loads its form where one is available and shows it where consent is
// required. The form is a dialog that the game draws from dialog() and answers through the
// answer actions (consent to all, refuse all, or choose purposes and confirm); an answer
// writes the consent strings into the device's application preferences, where the ad
// networks and the game read them:
//   "IABTCF_PurposeConsents"  text of '0' and '1', character i for purpose i + 1
//   "IABTCF_gdprApplies"      1 where consent is required, 0 elsewhere (an integer)
// An answer given in an earlier run counts: the next update reports consent as obtained.
//
// As the real service, it answers every call through its callback, on the game's thread, at
// a later tick (the script's latency), never from inside the call; a script may make an
// update or a load never answer. Offline, updates and loads fail.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/common/EventQueue.h"
#include "services/consent/ConsentScript.h"

namespace eng {
class Prefs;
}

namespace services {

inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* consentStatusName(ConsentStatus status);

struct ConsentError {
    std::string message;   // empty: no error
    explicit operator bool() const { return !message.empty(); }
};

// The request of an update, as the game builds it (debug geography, test devices, the
// under-age tag); kept for inspection: the script decides where the player is.
struct ConsentRequest {
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
    bool underAgeOfConsent = false;
};

// A loaded form; it can be shown once.
struct ConsentForm {
    uint64_t id = 0;
};

// The dialog while a form is shown, as the game draws it.
struct ConsentDialog {
    enum class Page { Main, Options };
    struct Purpose {
        int number;   // 1-based, as the strings count them
        std::string name;
        bool on;
    };
    Page page = Page::Main;
    std::string title;
    std::string message;
    std::vector<Purpose> purposes;   // the Options page's switches
    // The buttons: Main has accept, refuse and options; Options has confirm and back.
    static constexpr const char* kAccept = "Consent";
    static constexpr const char* kRefuse = "Do not consent";
    static constexpr const char* kOptions = "Manage options";
    static constexpr const char* kConfirm = "Confirm choices";
    static constexpr const char* kBack = "Back";
};

class ConsentService {
public:
    ConsentService(eng::Prefs& devicePrefs, ConsentScript script = {});

    const ConsentScript& script() const { return script_; }
    void setReachability(std::function<bool()> online) { online_ = std::move(online); }

    using Done = std::function<void(const ConsentError& error)>;
    void requestInfoUpdate(const ConsentRequest& request, Done done);
    const ConsentRequest& lastRequest() const { return request_; }
    ConsentStatus status() const { return status_; }
    bool isFormAvailable() const { return updated_ && script_.formAvailable; }
    // Ads may be asked for: consent obtained, or not required.
    bool canRequestAds() const { return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired; }

    // Needs an updated information with a form available.
    using Loaded = std::function<void(std::optional<ConsentForm> form, const ConsentError& error)>;
    void loadForm(Loaded done);
    // Opens the dialog; `dismissed` is told when the player has answered (empty error) or the
    // form could not be shown.
    void showForm(const ConsentForm& form, Done dismissed);

    // The dialog on the screen, or null.
    const ConsentDialog* dialog() const { return dialog_ ? &*dialog_ : nullptr; }
    // The player's taps. Each returns false (and does nothing) when its button is not there.
    bool acceptAll();
    bool refuseAll();
    bool openOptions();
    bool setPurpose(int number, bool on);
    bool confirmChoices();
    bool back();

    int answersGiven() const { return answers_; }
    // Forgets the answer (a debug reset): the strings are deleted, the status is unknown.
    void reset();

    void tick(double now);

private:
    void answer(const std::string& purposes);
    ConsentDialog makeDialog() const;

    eng::Prefs* prefs_;
    ConsentScript script_;
    EventQueue queue_;
    std::function<bool()> online_;
    ConsentRequest request_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool updated_ = false;
    size_t loadStep_ = 0, showStep_ = 0;
    uint64_t nextForm_ = 1;
    std::vector<uint64_t> loadedForms_;   // loaded and not shown yet
    std::optional<ConsentDialog> dialog_;
    uint64_t dialogForm_ = 0;
    Done dismissed_;
    int answers_ = 0;
};

} // namespace services
