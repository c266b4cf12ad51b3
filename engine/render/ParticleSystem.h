#pragma once
// Simple particle bursts (sparks, dust, jets): particles live in world space, move with an
// initial speed in a cone, fall with gravity and fade through the colour over lifetime.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ParticleSystem : public Component {
public:
    int maxParticles = 64;
    float startLifetime = 0.5f;
    float startSpeed = 4.0f;
    float startSize = 0.15f;
    float endSize = 0.0f;
    float coneAngle = 360.0f;       // degrees, centred on the object's up direction
    float gravity = 0.0f;           // world units per second squared, downwards
    float rateOverTime = 0.0f;      // continuous emission while playing
    bool loop = false;
    bool playOnEnable = false;
    int burstOnPlay = 0;            // particles emitted by play()
    Color startColor = Color::white();
    Color endColor = Color::clear(); // colour over lifetime: start -> end
    int sortingLayer = 0;
    int sortingOrder = 20;

    void play();
    void stop();
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int aliveCount() const;

    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitCarry_ = 0;
};

} // namespace eng
