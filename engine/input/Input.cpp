/*
 * Turns SDL events and injected operations into one frame's touch list, key state and two side
 * sticks. Touch operations end up in apply(), which records them, then changes touches_ and its
 * parallel states_ or queues them in pending_ when the finger's previous touch is still on show.
 * endFrame() ages the list, clears the this-frame flags and feeds the queue back through apply().
 * Keys go through setKey(), pads through handlePad(), and both finish in updateDeviceSticks(),
 * which rebuilds sticks_ from keys_, the bindings and the pad slots. handleEvent() must therefore
 * run before the frame that should see the event, and endFrame() after it.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// The game pads that drive the sides: slot 0 is pad 1 (blue side), slot 1 pad 2 (red side).
struct Input::Pads {
    struct Pad {
        SDL_GameController* controller = nullptr;
        // A negative instance marks the slot as free. SDL keeps this id for as long as the pad is
        // plugged in, while device indexes shift when others come and go.
        SDL_JoystickID instance = -1;
        float axisX = 0, axisY = 0;   // left stick, -1..1, SDL's y grows downwards
        bool up = false, down = false, left = false, right = false;
        bool connected() const { return instance >= 0; }
    };
    Pad slot[InputBindings::kMaxPads];

    Pad* find(SDL_JoystickID id) {
        for (auto& p : slot)
            if (p.connected() && p.instance == id) return &p;
        return nullptr;
    }
};

namespace {

// Size of keys_ and keysPressed_, and the exclusive upper bound for scancodes that index them.
constexpr int kKeyCount = SDL_NUM_SCANCODES;

// True for a touch showing its last phase. One released in the frame it began still reads Began
// here, so callers that ask whether a finger is held also check endPending.
bool isOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// A direction from four held flags: length 1 (diagonals normalised) or zero when opposite
// keys cancel out.
Vec2 directionOf(bool up, bool down, bool left, bool right) {
    // Up is +y. Up and right give (1, 1), normalised to about (0.71, 0.71); left and right
    // together give x = 0.
    Vec2 v{float(int(right) - int(left)), float(int(up) - int(down))};
    return v.normalized();
}

// Indexes keys without a range check, so the binding must hold real scancodes, which valid()
// ensures for those set later. held stays true when opposite keys cancel, so the pad does not take
// over while the player is on the keys.
DeviceStick keyStick(const std::vector<uint8_t>& keys, const KeyBinding& b) {
    bool u = keys[size_t(b.up)], d = keys[size_t(b.down)], l = keys[size_t(b.left)], r = keys[size_t(b.right)];
    return {directionOf(u, d, l, r), u || d || l || r};
}

// Keys that already have another job: Escape and AC Back raise the back press in setKey(), and
// handlePad() sends Select and AC Back for a pad's face buttons.
bool reservedKey(int scancode) {
    return scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_AC_BACK || scancode == SDL_SCANCODE_SELECT;
}

} // namespace

std::string keyName(int scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= kKeyCount) return "?";
    const char* n = SDL_GetScancodeName(SDL_Scancode(scancode));
    // SDL returns an empty string for a scancode it has no name for; the number still tells such
    // keys apart.
    return n && *n ? n : "#" + std::to_string(scancode);
}

KeyBinding KeyBinding::defaults(int side) {
    if (side & 1) return {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT};
    return {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_D};
}

// The inner loop compares each key with those before it, so each pair is checked once. A
// default-constructed binding fails, since its zeros are SDL_SCANCODE_UNKNOWN.
bool KeyBinding::valid() const {
    for (int i = 0; i < 4; ++i) {
        const int k = key(i);
        if (k <= SDL_SCANCODE_UNKNOWN || k >= kKeyCount || reservedKey(k)) return false;
        for (int j = 0; j < i; ++j)
            if (key(j) == k) return false;
    }
    return true;
}

// Checks against the other side's current keys before writing anything. Swapping the two sides one
// call at a time therefore fails at the first call; setKeyBindings() is the way to do that.
bool Input::setKeyBinding(int side, const KeyBinding& b) {
    if (!b.valid()) return false;
    const KeyBinding& other = bindings_[(side & 1) ^ 1];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (b.key(i) == other.key(j)) return false;
    bindings_[side & 1] = b;
    // Keys already held count under the new binding at once, without waiting for another key
    // event.
    updateDeviceSticks();
    return true;
}

// Compares the two new bindings with each other and ignores the current ones, which is what lets
// the sides trade keys.
bool Input::setKeyBindings(const KeyBinding& blue, const KeyBinding& red) {
    if (!blue.valid() || !red.valid()) return false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (blue.key(i) == red.key(j)) return false;
    bindings_[0] = blue;
    bindings_[1] = red;
    updateDeviceSticks();
    return true;
}

void Input::setFirstPadSide(int side) {
    firstPadSide_ = side & 1;
    updateDeviceSticks();
}

int Input::firstKeyPressed() const {
    for (int k = 0; k < kKeyCount; ++k)
        if (keysPressed_[size_t(k)]) return k;
    return -1;
}

// The key arrays get their full size here and are only refilled afterwards, so a range-checked
// scancode is a valid index. The pad table is owned through a raw pointer and deleted in the
// destructor.
Input::Input() : keys_(kKeyCount, 0), keysPressed_(kKeyCount, 0), pads_(new Pads) {
    // Enough for every finger of two hands and a burst of events: no allocation in play.
    touches_.reserve(16);
    states_.reserve(16);
    pending_.reserve(16);
    replay_.reserve(16);
    links_.reserve(16);
}

Input::~Input() {
    for (auto& p : pads_->slot)
        if (p.controller) SDL_GameControllerClose(p.controller);
    delete pads_;
}

// ---- touches -----------------------------------------------------------------------------

const Touch* Input::findTouch(int fingerId) const {
    // The pointer leads into touches_, so it holds only until a new touch is added or endFrame()
    // erases one.
    int i = indexOf(fingerId);
    return i < 0 ? nullptr : &touches_[size_t(i)];
}

// apply() adds a touch only when this finds none, so a finger id occurs at most once in the list.
int Input::indexOf(int fingerId) const {
    for (size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].fingerId == fingerId) return int(i);
    return -1;
}

bool Input::hasPending(int fingerId) const {
    for (const auto& e : pending_)
        if (e.fingerId == fingerId) return true;
    return false;
}

int Input::freeFingerId() const {
    // Fingers count from 1: finger 0 is the mouse.
    for (int id = 1;; ++id) {
        // An id stays taken while its touch is listed, has queued events or is linked to an SDL
        // finger. If finger 1 lifts and another lands in the same frame, the newcomer gets 2 and
        // the Ended touch keeps its identity.
        bool used = indexOf(id) >= 0 || hasPending(id);
        for (const auto& l : links_) used = used || l.fingerId == id;
        if (!used) return id;
    }
}

// The single place where touch operations change the list. Depending on what the finger's touch is
// showing, an operation takes effect now, joins pending_ or is dropped.
void Input::apply(EventKind kind, int fingerId, Vec2 pos) {
    // Recording comes before any decision, so operations that end up queued or dropped are kept
    // too and a replay takes the same branches.
    if (recorder && !replayingPending_) {
        // Indexed by the value of EventKind, so the order must match that enum's declaration.
        static constexpr InputOp::Kind kKinds[] = {InputOp::Kind::Press, InputOp::Kind::Move, InputOp::Kind::Release,
                                                   InputOp::Kind::Cancel};
        recorder({kKinds[int(kind)], fingerId, pos, false});
    }
    // Events of a finger whose earlier events wait for the next frame wait behind them.
    if (hasPending(fingerId)) {
        // Keeps a finger's order. Two mouse clicks before one frame show Began, Ended, Began,
        // Ended over four frames: the second press waits for the first touch to leave the list,
        // and its release waits behind it.
        pending_.push_back({kind, fingerId, pos});
        return;
    }
    int i = indexOf(fingerId);
    if (kind == EventKind::Press) {
        if (i < 0) {
            // Touches on their way out do not count as held, so a finger landing as the last one
            // lifts can be primary.
            bool othersHeld = false;
            for (size_t k = 0; k < touches_.size(); ++k)
                othersHeld = othersHeld || (!isOver(touches_[k].phase) && !states_[k].endPending);
            // touches_ and states_ share indexes and must grow and shrink together.
            touches_.push_back({fingerId, pos, {}, TouchPhase::Began});
            states_.push_back({});
            if (fingerId == 0 || !othersHeld) {
                primaryDown_ = true;
                primaryPos_ = pos;
            }
            return;
        }
        if (isOver(touches_[size_t(i)].phase) || states_[size_t(i)].endPending) {
            // The finger's last touch is still on show this frame: the new one begins next frame.
            pending_.push_back({kind, fingerId, pos});
            return;
        }
        // A second press of a held finger carries no new information but its position.
        kind = EventKind::Move;
    }
    if (i < 0) return;   // motion or release of a finger that never went down
    Touch& t = touches_[size_t(i)];
    TouchState& s = states_[size_t(i)];
    if (isOver(t.phase) || s.endPending) return;   // stale motion after the release
    if (!(t.position == pos)) {
        // A touch keeps Began for its first frame; movement before it was seen is not a drag.
        if (t.phase != TouchPhase::Began) {
            // Several moves in one frame add up: x going from 10 to 14 to 13 leaves a delta of 3.
            t.deltaPosition += pos - t.position;
            t.phase = TouchPhase::Moved;
        }
        t.position = pos;
    }
    if (kind == EventKind::Release || kind == EventKind::Cancel) {
        bool cancel = kind == EventKind::Cancel;
        // A touch still in Began has not been seen by a frame yet, so its end is only noted and
        // endFrame() shows it next. Otherwise the final phase applies now, keeping any delta from
        // the move above.
        if (t.phase == TouchPhase::Began) {
            s.endPending = true;
            s.canceled = cancel;
        } else {
            t.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        }
    }
}

void Input::pressFinger(int fingerId, Vec2 pos) { apply(EventKind::Press, fingerId, pos); }
void Input::moveFinger(int fingerId, Vec2 pos) { apply(EventKind::Move, fingerId, pos); }

void Input::endTouch(int fingerId, bool cancel) {
    // The release happens where the finger was last seen, queued events included.
    Vec2 pos;
    bool known = false;
    // Searches from the newest queued event back, since a queued press or move is later than the
    // position in the touch list.
    for (auto it = pending_.rbegin(); it != pending_.rend() && !known; ++it)
        if (it->fingerId == fingerId && it->kind != EventKind::Release && it->kind != EventKind::Cancel) {
            pos = it->pos;
            known = true;
        }
    if (!known) {
        const Touch* t = findTouch(fingerId);
        // Unknown fingers stop here, before apply(), so nothing is recorded for them.
        if (!t) return;
        pos = t->position;
    }
    apply(cancel ? EventKind::Cancel : EventKind::Release, fingerId, pos);
}

void Input::releaseFinger(int fingerId) { endTouch(fingerId, false); }
void Input::cancelFinger(int fingerId) { endTouch(fingerId, true); }

void Input::cancelAllTouches() {
    // Looping by index is sound because a Cancel neither adds to nor removes from touches_.
    for (size_t i = 0; i < touches_.size(); ++i)
        if (!isOver(touches_[i].phase) && !states_[i].endPending)
            apply(EventKind::Cancel, touches_[i].fingerId, touches_[i].position);
    // With the button forgotten and the links gone, later motion or release of the same mouse
    // press or SDL finger is ignored until a new press.
    mouseHeld_ = false;
    links_.clear();
}

// ---- frame -------------------------------------------------------------------------------

void Input::beginFrame() { updateDeviceSticks(); }

// The order matters: touches that have shown their end go first, then noted ends become visible,
// then flags are cleared, and queued events come last so that what they set belongs to the next
// frame.
void Input::endFrame() {
    // Runs backwards so an erase does not shift entries still to be visited. Doing this after the
    // next loop would drop a fresh Ended before any frame saw it.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (isOver(touches_[i].phase)) {
            touches_.erase(touches_.begin() + std::ptrdiff_t(i));
            states_.erase(states_.begin() + std::ptrdiff_t(i));
        }
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        t.deltaPosition = {};
        if (states_[i].endPending) {
            t.phase = states_[i].canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            // The phase now carries the end, so the note is reset; the next endFrame() removes the
            // touch.
            states_[i] = {};
        } else {
            t.phase = TouchPhase::Stationary;
        }
    }
    // Must precede the queued events below, because a queued press may set it again for the coming
    // frame.
    primaryDown_ = false;
    backPressed_ = false;
    std::fill(keysPressed_.begin(), keysPressed_.end(), uint8_t(0));
    // Events that could not be shown this frame open the next one.
    replay_.swap(pending_);
    // apply() may queue an event again while replay_ is being walked; it then lands in this
    // separate, empty list.
    pending_.clear();
    replayingPending_ = true;   // already recorded when they first arrived
    for (const auto& e : replay_) apply(e.kind, e.fingerId, e.pos);
    replayingPending_ = false;
    replay_.clear();
}

// Releases and cancels go straight to apply() with their recorded position, bypassing the lookup
// in endTouch().
void Input::replay(const InputOp& op) {
    switch (op.kind) {
    case InputOp::Kind::Press: apply(EventKind::Press, op.id, op.pos); break;
    case InputOp::Kind::Move: apply(EventKind::Move, op.id, op.pos); break;
    case InputOp::Kind::Release: apply(EventKind::Release, op.id, op.pos); break;
    case InputOp::Kind::Cancel: apply(EventKind::Cancel, op.id, op.pos); break;
    case InputOp::Kind::Key: setKey(op.id, op.down); break;
    case InputOp::Kind::Back: pressBack(); break;
    }
}

// ---- keys and sticks ---------------------------------------------------------------------

bool Input::keyDown(int scancode) const {
    return scancode >= 0 && scancode < kKeyCount && keys_[size_t(scancode)];
}

bool Input::keyPressed(int scancode) const {
    return scancode >= 0 && scancode < kKeyCount && keysPressed_[size_t(scancode)];
}

bool Input::anyKeyPressed() const {
    return std::any_of(keysPressed_.begin(), keysPressed_.end(), [](uint8_t k) { return k != 0; });
}

void Input::setKey(int scancode, bool down) {
    if (scancode < 0 || scancode >= kKeyCount) return;
    if (recorder) recorder({InputOp::Kind::Key, scancode, {}, down});
    auto& k = keys_[size_t(scancode)];
    // Only the change from up to down counts as a press. A key tapped and let go within one frame
    // still reads as pressed, since keysPressed_ is cleared only in endFrame().
    if (down && !k) {
        keysPressed_[size_t(scancode)] = 1;
        if (scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_AC_BACK) backPressed_ = true;
    }
    k = down ? 1 : 0;
    updateDeviceSticks();
}

// Recomputes at once, so the injected value does not linger until the next event.
void Input::clearDeviceStickOverride(int side) {
    stickOverride_[side & 1] = false;
    updateDeviceSticks();
}

int Input::padCount() const {
    int n = 0;
    for (const auto& p : pads_->slot) n += p.connected() ? 1 : 0;
    return n;
}

// Order of precedence for a side: an injected override, its keys, the pad's direction buttons, the
// pad's left stick.
void Input::updateDeviceSticks() {
    DeviceStick keys[2] = {keyStick(keys_, bindings_[0]), keyStick(keys_, bindings_[1])};
    for (int side = 0; side < 2; ++side) {
        if (stickOverride_[side]) continue;
        DeviceStick s = keys[side];
        // Slot 0 is the first pad, slot 1 the second: the first drives `firstPadSide_`.
        const Pads::Pad& pad = pads_->slot[side ^ firstPadSide_];
        // Slot and side differ by an exclusive or: with firstPadSide_ 1, side 0 reads slot 1 and
        // side 1 reads slot 0.
        if (!s.held && pad.connected()) {
            if (pad.up || pad.down || pad.left || pad.right) {
                s = {directionOf(pad.up, pad.down, pad.left, pad.right), true};
            } else {
                // SDL's y grows downwards, so it is negated to match the key directions.
                Vec2 v{pad.axisX, -pad.axisY};
                float m = v.magnitude();
                constexpr float dz = InputBindings::kPadDeadZone;
                if (m > dz) {
                    // Rescaled past the dead zone so the stick still starts from zero.
                    float len = std::min(1.0f, (m - dz) / (1.0f - dz));
                    // A deflection of 0.62 gives (0.62 - 0.24) / 0.76 = 0.5. Dividing by m keeps
                    // the direction, and m is above the dead zone here, so it is not zero.
                    s = {v * (len / m), true};
                }
            }
        }
        sticks_[side] = s;
    }
}

// ---- SDL events --------------------------------------------------------------------------

void Input::handleFinger(const SDL_Event& e, int screenW, int screenH) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // Touches that SDL makes up from the mouse: the mouse already is finger 0.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL's finger coordinates run from 0 to 1 with the origin at the top. On a 1920 pixel high
    // drawing, y = 0.25 becomes 0.75 * 1920 = 1440 from the bottom.
    Vec2 pos{f.x * float(screenW), (1.0f - f.y) * float(screenH)};
    auto link = std::find_if(links_.begin(), links_.end(),
                             [&](const FingerLink& l) { return l.touchId == f.touchId && l.sdlFinger == f.fingerId; });
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a linked finger only moves it, so one SDL finger never holds two ids.
        if (link != links_.end()) {
            apply(EventKind::Move, link->fingerId, pos);
            return;
        }
        int id = freeFingerId();
        links_.push_back({f.touchId, f.fingerId, id});
        apply(EventKind::Press, id, pos);
        return;
    }
    // Reached by fingers whose links cancelAllTouches() cleared while they were still down.
    if (link == links_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        apply(EventKind::Move, link->fingerId, pos);
    } else {
        // Copied first, because erasing the link invalidates the iterator.
        int id = link->fingerId;
        links_.erase(link);
        apply(EventKind::Release, id, pos);
    }
}

void Input::handleMouse(const SDL_Event& e, int screenW, int screenH) {
    // Mouse events that SDL makes up from touches: the touches arrive as finger events.
    Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    Uint32 windowId = e.type == SDL_MOUSEMOTION ? e.motion.windowID : e.button.windowID;
    int mx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
    int my = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
    // Mouse coordinates are in window points; on high-DPI screens the drawing has more pixels.
    float sx = 1, sy = 1;
    // If the window is not found or has no size, the scale stays 1.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = float(screenW) / float(ww);
            sy = float(screenH) / float(wh);
        }
    }
    // Scaled before the flip: with a 600 point window drawn at 1200 pixels, my = 100 becomes 1200
    // - 200 = 1000.
    Vec2 pos{float(mx) * sx, float(screenH) - float(my) * sy};
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return;
        mouseHeld_ = true;
        apply(EventKind::Press, 0, pos);
        break;
    case SDL_MOUSEMOTION:
        // Hovering without the left button produces no touch operations.
        if (mouseHeld_) apply(EventKind::Move, 0, pos);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) return;
        mouseHeld_ = false;
        apply(EventKind::Release, 0, pos);
        break;
    default:
        break;
    }
}

// Cases that change pad state break and reach the stick update at the end; those with nothing to
// do return early.
void Input::handlePad(const SDL_Event& e) {
    Pads& pads = *pads_;
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // For this event SDL passes a device index; the other controller events carry the instance
        // id that find() expects.
        int index = e.cdevice.which;
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (id >= 0 && pads.find(id)) return;   // already driving a side
        Pads::Pad* freeSlot = nullptr;
        for (auto& p : pads.slot)
            if (!p.connected()) {
                freeSlot = &p;
                break;
            }
        if (!freeSlot) {
            logInfo("input", "a third game pad was connected; only two drive the sides");
            return;
        }
        SDL_GameController* gc = SDL_GameControllerOpen(index);
        if (!gc) {
            logWarn("input", std::string("game pad could not be opened: ") + SDL_GetError());
            return;
        }
        *freeSlot = {};
        freeSlot->controller = gc;
        // Taken from the opened pad, since later events are matched by this id.
        freeSlot->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        int side = int(freeSlot - pads.slot) ^ firstPadSide_;
        const char* name = SDL_GameControllerName(gc);
        logInfo("input", "game pad \"" + std::string(name ? name : "?") + "\" drives the " +
                             (side == 0 ? "blue" : "red") + " side");
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        Pads::Pad* p = pads.find(e.cdevice.which);
        if (!p) return;
        // Closed before the slot is reset, which would lose the handle. The reset also clears axes
        // and buttons, so a pad unplugged mid-push does not leave its stick held.
        if (p->controller) SDL_GameControllerClose(p->controller);
        *p = {};
        logInfo("input", std::string("game pad of the ") + ((int(p - pads.slot) ^ firstPadSide_) == 0 ? "blue" : "red") +
                             " side disconnected");
        // A pad that was left out while two were connected takes the free side.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
            for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
                // Skips joysticks SDL has no controller mapping for and pads already in a slot.
                if (!SDL_IsGameController(i) || pads.find(SDL_JoystickGetDeviceInstanceID(i))) continue;
                // Reuses the connection path above with a made-up event. One is enough, because a
                // removal frees one slot.
                SDL_Event added{};
                added.type = SDL_CONTROLLERDEVICEADDED;
                added.cdevice.which = i;
                handlePad(added);
                break;
            }
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Pads::Pad* p = pads.find(e.caxis.which);
        if (!p) return;
        // The raw range is -32768 to 32767, so the lowest value would come out just below -1
        // without the clamp.
        float v = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) p->axisX = v;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) p->axisY = v;
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pads::Pad* p = pads.find(e.cbutton.which);
        if (!p) return;
        bool down = e.cbutton.state == SDL_PRESSED;
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: p->up = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: p->down = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: p->left = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: p->right = down; break;
        // The face buttons reach the game as keys, so menus read one set of keys and a
        // recording holds them like any key: A selects, B is the back key.
        case SDL_CONTROLLER_BUTTON_A: setKey(SDL_SCANCODE_SELECT, down); return;
        // setKey() raises the back press and updates the sticks itself, hence the return.
        case SDL_CONTROLLER_BUTTON_B: setKey(SDL_SCANCODE_AC_BACK, down); return;
        default: break;
        }
        break;
    }
    default:
        break;
    }
    updateDeviceSticks();
}

// Routes an event to its handler; types not listed leave the input unchanged.
void Input::handleEvent(const SDL_Event& e, int screenW, int screenH) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(e, screenW, screenH);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(e, screenW, screenH);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Held keys send repeats that carry no change, and skipping them keeps them out of
        // recordings.
        if (e.key.repeat) return;
        setKey(int(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        handlePad(e);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen elsewhere never reach us: nothing may stay held.
            std::fill(keys_.begin(), keys_.end(), uint8_t(0));
            cancelAllTouches();
            updateDeviceSticks();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Same clearing as on lost focus, for when the system sends the app to the background.
        std::fill(keys_.begin(), keys_.end(), uint8_t(0));
        cancelAllTouches();
        updateDeviceSticks();
        break;
    default:
        break;
    }
}

} // namespace eng
