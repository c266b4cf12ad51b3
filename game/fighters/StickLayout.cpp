/*
 * Routes the frame's touches to the screen halves of a stick layout and shows or hides the stick
 * images there. A touch that begins stores its finger id through the Half and may move a floating
 * stick before the images are enabled; a touch that ends is matched by that id. The stick's input
 * vector is not set here.
 */
#include "game/fighters/StickLayout.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickTouchZone.h"

namespace game::sticks {

eng::Image* imageOfChild(const eng::Transform& t, int index) {
    if (t.childCount() <= index) return nullptr;
    return t.child(index).object().getComponent<eng::Image>();
}

eng::Vec2 pixelSize(const eng::RectTransform& rt) {
    eng::Rect r = rt.worldRect();
    return {r.width, r.height};
}

void enableImage(eng::Image* img, bool on) {
    if (img) img->setEnabled(on);
}

namespace {

// Whether a press at this point reaches the half's stick (directly or through its touch
// zone) rather than another element (a button) drawn over the half.
bool reachesStick(eng::Runtime& rt, const StickBase& stick, eng::Vec2 point) {
    eng::SceneObject* hit = rt.ui().raycast(point);
    if (!hit) return true;
    // The hit may be a child of the stick, such as its knob, so the parents are searched too.
    for (eng::SceneObject* o = hit; o; o = o->parent())
        if (o == &stick.object()) return true;
    auto* zone = hit->getComponent<StickTouchZone>();
    return zone && zone->stick == &stick;
}

void onTouchBegan(eng::Runtime& runtime, const Half& h, const eng::Touch& touch) {
    *h.fingerId = touch.fingerId;
    if (!h.background || !h.stick) return;
    auto* rt = h.background->getComponent<eng::RectTransform>();
    if (!rt) return;
    eng::Image* shown = imageOfChild(h.background->transform(), 0);
    if (h.stick->joystickStaysInFixedPosition) {
        // The position is the bottom-right corner, the pivot set by the stick's start. A 200 by
        // 200 background at (1000, 50) accepts x from 800 to 1000 and y from 50 to 250.
        eng::Vec3 p = h.background->transform().position();
        eng::Vec2 px = pixelSize(*rt);
        bool inside = touch.position.x >= p.x - px.x && touch.position.x <= p.x && touch.position.y >= p.y &&
                      touch.position.y <= p.y + px.y;
        if (!inside) return;
    } else {
        // A tap on a button over the half leaves the stick where it is.
        if (!reachesStick(runtime, *h.stick, touch.position)) return;
        h.stick->comeUnder(touch.position);
    }
    h.background->setEnabled(true);
    enableImage(shown, true);
}

void onTouchEnded(const Half& h, const eng::Touch& touch) {
    // Another finger lifting must not hide a stick that is still held.
    if (touch.fingerId != *h.fingerId) return;
    enableImage(h.background, h.alwaysVisible);
    enableImage(h.handle, h.alwaysVisible);
}

} // namespace

void runLayout(eng::Runtime& rt, const Half* halves, int count) {
    // Both comparisons below are strict, so a touch exactly on this line belongs to neither half.
    const float half = float(rt.screenWidth() / 2);
    for (const eng::Touch& touch : rt.input().touches()) {
        if (touch.phase == eng::TouchPhase::Began) {
            for (int i = 0; i < count; ++i) {
                bool mine = halves[i].right ? touch.position.x > half : touch.position.x < half;
                if (mine) onTouchBegan(rt, halves[i], touch);
            }
        } else if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) {
            // A touch taken away (focus lost) ends like a lifted finger.
            for (int i = 0; i < count; ++i) onTouchEnded(halves[i], touch);
        }
    }
}

} // namespace game::sticks
