#pragma once
// The consent form as a dialog over the game, drawn from the consent service's dialog while it
// is up: the first page with its three buttons (consent, do not consent, manage options), the
// options page with one switch per purpose and its confirm and back buttons. The player
// answers with a tap, or with the keys: Tab, the arrows move the focus (outlined in gold),
// Return or Space presses the focused button or flips the focused switch. One persistent copy;
// its objects are built in content/ads.

#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class Text;
class Image;
} // namespace eng

namespace game {

class ConsentPanel : public eng::Component {
public:
    static inline ConsentPanel* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    struct Control {
        eng::SceneObject* object = nullptr;
        eng::Image* image = nullptr;   // its outline shows the keyboard focus
        eng::Text* label = nullptr;
        eng::Text* state = nullptr;    // a switch's ON / OFF
    };

    eng::SceneObject* root = nullptr;
    eng::Text* title = nullptr;
    eng::Text* message = nullptr;
    eng::Text* hint = nullptr;   // the first page's second line
    eng::SceneObject* mainPage = nullptr;
    eng::SceneObject* optionsPage = nullptr;
    Control accept, refuse, options, confirm, back;
    std::vector<Control> purposes;   // the switches, as many as the pool has

    // The player's taps.
    void pressAccept();
    void pressRefuse();
    void pressOptions();
    void pressConfirm();
    void pressBack();
    void togglePurpose(int index);

    // The control with the keyboard focus on the page now (an index into focusables()).
    int focus() const { return focus_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    std::vector<Control*> focusables(bool optionsPage, size_t purposeCount);
    void handleKeys(bool optionsPage, size_t purposeCount);

    int focus_ = 0;
    bool lastOptions_ = false;
};

} // namespace game
