#include "game/fighters/StickBase.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/StickLayout.h"
#include "game/match/GameManager.h"
#include "game/match/endgame.h"

namespace game {
namespace {

using sticks::imageOfChild;
using sticks::pixelSize;

// Keeps a background (placed by its bottom-right corner) on its half of the screen:
// x within [minX, maxX] and the whole background inside the screen's height.
eng::Vec3 clampToHalf(eng::Vec3 p, float minX, float maxX, float h, float screenH) {
    if (p.x < minX) p.x = minX;
    else if (p.x > maxX) p.x = maxX;
    if (p.y < 0) p.y = 0;
    else if (p.y > screenH - h) p.y = screenH - h;
    return p;
}

// The horizontal range of a background's bottom-right corner on its half of the screen.
void halfBounds(bool right, float w, float screenW, float& minX, float& maxX) {
    float half = float(int(screenW) / 2);
    minX = right ? w + half : w;
    maxX = right ? screenW : half;
}

// Puts a rectangle's world position (its pivot, in pixels) where asked, keeping the layout
// consistent when the anchors were just changed: the anchored position is reset against
// the new anchors first, so the canvas reads the move as a new anchored position.
void placeAt(eng::RectTransform& rt, eng::Vec2 world) {
    rt.setAnchoredPosition({0, 0});
    eng::Vec3 p = rt.transform().position();
    rt.transform().setPosition({world.x, world.y, p.z});
}

} // namespace

void StickBase::start() {
    eng::Image* own = getComponent<eng::Image>();
    if (!own) eng::logError("joystick", "There is no joystick image attached to this script.");
    eng::Image* handle = imageOfChild(transform(), 0);
    if (!handle) eng::logError("joystick", "There is no joystick handle image attached to this script.");
    if (!own || !handle) return;

    auto* rt = getComponent<eng::RectTransform>();
    if (!rt) {
        eng::logError("joystick", "the joystick " + object().name() + " is not a UI element");
        return;
    }
    bgImage = own;
    joystickKnobImage = imageOfChild(transform(), 1);
    eng::Image* parts[3] = {own, handle, joystickKnobImage};
    for (int i = 0; i < 3; ++i)
        if (parts[i]) looks_[i] = {parts[i], parts[i]->color};
    rt->getWorldCorners(fourCornersArray);
    bgImageStartPosition = fourCornersArray[3].xy();

    rt->setPivot({1, 0});
    rt->setAnchors(right_ ? eng::Vec2{1, 0} : eng::Vec2{0, 0}, right_ ? eng::Vec2{1, 0} : eng::Vec2{0, 0});
    placeAt(*rt, bgImageStartPosition);
}

void StickBase::onPointerDown(const eng::PointerEventData& e) {
    pointerHeld_ = true;
    pointerSeen = true;
    onDrag(e);
}

void StickBase::onDrag(const eng::PointerEventData& e) {
    if (!bgImage) return;
    IsTouching = true;
    pointerHeld_ = true;
    deviceDriving_ = false;
    auto* rt = getComponent<eng::RectTransform>();
    eng::Vec2 local;
    if (!rt->screenPointToLocalPoint(e.position, e.pressEventCamera, local)) return;

    eng::Vec2 size = rt->sizeDelta;
    if (size.x <= 0 || size.y <= 0) return;
    float x = local.x / size.x;
    float y = local.y / size.y;
    // Local x runs from -w to 0 and y from 0 to h (pivot at the bottom-right corner).
    inputVector = {2 * x + 1, 2 * y - 1, 0};
    unNormalizedInput = inputVector;
    if (inputVector.magnitude() > kReach) inputVector = inputVector.normalized() * kReach;
    placeKnob();

    if (!joystickStaysInFixedPosition && unNormalizedInput.magnitude() > inputVector.magnitude()) {
        // Floating base: the background follows the finger beyond the stick's reach.
        moveCornerTo(transform().position() + eng::Vec3{e.delta.x, e.delta.y, 0});
    }
}

void StickBase::moveCornerTo(eng::Vec3 corner) {
    auto* rt = getComponent<eng::RectTransform>();
    if (!rt) return;
    eng::Vec2 px = pixelSize(*rt);
    float screenW = float(runtime().screenWidth()), screenH = float(runtime().screenHeight());
    float minX, maxX;
    halfBounds(right_, px.x, screenW, minX, maxX);
    transform().setPosition(clampToHalf(corner, minX, maxX, px.y, screenH));
}

void StickBase::comeUnder(eng::Vec2 p) {
    if (joystickStaysInFixedPosition) return;
    auto* rt = getComponent<eng::RectTransform>();
    if (!rt) return;
    eng::Vec2 px = pixelSize(*rt);
    moveCornerTo({p.x + px.x * 0.5f, p.y - px.y * 0.5f, transform().position().z});
}

void StickBase::onPointerUp(const eng::PointerEventData&) {
    pointerHeld_ = false;
    release();
}

void StickBase::release() {
    inputVector = {};
    IsTouching = false;
    deviceDriving_ = false;
    if (joystickKnobImage)
        if (auto* knob = joystickKnobImage->getComponent<eng::RectTransform>()) knob->setAnchoredPosition({0, 0});
}

void StickBase::placeKnob() {
    if (!joystickKnobImage) return;
    auto* knob = joystickKnobImage->getComponent<eng::RectTransform>();
    auto* rt = getComponent<eng::RectTransform>();
    if (!knob || !rt) return;
    float d = joystickHandleDistance != 0 ? float(joystickHandleDistance) : 1.0f;
    knob->setAnchoredPosition({inputVector.x * rt->sizeDelta.x / d, inputVector.y * rt->sizeDelta.y / d});
}

int StickBase::effectiveDeviceSide() const {
    // In a one-player match the red side is the AI: the blue player's keys and pad drive
    // whichever stick is the blue fighter's source.
    const GameManager* config = GameManager::instance;
    if (right_ && deviceSide >= 0 && config && config->OnePlayer) return 0;
    return deviceSide;
}

void StickBase::onDisable() {
    pointerHeld_ = false;
    if (IsTouching || !inputVector.xy().isZero()) release();
}

void StickBase::update() {
    updateLook();
    driveFromDevice();
}

void StickBase::driveFromDevice() {
    int side = effectiveDeviceSide();
    if (side < 0 || !bgImage || pointerHeld_) return;
    eng::DeviceStick s = runtime().input().deviceStick(side);
    if (s.held) {
        deviceDriving_ = true;
        IsTouching = true;
        eng::Vec2 v = s.direction * kReach;
        unNormalizedInput = {v.x, v.y, 0};
        inputVector = unNormalizedInput;
        placeKnob();
    } else if (deviceDriving_) {
        // Letting go of the keys is a stick release: zero input, not touching.
        release();
    }
}

float StickBase::lookTarget() const {
    if (!pointerSeen && !runtime().device().hasTouchScreen()) return 0;
    return overKnockout() ? kFaintOverZone : 1;
}

void StickBase::updateLook() {
    if (!bgImage) return;
    float target = lookTarget();
    if (lookAlpha_ < 0) {
        lookAlpha_ = target;
    } else {
        float step = kLookSpeed * runtime().clock().unscaledDeltaTime();
        lookAlpha_ = target > lookAlpha_ ? std::min(target, lookAlpha_ + step) : std::max(target, lookAlpha_ - step);
    }
    for (const Look& l : looks_) {
        if (!l.image) continue;
        eng::Color c = l.colour.withAlpha(l.colour.a * lookAlpha_);
        if (l.image->color != c) l.image->color = c;
    }
}

// Whether the stick's background covers a knock-out zone of the arena on screen.
bool StickBase::overKnockout() const {
    auto* rt = getComponent<eng::RectTransform>();
    eng::Camera* cam = eng::Camera::main(scene());
    if (!rt || !cam) return false;
    const eng::Rect stick = rt->worldRect();
    bool over = false;
    scene().forEachObjectOfType<endgame>([&](endgame& zone) {
        if (over) return;
        zone.object().forEachComponent<eng::Collider>([&](eng::Collider& c) {
            eng::Vec2 lo, hi;
            c.bounds(lo, hi);
            if (lo == hi) return;
            eng::Vec3 a = cam->worldToScreenPoint({lo.x, lo.y, 0}), b = cam->worldToScreenPoint({hi.x, hi.y, 0});
            over = over || (std::max(a.x, b.x) > stick.x && std::min(a.x, b.x) < stick.x + stick.width &&
                            std::max(a.y, b.y) > stick.y && std::min(a.y, b.y) < stick.y + stick.height);
        });
    });
    return over;
}

} // namespace game
