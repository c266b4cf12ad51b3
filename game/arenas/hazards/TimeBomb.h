#pragma once
// A countdown bomb lying in the arena: 25 to 29 seconds shown on its text, one a second (the
// first 0.1 s in), then its blast goes off, unless the round has already ended (the result
// banner "EndMessage" is shown). Either way the bomb is then frozen, its text cleared and its
// sprite hidden, and the countdown stops: a bomb goes off once.

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
class RigidBody;
} // namespace eng

namespace game {

class TimeBomb : public eng::Component {
public:
    static constexpr int kMinSeconds = 25, kMaxSeconds = 29;

    eng::SceneObject* Explosion = nullptr;
    eng::SceneObject* TimeBombe = nullptr;   // carries the countdown text
    int timeToActivate = 0;                  // seconds left
    eng::RigidBody* rb = nullptr;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility = nullptr;

    void Bommbedelay();
    bool exploded() const { return done_; }

protected:
    void start() override;

private:
    bool roundIsOver() const;
    uint64_t timer_ = 0;
    bool done_ = false;
};

} // namespace game
