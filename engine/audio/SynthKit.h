#pragma once
// The synthesizer's building blocks, shared by the game's own sounds (ClipSynth.cpp) and the
// weapons' power sounds (WeaponClips.cpp): band-limited oscillators, a state-variable filter,
// seeded noise, envelopes, and the finish that fades, normalises and converts a clip to 16 bits.
// Internal to the audio room.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/ClipSynth.h"

namespace eng::synth::kit {

constexpr float kRate = float(kSampleRate);
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

inline float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Seeded white noise in [-1, 1]: the same clip sounds the same every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return float(int32_t(s_)) / 2147483648.0f;
    }
    float uniform() { return 0.5f * (next() + 1); }

private:
    uint32_t s_;
};

// Zero-delay-feedback state-variable filter: stays stable while its cutoff sweeps.
class Svf {
public:
    struct Out {
        float lp, bp, hp;
    };
    void set(float cutoff, float q) {
        cutoff = std::clamp(cutoff, 10.0f, 0.45f * kRate);
        g_ = std::tan(kPi * cutoff / kRate);
        k_ = 1.0f / q;
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    Out process(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

// Softens the edges of a saw or pulse so high notes do not alias into hiss.
inline float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

enum class Wave { Sine, Triangle, Square, Pulse25, Saw };

class Osc {
public:
    explicit Osc(float phase = 0) : phase_(phase) {}
    float next(Wave w, float hz) {
        float dt = std::min(hz / kRate, 0.49f);
        float v = 0;
        switch (w) {
        case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
        case Wave::Triangle: v = 1 - 4 * std::fabs(phase_ - 0.5f); break;
        case Wave::Saw: v = 2 * phase_ - 1 - polyBlep(phase_, dt); break;
        case Wave::Square:
        case Wave::Pulse25: {
            float duty = w == Wave::Square ? 0.5f : 0.25f;
            v = phase_ < duty ? 1.0f : -1.0f;
            v += polyBlep(phase_, dt);
            float falling = phase_ + 1 - duty;
            v -= polyBlep(falling >= 1 ? falling - 1 : falling, dt);
            if (w == Wave::Pulse25) v += 0.5f;   // centre the narrow pulse
            break;
        }
        }
        phase_ += dt;
        if (phase_ >= 1) phase_ -= 1;
        return v;
    }

private:
    float phase_;
};

struct Buffer {
    explicit Buffer(float seconds) : s(size_t(seconds * kRate)) {}
    size_t size() const { return s.size(); }
    static float time(size_t i) { return float(i) / kRate; }
    std::vector<float> s;
};

inline float attackRamp(float t, float attack) { return attack <= 0 ? 1.0f : std::min(1.0f, t / attack); }

// A pitched note of a jingle or of the music.
struct Tone {
    float start = 0;    // seconds
    float length = 0.1f;   // gate: the release starts here
    float hz = 440;
    float gain = 1;
    Wave wave = Wave::Square;
    float attack = 0.005f, decay = 0.15f, sustain = 0.5f, release = 0.04f;
    float vibratoDepth = 0, vibratoRate = 5.5f, vibratoDelay = 0.12f;   // depth: fraction of pitch
    float cutoff = 0;   // low-pass, 0 = none
    float slideSemitones = 0;   // pitch glide over the gate
};

inline void render(Buffer& b, const Tone& n) {
    size_t first = size_t(n.start * kRate);
    size_t count = size_t((n.length + n.release) * kRate);
    Osc osc;
    Svf lp;
    if (n.cutoff > 0) lp.set(n.cutoff, 0.707f);
    // The decay runs as a per-sample factor: this loop renders every note of the music.
    const float decayStep = std::exp(-1.0f / (n.decay * kRate));
    float decay = 1;
    float gateLevel = 0;
    for (size_t j = 0; j < count && first + j < b.size(); ++j) {
        float t = Buffer::time(j);
        float env;
        if (t < n.length) {
            if (t >= n.attack) decay *= decayStep;
            env = attackRamp(t, n.attack) * (n.sustain + (1 - n.sustain) * decay);
            gateLevel = env;
        } else {
            float r = (t - n.length) / n.release;
            env = gateLevel * 0.5f * (1 + std::cos(kPi * std::min(r, 1.0f)));
        }
        float hz = n.hz;
        if (n.slideSemitones != 0) hz *= std::exp2(n.slideSemitones * std::min(t / n.length, 1.0f) / 12.0f);
        if (n.vibratoDepth > 0 && t > n.vibratoDelay)
            hz *= 1 + n.vibratoDepth * std::min(1.0f, (t - n.vibratoDelay) * 4) * std::sin(kTwoPi * n.vibratoRate * t);
        float v = osc.next(n.wave, hz);
        if (n.cutoff > 0) v = lp.process(v).lp;
        b.s[first + j] += v * env * n.gain;
    }
}

// Fades both ends (so starting or cutting off a clip never clicks), normalises the loudest
// sample to `peak` of full scale and converts to 16 bits.
inline std::vector<int16_t> finish(Buffer& b, float peak, float fadeIn = 0.0015f, float fadeOut = 0.012f) {
    size_t n = b.size();
    size_t in = std::min(n, size_t(fadeIn * kRate)), out = std::min(n, size_t(fadeOut * kRate));
    for (size_t i = 0; i < in; ++i) b.s[i] *= 0.5f * (1 - std::cos(kPi * float(i) / float(in)));
    for (size_t i = 0; i < out; ++i) b.s[n - 1 - i] *= 0.5f * (1 - std::cos(kPi * float(i) / float(out)));
    float maxAbs = 0;
    for (float v : b.s) maxAbs = std::max(maxAbs, std::fabs(v));
    float scale = maxAbs > 0 ? peak * 32767.0f / maxAbs : 0;
    std::vector<int16_t> pcm(n);
    for (size_t i = 0; i < n; ++i) pcm[i] = int16_t(std::lrint(std::clamp(b.s[i] * scale, -32767.0f, 32767.0f)));
    return pcm;
}

using Maker = std::function<std::vector<int16_t>()>;
using ClipTable = std::vector<std::pair<std::string, Maker>>;

// Game sounds the weapons' sounds are made from (ClipSynth.cpp).
std::vector<int16_t> whoosh(float length, float lowHz, float highHz, float peakAt, uint32_t seed, float bodyHz);

// The weapons' power sounds, in the order the clip list names them (WeaponClips.cpp).
const ClipTable& weaponClips();
// Those of the weapons with several powers, part of the list above (PowerClips.cpp).
const ClipTable& severalPowerClips();

} // namespace eng::synth::kit
