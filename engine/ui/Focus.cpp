/*
 * Moves a focus between on-screen elements by key or stick, and draws a frame around the focused
 * one. Each navigate call handles the pointer and back key first, then turns input into at most
 * one step and perhaps an activation. A step scores the screen's focusables by the pixel
 * rectangles they report, and placeFrame then fits the frame to the winner. The focus and the
 * frame's visibility are kept apart, so hiding the frame does not lose the place.
 */
#include "engine/ui/Focus.h"

#include <SDL_scancode.h>

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

Vec2 centreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

} // namespace

// ------------------------------------------------------------------ Focusable

bool Focusable::canFocus() const {
    if (isDestroyed() || !isActiveAndEnabled() || object().isPendingDestroy()) return false;
    const auto* b = getComponent<Button>();
    return !b || (b->enabled() && b->interactable);
}

bool Focusable::screenRect(Rect& out) const {
    if (const auto* rt = getComponent<RectTransform>()) {
        out = rt->worldRect();
        return out.width > 0 && out.height > 0;
    }
    const auto* c = getComponent<Collider>();
    Camera* cam = Camera::main(scene());
    if (!c || !cam) return false;
    Vec2 lo, hi;
    c->bounds(lo, hi);
    Vec3 a = cam->worldToScreenPoint({lo.x, lo.y, 0}), b = cam->worldToScreenPoint({hi.x, hi.y, 0});
    // The camera may put the low corner right of or above the high one, so the corners are sorted
    // again: x values of 300 and 100 give x 100 and width 200.
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return out.width > 0 && out.height > 0;
}

void Focusable::activate() {
    if (onActivate) {
        onActivate();
        return;
    }
    if (auto* b = getComponent<Button>(); b && b->interactable && b->onClick) b->onClick();
}

// ------------------------------------------------------------------ FocusNavigator

void FocusNavigator::onEnable() {
    runtime().ui().setNavigator(this);
    placeFrame();   // hidden until a key is used
}

// focused_ is left as it is, so once enabled again the first key shows the frame on the same
// element if it can still take the focus.
void FocusNavigator::onDisable() {
    runtime().ui().clearNavigator(this);
    if (frame) frame->object().setActive(false);
    shown_ = false;
}

Focusable* FocusNavigator::focused() const {
    return focused_ && !focused_->isDestroyed() ? focused_ : nullptr;
}

void FocusNavigator::focus(Focusable* f) {
    // Nothing is checked here: placeFrame hides the frame for an element that cannot take the
    // focus, and the next step falls back to the first on the screen.
    focused_ = f;
    placeFrame();
}

void FocusNavigator::showScreen(int s, Focusable* first) {
    // Set before the search below, because firstOnScreen reads it.
    screen = s;
    focused_ = first && first->on(s) ? first : nullptr;
    if (!focused_ || !focused_->canFocus()) focused_ = firstOnScreen();
    placeFrame();
}

Focusable* FocusNavigator::firstOnScreen() const {
    Focusable* found = nullptr;
    scene().forEachObjectOfType<Focusable>([&](Focusable& f) {
        // The visit runs over every focusable, so the test on found is what keeps the first match.
        if (!found && f.on(screen) && f.canFocus()) found = &f;
    });
    return found;
}

namespace {

struct KeyDir {
    int code;
    // A plain int because Dir is private to the navigator, whose methods cast it back; the values
    // must follow the order of that enum.
    int dir;   // FocusNavigator::Dir
};
// Both sides' stick keys.
constexpr KeyDir kKeys[] = {
    {SDL_SCANCODE_LEFT, 0}, {SDL_SCANCODE_RIGHT, 1}, {SDL_SCANCODE_UP, 2}, {SDL_SCANCODE_DOWN, 3},
    {SDL_SCANCODE_A, 0},    {SDL_SCANCODE_D, 1},     {SDL_SCANCODE_W, 2},  {SDL_SCANCODE_S, 3},
};

} // namespace

// A key pressed this frame (also one let go again before the frame: a quick tap counts).
FocusNavigator::Dir FocusNavigator::pressedDirection(const Input& input) const {
    for (const KeyDir& k : kKeys)
        if (input.keyPressed(k.code)) return Dir(k.dir);
    return None;
}

FocusNavigator::Dir FocusNavigator::heldDirection(const Input& input) const {
    // Keys by name, then whatever a side's stick says (pads).
    for (const KeyDir& k : kKeys)
        if (input.keyDown(k.code)) return Dir(k.dir);
    for (int side = 0; side < 2; ++side) {
        Vec2 v = input.deviceStick(side).direction;
        if (std::fabs(v.x) < kStickThreshold && std::fabs(v.y) < kStickThreshold) continue;
        // The stronger axis wins and a tie goes sideways: (0.6, -0.7) is Down, (0.6, 0.6) is
        // Right.
        if (std::fabs(v.x) >= std::fabs(v.y)) return v.x < 0 ? Left : Right;
        return v.y < 0 ? Down : Up;
    }
    return None;
}

// The focusable of this screen nearest in direction `d` from the focused one: within a
// cone of the direction, the one whose distance along it plus twice its distance across it
// is least (a neighbour in the same row or column beats a nearer one off to the side).
Focusable* FocusNavigator::nearest(Dir d) const {
    Focusable* from = focused();
    Rect fromRect;
    if (!from || !from->canFocus() || !from->screenRect(fromRect)) return firstOnScreen();
    const Vec2 origin = centreOf(fromRect);
    // Indexed by Dir, so None (-1) must not get here; navigate steps only with a real direction.
    // Up is +y, as screen rectangles start at the bottom-left.
    static constexpr Vec2 kAxes[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Vec2 axis = kAxes[d];
    Focusable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    scene().forEachObjectOfType<Focusable>([&](Focusable& f) {
        Rect r;
        if (&f == from || !f.on(screen) || !f.canFocus() || !f.screenRect(r)) return;
        const Vec2 delta = centreOf(r) - origin;
        const float along = delta.x * axis.x + delta.y * axis.y;
        const float across = std::fabs(delta.x * axis.y - delta.y * axis.x);
        // Drops what lies behind or level, and what is outside the cone: 100 pixels along allows
        // up to 250 across.
        if (along <= 1 || across > along * 2.5f) return;
        // An element 100 straight ahead scores 100 and beats one 40 ahead and 40 aside, which
        // scores 120.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = &f;
        }
    });
    // With nothing that way the focus stays put instead of wrapping round.
    return best ? best : from;
}

void FocusNavigator::navigate(Input& input, float dt) {
    if (input.primaryPointerDown() && shown_) {
        shown_ = false;
        placeFrame();
    }
    // The press is taken only when onBack returns true; otherwise it stays in the input for
    // others.
    if (input.backPressed() && onBack && onBack(screen)) input.takeBackPress();

    const bool activate = input.keyPressed(SDL_SCANCODE_RETURN) || input.keyPressed(SDL_SCANCODE_KP_ENTER) ||
                          input.keyPressed(SDL_SCANCODE_SPACE) || input.keyPressed(SDL_SCANCODE_SELECT);
    const Dir d = heldDirection(input);
    Dir stepDir = d;
    bool step = false;
    if (const Dir tapped = pressedDirection(input); tapped != None) {
        stepDir = tapped;
        step = true;
        // Stores the held direction, not the tapped one. If Left is held while Right is tapped,
        // this steps right, and the next frame sees no change that would step back left.
        held_ = d;
        heldFor_ = 0;
        nextRepeat_ = kRepeatDelay;
    } else if (d != held_) {
        held_ = d;
        heldFor_ = 0;
        nextRepeat_ = kRepeatDelay;
        step = d != None;
    } else if (d != None) {
        heldFor_ += dt;
        if (heldFor_ >= nextRepeat_) {
            // Counts on from the last due time, not from heldFor_, so steps fall due at 0.4, 0.54
            // and 0.68 seconds whatever the frame length, with at most one a frame.
            nextRepeat_ += kRepeatPeriod;
            step = true;
        }
    }
    if (!step && !activate) {
        if (shown_) placeFrame();   // the focused element may move (a tween) or go
        return;
    }
    // The first key only shows where the focus is.
    if (!shown_) {
        shown_ = true;
        if (!focused() || !focused_->canFocus()) focused_ = firstOnScreen();
        placeFrame();
        // Returning here also swallows an activation key, so nothing is activated before the user
        // has seen where the focus is.
        return;
    }
    // The step comes before the activation, so when both fall in one frame the newly reached
    // element is activated.
    if (step) focused_ = nearest(stepDir);
    placeFrame();
    if (activate) {
        if (Focusable* f = focused(); f && f->canFocus()) f->activate();
    }
}

void FocusNavigator::placeFrame() {
    if (!frame) return;
    Focusable* f = focused();
    Rect r;
    // screenRect comes last and fills r, so r is used below only when show is true.
    const bool show = shown_ && f && f->canFocus() && f->screenRect(r);
    if (frame->object().activeSelf() != show) frame->object().setActive(show);
    if (!show) return;
    const Canvas* canvas = frame->object().getComponentInParent<Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Pixels become canvas units before the padding is added: at scale 2 with padding 6, x 300 and
    // width 200 give position 144 and size 112.
    const Vec2 pos{r.x / scale - framePadding, r.y / scale - framePadding};
    const Vec2 size{r.width / scale + 2 * framePadding, r.height / scale + 2 * framePadding};
    if (frame->anchoredPosition() != pos) frame->setAnchoredPosition(pos);
    if (Vec2(frame->sizeDelta) != size) frame->setSizeDelta(size);
}

} // namespace eng
