#pragma once
// Keyboard and game-pad navigation of a screen of buttons, beside the pointer. The arrow keys,
// W A S D, a pad's d-pad and left stick move a visible focus to the nearest element in that
// direction; Return, Enter, Space or a pad's A (the Select key) activates it; the back key
// (Escape, a pad's B) runs the screen's back action. Held directions repeat.
//
// A `Focusable` marks what can take the focus: a UI element (its rectangle) or a world object
// (its collider's bounds through the main camera), on one of the navigator's screens. The
// `FocusNavigator` of a scene knows which screen is showing; only the focusables of that
// screen that are active (and whose button, if any, is interactable) take the focus. The UI
// system runs the navigator each frame before it routes the pointers, so a back press the
// navigator used is taken from the input before any component looks at it.
//
// The focus frame shows only while the keys or a pad are in use: a pointer press hides it
// (the focus stays where it was for the next key).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Input;

class Focusable : public Component {
public:
    unsigned screens = 1;   // bit s set: on screen s
    void onScreen(int s) { screens = 1u << s; }
    void alsoOnScreen(int s) { screens |= 1u << s; }
    bool on(int s) const { return s >= 0 && s < 32 && ((screens >> unsigned(s)) & 1u); }
    // What activating it does; unset, the Button on its object is clicked.
    std::function<void()> onActivate;

    // Active, enabled, and its button (when it has one) interactable.
    bool canFocus() const;
    // Where it is on screen, in pixels with the origin at the bottom-left; false when it
    // shows nowhere (no rectangle, no collider, no camera).
    bool screenRect(Rect& out) const;
    void activate();
};

class FocusNavigator : public Component {
public:
    // The screen that is showing (the focusables of others do not take the focus).
    int screen = 0;
    // The back key's action on each screen; a screen without one leaves the back key to the
    // others (the quit prompt).
    std::function<bool(int screen)> onBack;
    // The frame drawn around the focused element: a UI element of a screen-space canvas,
    // anchored at its parent's bottom-left corner. The navigator places and sizes it.
    RectTransform* frame = nullptr;
    float framePadding = 6;   // canvas units around the element

    static constexpr float kRepeatDelay = 0.4f;    // seconds a direction is held before it repeats
    static constexpr float kRepeatPeriod = 0.14f;
    static constexpr float kStickThreshold = 0.5f;

    Focusable* focused() const;
    // Moves the focus there (null: none) without showing the frame.
    void focus(Focusable* f);
    // Shows a screen; the focus goes to `first` (or the first focusable of the screen).
    void showScreen(int s, Focusable* first = nullptr);
    bool frameShown() const { return shown_; }

    // The navigator's step, run by the UI system before the pointers are routed.
    void navigate(Input& input, float dt);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum Dir { None = -1, Left, Right, Up, Down };
    Dir heldDirection(const Input& input) const;
    Dir pressedDirection(const Input& input) const;
    Focusable* nearest(Dir d) const;
    Focusable* firstOnScreen() const;
    void placeFrame();

    Focusable* focused_ = nullptr;   // its object may be destroyed: asked before use
    bool shown_ = false;
    Dir held_ = None;
    float heldFor_ = 0;
    float nextRepeat_ = 0;
};

} // namespace eng
