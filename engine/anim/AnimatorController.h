#pragma once
// The states of an animator and the ways between them. A state plays one clip; a transition
// leaves a state (or any state) for another when all its conditions on the boolean
// parameters hold and, if it has an exit time, once the state has played that far (in
// lengths of its clip: 1 = the end of the first run). The first transition that holds wins,
// in the order they are listed; the new state starts from its beginning.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct AnimState {
    std::string name;
    AnimClip clip;
    float speed = 1;
};

struct AnimCondition {
    std::string parameter;
    bool value = true;
};

struct AnimTransition {
    std::string from;   // empty: from any state but the target itself
    std::string to;
    std::vector<AnimCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorController {
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::vector<std::pair<std::string, bool>> parameters;   // boolean parameters and their start values
    std::string entry;                                     // the state entered first (else the first one)

    const AnimState* state(std::string_view name) const {
        for (const AnimState& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

} // namespace eng
