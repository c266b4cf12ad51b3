/*
 * Runs the options page on one working copy of the settings. An edit changes that copy and goes
 * through changed(), which stores it, applies it, tells the content and redraws the values. For a
 * key, listen() records the side and direction, update() waits for the press and tries it, and
 * stopListening() clears the wait and gives the focus back. The navigator's screen follows these
 * states, so opening, waiting and closing each switch it.
 */
#include "game/menus/PlayerSettingsPanel.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void setText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// Turns a step into a percentage, 7 into "70 %"; the factor 10 fits only while kVolumeSteps is 10.
std::string level(int v) { return std::to_string(v * 10) + " %"; }

} // namespace

void PlayerSettingsPanel::awake() {
    settings_ = PlayerSettings::read(runtime().prefs());
    show();
}

void PlayerSettingsPanel::open() {
    // Read again at each opening, so the page starts from what the store holds now and not from
    // what awake() found.
    settings_ = PlayerSettings::read(runtime().prefs());
    setText(message, "");
    show();
    if (covers) covers->setActive(false);
    if (page) page->setActive(true);
    if (navigator) navigator->showScreen(kScreen, firstFocus);
}

void PlayerSettingsPanel::close() {
    // Comes before the page is hidden, so no wait for a key outlives it. The focus it puts on the
    // key button is replaced by the last line here.
    stopListening();
    if (page) page->setActive(false);
    if (covers) covers->setActive(true);
    if (navigator) navigator->showScreen(backScreen, openFocus);
}

bool PlayerSettingsPanel::isOpen() const { return page && page->activeSelf(); }

// Returns true when the press was used up, so the caller can tell it from one the page had no use
// for. While a key is awaited, the first press ends only the wait and the next one closes the
// page.
bool PlayerSettingsPanel::back() {
    if (!isOpen()) return false;
    if (listening()) {
        stopListening();
        setText(message, "The keys stay as they were");
        return true;
    }
    close();
    return true;
}

void PlayerSettingsPanel::stepSound(int delta) {
    settings_.soundVolume = std::clamp(settings_.soundVolume + delta, 0, PlayerSettings::kVolumeSteps);
    changed();
    // The click at the new level, so the player hears what was chosen.
    if (click && clickClip) click->playOneShot(clickClip);
}

void PlayerSettingsPanel::stepMusic(int delta) {
    settings_.musicVolume = std::clamp(settings_.musicVolume + delta, 0, PlayerSettings::kVolumeSteps);
    changed();
}

void PlayerSettingsPanel::toggleColours() {
    settings_.safeColours = !settings_.safeColours;
    changed();
    setText(message, settings_.safeColours ? "Blue and orange, each side with its mark, from the next fight on"
                                           : "Blue and red from the next fight on");
}

void PlayerSettingsPanel::toggleEffects() {
    settings_.calmEffects = !settings_.calmEffects;
    changed();
    setText(message, settings_.calmEffects ? "Softer, smaller flashes from the next fight on"
                                           : "Full flashes from the next fight on");
}

void PlayerSettingsPanel::togglePadSide() {
    settings_.firstPadSide ^= 1;
    changed();
}

void PlayerSettingsPanel::listen(int side, int dir) {
    if (side < 0 || side > 1 || dir < 0 || dir > 3) return;
    listenSide_ = side;
    listenDir_ = dir;
    // The key or click that pressed the button is this frame's: the next frame's keys count.
    listenFrom_ = runtime().clock().frameCount() + 1;
    setText(keyText[side][dir], "...");
    setText(message, std::string("Press a key for ") + (side ? "RED " : "BLUE ") + PlayerSettings::kDirectionNames[dir] +
                         " (Escape: keep it)");
    if (navigator) navigator->showScreen(kListening, nullptr);
}

void PlayerSettingsPanel::stopListening() {
    if (!listening()) return;
    // Copied before the reset, because the focus returns to the button of the key that was
    // awaited.
    const int side = listenSide_, dir = listenDir_;
    listenSide_ = listenDir_ = -1;
    // Puts the key's name back where listen() wrote the dots.
    show();
    if (navigator && isOpen()) navigator->showScreen(kScreen, keyFocus[side][dir]);
}

void PlayerSettingsPanel::resetKeys() {
    // Ends a wait first, so that the next key pressed does not overwrite a default.
    stopListening();
    settings_.keys[0] = eng::KeyBinding::defaults(0);
    settings_.keys[1] = eng::KeyBinding::defaults(1);
    changed();
    setText(message, "Keys back to W A S D and the arrows");
}

void PlayerSettingsPanel::update() {
    // With the button pressed in frame 100, listenFrom_ is 101 and an update still in frame 100
    // stops here.
    if (!listening() || runtime().clock().frameCount() < listenFrom_) return;
    const int key = runtime().input().firstKeyPressed();
    if (key < 0) return;
    std::string line;
    // A refused key skips the storing but ends the wait all the same. rebind() needs listenSide_
    // and listenDir_, so it runs before stopListening() sets them to -1.
    if (settings_.rebind(listenSide_, listenDir_, key, line)) changed();
    stopListening();
    setText(message, line);
}

void PlayerSettingsPanel::changed() {
    settings_.write(runtime().prefs());
    settings_.apply(runtime());
    if (onChange) onChange(settings_);
    show();
}

void PlayerSettingsPanel::show() {
    setText(soundValue, level(settings_.soundVolume));
    setText(musicValue, level(settings_.musicVolume));
    setText(coloursValue, settings_.safeColours ? "BLUE / ORANGE + MARKS" : "BLUE / RED");
    setText(effectsValue, settings_.calmEffects ? "CALM" : "FULL");
    setText(padValue, settings_.firstPadSide ? "RED" : "BLUE");
    for (int side = 0; side < 2; ++side)
        for (int dir = 0; dir < 4; ++dir) setText(keyText[side][dir], eng::keyName(settings_.keys[side].key(dir)));
}

} // namespace game
