/*
 * Runs particle systems through whole frames of 0.02 s and checks emission, motion, lifetime,
 * pausing, repeatability and drawing. Most tests take a system from the fixture's helper, set its
 * fields, commit the scene and then play it, so the settings are in place before any particle is
 * born. Expected counts and positions follow from the number of frames times the frame length,
 * which is why the helper switches off the random spread of speed and lifetime.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
namespace {

class Particles : public RenderFixture {
protected:
    ParticleSystem& system(Vec2 pos = {}, float angle = 0) {
        SceneObject* o = scene().createObject("Sparks");
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        o->transform().setLocalAngle(angle);
        auto& ps = o->addComponent<ParticleSystem>();
        ps.speedRandomness = 0;
        ps.lifetimeRandomness = 0;
        return ps;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt->frame(0.02f);
    }
};

TEST_F(Particles, PlayBurstsUpToCapacityWithoutGrowing) {
    ParticleSystem& ps = system();
    ps.maxParticles = 30;
    ps.burstOnPlay = 50;
    scene().commit();
    // The address is taken after the commit and before the first burst, so the storage has to be
    // reserved by then and must not move afterwards.
    const void* storage = ps.particles().data();
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.aliveCount(), 30) << "a full system drops the rest";
    // At 500 per second, the ten frames below ask for 100 more particles, far beyond the limit of
    // 30.
    ps.rateOverTime = 500;
    step(10);
    EXPECT_EQ(ps.particles().data(), storage) << "reserved once, never reallocated";
}

TEST_F(Particles, ParticlesLeaveInTheConeAroundUpAndFall) {
    ParticleSystem& ps = system({2, 1}, -90);   // up points along +x
    ps.coneAngle = 0;
    ps.startSpeed = 5;
    ps.gravity = 10;
    ps.startLifetime = 10;
    ps.burstOnPlay = 4;
    scene().commit();
    ps.play();
    step(10);   // 0.2 s
    for (const auto& p : ps.particles()) {
        // In 0.2 s the particles travel 5 * 0.2 = 1 along x, to about 3, and fall about 10 * 0.2²
        // / 2 = 0.2, to about 0.8. The tolerance leaves room for the error of stepwise
        // integration.
        EXPECT_NEAR(p.pos.x, 2 + 5 * 0.2f, 0.05f);
        EXPECT_LT(p.pos.y, 1 - 0.1f) << "gravity pulls down";
        EXPECT_NEAR(p.vel.y, -10 * 0.2f, 1e-3);
    }
}

TEST_F(Particles, LifetimeEndsParticlesAndStopLetsThemFinish) {
    ParticleSystem& ps = system();
    ps.startLifetime = 0.2f;
    ps.rateOverTime = 100;
    ps.duration = 10;
    ps.burstOnPlay = 5;
    scene().commit();
    ps.play();
    step(5);
    int alive = ps.aliveCount();
    // After 0.1 s none of the burst has reached its lifetime of 0.2 s, so anything above 5 must
    // come from the steady rate.
    EXPECT_GT(alive, 5);
    ps.stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "until the last particle dies";
    step(1);
    EXPECT_LE(ps.aliveCount(), alive);
    // With the step above this makes 12 frames, or 0.24 s, since the stop: longer than the
    // lifetime of even the youngest particle.
    step(11);
    EXPECT_EQ(ps.aliveCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Particles, NonLoopingSystemsEmitForTheirDurationAndLoopingOnesBurstAgain) {
    ParticleSystem& once = system();
    once.duration = 0.1f;
    once.startLifetime = 5;
    once.burstOnPlay = 3;
    ParticleSystem& looping = system();
    looping.duration = 0.1f;
    looping.startLifetime = 5;
    looping.burstOnPlay = 3;
    looping.loop = true;
    looping.maxParticles = 100;
    scene().commit();
    once.play();
    looping.play();
    step(26);   // 0.52 s: five cycles
    EXPECT_EQ(once.aliveCount(), 3);
    EXPECT_FALSE(once.isEmitting());
    // Bursts come at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes six, the first one from play
    // itself. The lifetime of 5 s keeps them all alive, and the limit of 100 leaves room for the
    // 18. The 26th frame carries the clock clearly past 0.5 s, so rounding cannot hide the last
    // burst.
    EXPECT_EQ(looping.aliveCount(), 3 * 6);
}

TEST_F(Particles, PlayOnEnableClearAndPause) {
    ParticleSystem& ps = system();
    ps.playOnEnable = true;
    ps.burstOnPlay = 10;
    ps.startLifetime = 1;
    scene().commit();
    // The commit enables the component and that alone starts it; play is not called here.
    EXPECT_EQ(ps.aliveCount(), 10);
    rt->clock().setTimeScale(0);
    std::vector<Vec2> before;
    for (auto& p : ps.particles()) before.push_back(p.pos);
    step(5);
    // This has to stop the test on a mismatch, because the loop below indexes the live particles
    // by the size of the saved list.
    ASSERT_EQ(ps.aliveCount(), 10) << "a paused game freezes its particles";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ps.particles()[i].pos, before[i]);
    ps.clear();
    EXPECT_EQ(ps.aliveCount(), 0);
}

TEST_F(Particles, SameSeedSameParticles) {
    auto run = [](uint64_t seed) {
        RuntimeOptions o;
        o.seed = seed;
        // Each run has a runtime of its own, so nothing but the seed can differ between runs. The
        // system is created without the helper, which leaves its speed and lifetime randomness at
        // their defaults.
        Runtime r(o);
        auto& ps = r.scene().createObject("P")->addComponent<ParticleSystem>();
        ps.burstOnPlay = 20;
        ps.startLifetime = 2;
        r.scene().commit();
        ps.play();
        for (int i = 0; i < 10; ++i) r.frame(0.02f);
        std::vector<float> xs;
        for (auto& p : ps.particles()) xs.push_back(p.pos.x), xs.push_back(p.pos.y);
        return xs;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(Particles, AreDrawnWithTheirColourOverLifetime) {
    camera->backgroundColor = Color::black();
    ParticleSystem& ps = system();
    ps.coneAngle = 0;
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.endSize = 1;
    ps.startLifetime = 1;
    ps.startColor = Color{1, 0, 0, 1};
    ps.endColor = Color{0, 0, 1, 1};
    ps.burstOnPlay = 1;
    scene().commit();
    ps.play();
    draw();   // one frame: 2 % of the lifetime
    auto p = atWorld({0, 0});
    EXPECT_GT(p.r, 240);
    for (int i = 0; i < 24; ++i) rt->frame(0.02f);   // half way
    // Rendering directly adds no simulated time: the frame inside draw plus these 24 make 25, or
    // 0.5 s, where red and blue are both about half of 255.
    renderer->render();
    p = atWorld({0, 0});
    EXPECT_NEAR(p.r, 128, 8);
    EXPECT_NEAR(p.b, 128, 8);
    EXPECT_PIXEL(atWorld({0.7f, 0}), Color::black()) << "a particle of size 1 has a radius of 0.5";
}

} // namespace
} // namespace eng
