#pragma once
// The player's own settings (the settings panel's second page): how loud the sounds and the
// music are, the colour-blind side colours, calm effects (fewer and softer flashes), the side
// the first game pad drives and the four stick keys of each keyboard side. They live in the
// stored settings under their own keys; a store from before these keys existed, or a value
// that cannot be used, gives the defaults (with a line for a bad value) and keeps every
// other key as it was.

#include <string>

#include "engine/input/Input.h"

namespace eng {
class Prefs;
class Runtime;
} // namespace eng

namespace game {

struct PlayerSettings {
    static constexpr int kVolumeSteps = 10;
    // How strong a flash is with calm effects on (its brightness and its size).
    static constexpr float kCalmFlashScale = 0.3f;

    int soundVolume = kVolumeSteps;   // 0 .. kVolumeSteps
    int musicVolume = kVolumeSteps;
    bool safeColours = false;
    bool calmEffects = false;
    int firstPadSide = 0;             // the side pad 1 drives: 0 blue, 1 red
    eng::KeyBinding keys[2] = {eng::KeyBinding::defaults(0), eng::KeyBinding::defaults(1)};

    float flashScale() const { return calmEffects ? kCalmFlashScale : 1.0f; }

    // From the store; what cannot be used is the default (keys: a side's four keys together).
    static PlayerSettings read(eng::Prefs& prefs);
    // To the store, as one change.
    void write(eng::Prefs& prefs) const;
    // What the engine holds of them: the audio system's levels, the stick keys, the pads.
    void apply(eng::Runtime& rt) const;

    // A stick key as stored: "up down left right" scancodes; parse() is false for anything
    // but four numbers making a valid binding.
    static std::string format(const eng::KeyBinding& b);
    static bool parse(const std::string& text, eng::KeyBinding& out);

    static constexpr const char* kDirectionNames[4] = {"UP", "DOWN", "LEFT", "RIGHT"};
    // Binds `key` to direction `dir` (0 up, 1 down, 2 left, 3 right) of `side`. A key that
    // another direction or the other side uses, or one the game keeps (Escape, the back key,
    // a pad's buttons), is refused: false, nothing changed, and `message` says why.
    bool rebind(int side, int dir, int key, std::string& message);
};

} // namespace game
