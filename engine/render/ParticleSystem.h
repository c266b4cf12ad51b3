#pragma once
// Simple particle bursts (sparks, dust, jets, trails): particles live in world space, leave
// the object in a cone around its up direction, fall with gravity and fade through the
// colour and size over their lifetime. Runs on game time, so a paused game freezes them,
// and draws its randomness from the run's generator, so a seeded run repeats exactly.
//
// Playing: play() emits `burstOnPlay` at once and then `rateOverTime` per second for
// `duration` seconds; a looping system starts a new cycle (burst included) after each
// duration. stop() ends the emission and lets the living particles finish; clear() removes
// them. isPlaying() stays true until the emission ended and the last particle died.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ParticleSystem : public Component {
public:
    // The default capacity is reserved when the system is built (at the scene's load), so a
    // spark first switched on in the middle of a fight allocates nothing; a larger capacity
    // set by the builder is reserved at awake.
    ParticleSystem() { particles_.reserve(size_t(maxParticles)); }

    int maxParticles = 64;          // capacity, reserved once: a full system drops new particles
    float duration = 1.0f;          // seconds of emission per cycle
    float startLifetime = 0.5f;
    float lifetimeRandomness = 0.2f; // each lifetime is scaled by [1 - r, 1]
    float startSpeed = 4.0f;
    float speedRandomness = 0.3f;   // each speed is scaled by [1 - r, 1]
    float startSize = 0.15f;        // diameter, world units
    float endSize = 0.0f;
    float coneAngle = 360.0f;       // degrees, centred on the object's up direction
    float spawnRadius = 0.0f;       // particles start within this distance of the object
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
    bool isEmitting() const { return emitting_; }
    int aliveCount() const { return int(particles_.size()); }

    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the particles by dt seconds of game time (the per-frame hook calls it).
    void simulate(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

} // namespace eng
