#pragma once
// The settings panel's second page, OPTIONS: the sound and music levels (heard at once), the
// colour-blind side colours, calm effects, the side the first pad drives and the stick keys of
// both keyboard sides. Every change is stored at once (PlayerSettings) and handed to the
// engine; the side colours and the flashes are read when the next scene is built.
//
// A key is rebound by pressing its button and then the key: the page listens from the next
// frame on (the key that pressed the button is not taken), the focus keys stop moving the
// focus meanwhile, and the back key (Escape, a pad's B) stops listening. A key already used is
// refused with a line that says by what.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/menus/PlayerSettings.h"

namespace eng {
class AudioSource;
struct AudioClip;
class FocusNavigator;
class Focusable;
class Text;
} // namespace eng

namespace game {

class PlayerSettingsPanel : public eng::Component {
public:
    // The navigator's screens of the page: its buttons, and none while a key is awaited (after
    // the menu's own screens, SelectItemsScript::Screen).
    static constexpr int kScreen = 6;
    static constexpr int kListening = 7;

    eng::SceneObject* page = nullptr;         // the page (shown by open())
    eng::SceneObject* covers = nullptr;       // hidden while the page is up (the settings box)
    eng::FocusNavigator* navigator = nullptr;
    eng::Focusable* firstFocus = nullptr;     // on the page
    eng::Focusable* openFocus = nullptr;      // where the focus goes back to
    int backScreen = 2;                       // the screen the page goes back to
    eng::Text* soundValue = nullptr;
    eng::Text* musicValue = nullptr;
    eng::Text* coloursValue = nullptr;
    eng::Text* effectsValue = nullptr;
    eng::Text* padValue = nullptr;
    eng::Text* message = nullptr;
    eng::Text* keyText[2][4] = {};
    eng::Focusable* keyFocus[2][4] = {};
    eng::AudioSource* click = nullptr;        // heard at the new sound level
    eng::AudioClip* clickClip = nullptr;
    // What the content does with a change beyond the engine (the side colours, the flashes).
    std::function<void(const PlayerSettings&)> onChange;

    void open();
    void close();
    bool isOpen() const;
    // The back key on the page: stops listening for a key, or closes the page.
    bool back();

    void stepSound(int delta);
    void stepMusic(int delta);
    void toggleColours();
    void toggleEffects();
    void togglePadSide();
    // Waits for the key of direction `dir` (0 up .. 3 right) of `side`.
    void listen(int side, int dir);
    bool listening() const { return listenSide_ >= 0; }
    void resetKeys();

    const PlayerSettings& settings() const { return settings_; }

protected:
    void awake() override;
    void update() override;

private:
    void changed();
    void show();
    void stopListening();

    PlayerSettings settings_;
    int listenSide_ = -1, listenDir_ = -1;
    long long listenFrom_ = 0;   // the first frame whose keys count
};

} // namespace game
