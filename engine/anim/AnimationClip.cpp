/*
 * Samples a track by finding the two keys around the time and easing between them; an empty track
 * gives 0.
 */
#include "engine/anim/AnimationClip.h"

namespace eng {

float AnimTrack::sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const AnimKey& a = keys[i - 1];
    const AnimKey& b = keys[i];
    if (stepped || b.time <= a.time) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    // A quarter of the way gives about 0.156 of the change.
    t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
}

} // namespace eng
