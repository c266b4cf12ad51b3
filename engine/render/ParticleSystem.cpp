/*
 * Keeps a bounded list of particles that emit fills and simulate ages, moves and removes. The two
 * flags are separate: emitting_ says that new particles are still due from the cycle, while
 * playing_ also covers those still alive after it. The per-frame update only passes the clock's
 * step to simulate.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"

namespace eng {

void ParticleSystem::awake() { particles_.reserve(size_t(std::max(0, maxParticles))); }

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::play() {
    // A capacity raised after creation is honoured here, never in the per-frame path.
    if (particles_.capacity() < size_t(std::max(0, maxParticles))) particles_.reserve(size_t(maxParticles));
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    emit(burstOnPlay);
}

void ParticleSystem::stop() {
    emitting_ = false;
    // Particles still alive keep the system playing until simulate has removed the last one.
    playing_ = !particles_.empty();
}

void ParticleSystem::clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::emit(int count) {
    if (count <= 0) return;
    Random& rng = runtime().random();
    const Transform& t = transform();
    Vec3 origin = t.position();
    float up = t.angle() + 90.0f;   // the object's up direction, as an angle from +x
    float half = std::clamp(coneAngle, 0.0f, 360.0f) * 0.5f;
    int room = std::max(0, maxParticles - int(particles_.size()));
    // New particles beyond maxParticles are dropped rather than replacing old ones.
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        float dir = up + (half > 0 ? rng.range(-half, half) : 0.0f);
        float speed = startSpeed * (1.0f - clamp01(speedRandomness) * rng.value());
        p.vel = rotate(Vec2{speed, 0}, dir);
        p.pos = origin.xy();
        // The distance is drawn evenly, not by area, so particles gather towards the centre.
        if (spawnRadius > 0) p.pos += rotate(Vec2{spawnRadius * rng.value(), 0}, rng.range(0.0f, 360.0f));
        p.life = std::max(1e-3f, startLifetime * (1.0f - clamp01(lifetimeRandomness) * rng.value()));
        particles_.push_back(p);
    }
    if (count > 0) playing_ = true;
}

void ParticleSystem::update() { simulate(runtime().clock().deltaTime()); }

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Age and move first, so particles emitted below start at the object this frame.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The moved particle has not been stepped yet, so i stays put and the loop handles it
            // next.
            p = particles_.back();   // order does not matter: particles blend alike
            particles_.pop_back();
            continue;
        }
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        ++i;
    }
    if (emitting_) {
        cycleTime_ += dt;
        if (rateOverTime > 0) {
            emitCarry_ += rateOverTime * dt;
            int n = int(emitCarry_);
            // The fraction carries over: at 30 per second and steps of 1/60 s, each step adds 0.5
            // and every second one emits a particle.
            emitCarry_ -= float(n);
            emit(n);
        }
        if (cycleTime_ >= duration) {
            if (loop && duration > 0) {
                // Subtracting keeps the overshoot, so a cycle of 1 s ending at 1.02 s starts the
                // next at 0.02 s.
                cycleTime_ -= duration;
                emit(burstOnPlay);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

} // namespace eng
