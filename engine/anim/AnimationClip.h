#pragma once
// A keyframed animation of objects below an animator: each track moves one property of one
// object, found by its path of child names from the animated object ("" is the object
// itself, "Body/Arm" its child "Body", then that one's child "Arm"). Values between two keys
// follow a smooth ease in and out, or hold the earlier key (`stepped`). Events name a
// function that the animator hands to the receivers on its object when the playhead passes
// their time.

#include <string>
#include <vector>

namespace eng {

enum class AnimProperty {
    PositionX, PositionY,   // local position
    Angle,                  // local rotation about z, degrees
    ScaleX, ScaleY,         // local scale
    Active,                 // object active when the value is 0.5 or more
};

struct AnimKey {
    float time = 0;   // seconds from the start of the clip
    float value = 0;
};

struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::Angle;
    std::vector<AnimKey> keys;   // ascending times
    bool stepped = false;

    // The value at `time` (before the first key: the first; after the last: the last).
    float sample(float time) const;
};

struct AnimEvent {
    float time = 0;
    std::string function;
};

struct AnimClip {
    float length = 1;   // seconds; a looping clip restarts after it, another holds its end
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

} // namespace eng
