/*
 * Moves the player's settings between the store, the engine and an object in memory. read() fills
 * the object and settles stored keys that cannot be used, write() puts the fields back in one
 * transaction, and apply() hands the volumes, keys and pad side to the engine. rebind() edits only
 * the object, so after a success its caller still has to write and apply.
 */
#include "game/menus/PlayerSettings.h"

#include <sstream>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/match/Store.h"

namespace game {
namespace {

const char* sideName(int side) { return side ? "RED" : "BLUE"; }

// A side's keys from the store, or its defaults (a line when something was stored).
eng::KeyBinding storedKeys(Store& store, const keys::StringKey& key, int side) {
    if (!store.has(key)) return eng::KeyBinding::defaults(side);
    eng::KeyBinding b;
    const std::string text = store.get(key);
    if (PlayerSettings::parse(text, b)) return b;
    eng::logWarn("settings", "the stored keys \"" + text + "\" of " + std::string(key.name) +
                                 " cannot be used: the default keys instead");
    return eng::KeyBinding::defaults(side);
}

// Compares keys across the two sides only; a key used twice within one side is not noticed here.
bool shareAKey(const eng::KeyBinding& a, const eng::KeyBinding& b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (a.key(i) == b.key(j)) return true;
    return false;
}

} // namespace

std::string PlayerSettings::format(const eng::KeyBinding& b) {
    return std::to_string(b.up) + " " + std::to_string(b.down) + " " + std::to_string(b.left) + " " +
           std::to_string(b.right);
}

// Fills a local binding first, so `out` keeps its old value on failure.
bool PlayerSettings::parse(const std::string& text, eng::KeyBinding& out) {
    std::istringstream in(text);
    eng::KeyBinding b;
    for (int i = 0; i < 4; ++i)
        if (!(in >> b.key(i))) return false;
    std::string rest;
    // A fifth item fails the text: "1 2 3 4 5" leaves "5" for `rest`, while "1 2 3" already failed
    // in the loop.
    if (in >> rest || !b.valid()) return false;
    out = b;
    return true;
}

PlayerSettings PlayerSettings::read(eng::Prefs& prefs) {
    Store store(prefs);
    PlayerSettings s;
    s.soundVolume = store.get(keys::SoundVolume);
    s.musicVolume = store.get(keys::MusicVolume);
    // A switch is on only for a stored 1; another number reads as off.
    s.safeColours = store.get(keys::SafeColours) == 1;
    s.calmEffects = store.get(keys::CalmEffects) == 1;
    s.firstPadSide = store.get(keys::PadFirstSide);
    s.keys[0] = storedKeys(store, keys::KeysBlue, 0);
    s.keys[1] = storedKeys(store, keys::KeysRed, 1);
    if (shareAKey(s.keys[0], s.keys[1])) {
        // Each side's keys are sound but they overlap (a store written by hand): the red side
        // takes its defaults, or both do when those overlap too.
        eng::logWarn("settings", "the stored keys of both sides share a key: the red side's default keys instead");
        s.keys[1] = eng::KeyBinding::defaults(1);
        // Needed when blue's stored keys include one of red's defaults: the line above then leaves
        // a clash that only blue's own defaults can end.
        if (shareAKey(s.keys[0], s.keys[1])) s.keys[0] = eng::KeyBinding::defaults(0);
    }
    return s;
}

void PlayerSettings::write(eng::Prefs& prefs) const {
    // The lambda captures this copy by value, so it does not depend on the lifetime of the
    // settings object.
    const PlayerSettings s = *this;
    prefs.decide([s](eng::PrefsTransaction& t) {
        t.setInt(keys::SoundVolume.name, s.soundVolume);
        t.setInt(keys::MusicVolume.name, s.musicVolume);
        t.setInt(keys::SafeColours.name, s.safeColours ? 1 : 0);
        t.setInt(keys::CalmEffects.name, s.calmEffects ? 1 : 0);
        t.setInt(keys::PadFirstSide.name, s.firstPadSide);
        t.setString(keys::KeysBlue.name, format(s.keys[0]));
        t.setString(keys::KeysRed.name, format(s.keys[1]));
        return true;
    });
}

void PlayerSettings::apply(eng::Runtime& rt) const {
    // The casts come before the division: level 7 gives 0.7, where whole numbers would give 0.
    rt.audio().setVolumes(float(soundVolume) / float(kVolumeSteps), float(musicVolume) / float(kVolumeSteps));
    eng::Input& input = rt.input();
    if (!input.setKeyBindings(keys[0], keys[1]))
        eng::logWarn("settings", "the stick keys cannot be used together: the keys stay as they were");
    input.setFirstPadSide(firstPadSide);
}

bool PlayerSettings::rebind(int side, int dir, int key, std::string& message) {
    // Keeps the array index at 0 or 1 by the lowest bit, while a direction out of range is refused
    // without a message.
    side &= 1;
    if (dir < 0 || dir > 3) return false;
    const std::string name = eng::keyName(key);
    // Has to come before the search below, which would otherwise find the key at its own place and
    // call it taken. It returns true although nothing changed.
    if (keys[side].key(dir) == key) {
        message = name + " is already " + sideName(side) + " " + kDirectionNames[dir];
        return true;
    }
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 4; ++d)
            if (keys[s].key(d) == key) {
                message = name + " is taken: " + sideName(s) + " " + kDirectionNames[d] + " uses it";
                return false;
            }
    // The key is tried on a copy, so a binding that fails valid() leaves the side untouched.
    eng::KeyBinding b = keys[side];
    b.key(dir) = key;
    if (!b.valid()) {
        message = name + " is kept for the menus and going back: choose another key";
        return false;
    }
    keys[side] = b;
    message = sideName(side) + std::string(" ") + kDirectionNames[dir] + " is now " + name;
    return true;
}

} // namespace game
