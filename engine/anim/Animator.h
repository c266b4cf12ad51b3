#pragma once
// Plays the states of an AnimatorController on the objects below its own: every frame it
// moves the playhead by the scaled frame time, writes the clip's tracks, hands the events the
// playhead passed to the receivers on its object, and takes the first transition that holds.
//
// Enabling it starts over: the entry state from its beginning, the parameters at their start
// values. A disabled animator leaves the objects as it last posed them. Events fire in time
// order, also those of the loops a long frame skips; an event at time 0 fires when its state
// starts. A receiver may play another state or change parameters from its event: the frame's
// remaining work is then done for the new state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

// A component that takes the animation events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(std::string_view function) = 0;
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;

    // Starts `state` from its beginning. An unknown name is logged and changes nothing.
    void play(std::string_view state);
    // Unknown parameters are logged; getBool gives false for them.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // Finds the tracks' objects again (after the hierarchy changed) and starts over as when
    // enabled.
    void rebind();

    const std::string& currentState() const;
    float stateTime() const { return time_; }   // seconds into the current state
    float normalizedTime() const;               // in lengths of the current clip
    bool isPlaying(std::string_view state) const { return state_ && currentState() == state; }

    // Moves the playhead by `seconds` of animation time (update() does it with the frame time).
    void advance(float seconds);

protected:
    void onEnable() override;
    void update() override;

private:
    void bind();
    void enter(const AnimState* state);
    void pose();
    void fire(float from, float to);
    void takeTransition();
    void deliver(const std::string& function);
    size_t stateIndex(const AnimState* s) const;

    std::shared_ptr<const AnimatorController> bound_;   // the controller the bindings are for
    std::vector<std::vector<SceneObject*>> targets_;    // per state, per track
    std::vector<bool> params_;
    const AnimState* state_ = nullptr;
    float time_ = 0;
    unsigned entries_ = 0;   // counts state changes, so an event's handler can be noticed
};

} // namespace eng
