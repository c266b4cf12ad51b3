// Sound design in code. Each clip is rendered in floats from a few building blocks (band-
// limited oscillators, a state-variable filter, seeded noise, envelopes), then faded at both
// ends, normalised to its peak level and converted to 16 bits.

#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace eng::synth {
namespace {

constexpr float kRate = float(kSampleRate);
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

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
float polyBlep(float t, float dt) {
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

float attackRamp(float t, float attack) { return attack <= 0 ? 1.0f : std::min(1.0f, t / attack); }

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

void render(Buffer& b, const Tone& n) {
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
std::vector<int16_t> finish(Buffer& b, float peak, float fadeIn = 0.0015f, float fadeOut = 0.012f) {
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

// ---- fight sounds ----

// Weapon on body: a pitched thump that drops fast, a burst of dark noise and a short snap.
struct HitVoice {
    float startHz, endHz, bodyDecay, noiseCutoff, noiseGain, length;
    uint32_t seed;
};

std::vector<int16_t> hit(const HitVoice& v) {
    Buffer b(v.length);
    Noise noise(v.seed);
    Svf dark, snap;
    snap.set(3200, 2.0f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = v.endHz + (v.startHz - v.endHz) * std::exp(-t / 0.025f);
        phase += hz / kRate;
        float body = std::sin(kTwoPi * phase) * std::exp(-t / v.bodyDecay) * attackRamp(t, 0.001f);
        float n = noise.next();
        dark.set(v.noiseCutoff * (0.35f + 0.65f * std::exp(-t / 0.04f)), 0.8f);
        float thud = dark.process(n).lp * std::exp(-t / 0.035f) * attackRamp(t, 0.0005f);
        float crack = snap.process(n).bp * std::exp(-t / 0.004f);
        b.s[i] = std::tanh(1.6f * (0.9f * body + v.noiseGain * thud + 0.6f * crack));
    }
    return finish(b, 0.85f);
}

// Weapon on weapon: a ring of inharmonic partials with slow beating, on a bright scrape.
std::vector<int16_t> clash(float baseHz, uint32_t seed) {
    const float ratios[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.37f, 4.17f, 5.43f};
    const float gains[] = {1.0f, 0.75f, 0.55f, 0.45f, 0.32f, 0.22f, 0.15f};
    const float decays[] = {0.38f, 0.28f, 0.2f, 0.15f, 0.11f, 0.08f, 0.05f};
    Buffer b(0.9f);
    Noise noise(seed);
    Svf bright, scrape;
    bright.set(6000, 0.7f);
    scrape.set(baseHz * 2.2f, 3.0f);
    float phases[7][2];
    float detune[7];
    for (int p = 0; p < 7; ++p) {
        phases[p][0] = noise.uniform();
        phases[p][1] = noise.uniform();
        detune[p] = 1.0f + 0.002f + 0.003f * noise.uniform();
    }
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float ring = 0;
        for (int p = 0; p < 7; ++p) {
            float hz = baseHz * ratios[p];
            phases[p][0] += hz / kRate;
            phases[p][1] += hz * detune[p] / kRate;
            float e = gains[p] * std::exp(-t / decays[p]);
            ring += e * (std::sin(kTwoPi * phases[p][0]) + 0.6f * std::sin(kTwoPi * phases[p][1]));
        }
        float n = noise.next();
        float tick = bright.process(n).hp * std::exp(-t / 0.006f);
        float grind = scrape.process(n).bp * std::exp(-t / 0.05f);
        b.s[i] = attackRamp(t, 0.0008f) * (0.35f * ring + 1.2f * tick + 0.8f * grind);
    }
    return finish(b, 0.8f, 0.0008f, 0.03f);
}

// Air moved by a swing: band-passed noise whose centre rises and falls with the loudness.
std::vector<int16_t> whoosh(float length, float lowHz, float highHz, float peakAt, uint32_t seed, float bodyHz) {
    Buffer b(length);
    Noise noise(seed);
    Svf band, rumble;
    rumble.set(300, 0.7f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float u = Buffer::time(i) / length;
        float shaped = u < peakAt ? 0.5f * u / peakAt : 0.5f + 0.5f * (u - peakAt) / (1 - peakAt);
        float swell = std::sin(kPi * shaped);
        band.set(lowHz + (highHz - lowHz) * swell, 1.3f);
        float n = noise.next();
        float air = band.process(n).bp + 0.5f * rumble.process(n).lp;
        float v = air * swell * swell;
        if (bodyHz > 0) {
            phase += bodyHz * (1 + 1.5f * u) / kRate;
            v += 0.35f * std::sin(kTwoPi * phase) * swell * std::exp(-u * 3);
        }
        b.s[i] = v;
    }
    return finish(b, 0.7f, 0.002f, 0.02f);
}

// A springy rising sweep for the power jump.
std::vector<int16_t> powerJump() {
    Buffer b(0.45f);
    Osc lead, sub;
    Svf lp;
    lp.set(3200, 0.9f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 180.0f * std::pow(880.0f / 180.0f, std::min(t / 0.32f, 1.0f));
        hz *= 1 + 0.03f * std::sin(kTwoPi * 14 * t);
        float env = attackRamp(t, 0.004f) * std::exp(-t / 0.18f);
        float v = lp.process(lead.next(Wave::Pulse25, hz)).lp + 0.5f * sub.next(Wave::Sine, hz * 0.5f);
        b.s[i] = v * env;
    }
    return finish(b, 0.7f);
}

// The shield going up: a low detuned chord behind a closing filter, with a metal ping.
std::vector<int16_t> powerBlock() {
    Buffer b(0.7f);
    Osc saws[6] = {Osc(0.0f), Osc(0.3f), Osc(0.55f), Osc(0.1f), Osc(0.8f), Osc(0.45f)};
    const float hz[6] = {110.0f, 110.7f, 164.8f, 165.6f, 220.0f, 219.2f};
    Osc ping;
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        lp.set(500 + 3000 * std::exp(-t / 0.09f), 1.4f);
        float chord = 0;
        for (int k = 0; k < 6; ++k) chord += saws[k].next(Wave::Saw, hz[k]);
        float env = attackRamp(t, 0.006f) * std::exp(-t / 0.22f);
        float metal = ping.next(Wave::Sine, 1850) * std::exp(-t / 0.12f);
        b.s[i] = 0.22f * lp.process(chord).lp * env + 0.35f * metal * attackRamp(t, 0.001f);
    }
    return finish(b, 0.7f);
}

// Electric crackle: sparse random snaps through a high-pass, over a buzzing whine.
std::vector<int16_t> spark() {
    Buffer b(0.38f);
    Noise noise(77);
    Svf hp, buzz;
    hp.set(2800, 0.8f);
    buzz.set(4200, 6.0f);
    Osc whine;
    float snapLevel = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float density = 0.004f * std::exp(-t / 0.12f) + 0.0004f;
        if (noise.uniform() < density) snapLevel = 0.6f + 0.4f * noise.uniform();
        snapLevel *= 0.93f;
        float n = noise.next();
        float crackle = hp.process(n * snapLevel).hp;
        float hum = buzz.process(whine.next(Wave::Saw, 120 + 40 * noise.next())).bp * std::exp(-t / 0.1f);
        b.s[i] = attackRamp(t, 0.001f) * (crackle + 0.5f * hum);
    }
    return finish(b, 0.7f);
}

// A boom: noise behind a closing low-pass, a sub thump, and crackle in the tail.
std::vector<int16_t> explosion() {
    Buffer b(1.7f);
    Noise noise(4242);
    Svf lp, tail;
    tail.set(1800, 0.7f);
    float phase = 0;
    float crack = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        lp.set(150 + 6000 * std::exp(-t / 0.12f), 0.9f);
        float n = noise.next();
        float roar = lp.process(n).lp * std::exp(-t / 0.45f);
        float hz = 35 + 45 * std::exp(-t / 0.08f);
        phase += hz / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.3f);
        if (t > 0.05f && noise.uniform() < 0.0015f * std::exp(-t / 0.6f)) crack = 0.8f;
        crack *= 0.9f;
        float debris = tail.process(n * crack).bp;
        b.s[i] = std::tanh(2.2f * attackRamp(t, 0.002f) * (1.1f * roar + 0.9f * thump + 0.6f * debris));
    }
    return finish(b, 0.85f, 0.002f, 0.05f);
}

// A shot: a crack of bright noise, a thump whose pitch drops, and a tail of dark noise (the
// room's answer); a long tail reads as a rifle, a low thump as a launcher.
struct ShotVoice {
    float length;
    float crackDecay;
    float thumpFromHz, thumpToHz, thumpDecay, thumpGain;
    float tailCutoff, tailDecay, tailGain;
    uint32_t seed;
};

void renderShot(Buffer& b, const ShotVoice& v, float start = 0, float gain = 1) {
    Noise noise(v.seed);
    Svf crackFilter, tailFilter;
    crackFilter.set(4500, 0.9f);
    float phase = 0;
    const size_t first = size_t(start * kRate);
    for (size_t j = 0; first + j < b.size(); ++j) {
        float t = Buffer::time(j);
        float n = noise.next();
        float crack = crackFilter.process(n).hp * std::exp(-t / v.crackDecay);
        float hz = v.thumpToHz + (v.thumpFromHz - v.thumpToHz) * std::exp(-t / 0.02f);
        phase += hz / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / v.thumpDecay);
        tailFilter.set(v.tailCutoff * (0.3f + 0.7f * std::exp(-t / 0.06f)), 0.8f);
        float tail = tailFilter.process(n).lp * std::exp(-t / v.tailDecay);
        b.s[first + j] += gain * attackRamp(t, 0.0004f) * std::tanh(1.8f * (crack + v.thumpGain * thump + v.tailGain * tail));
    }
}

std::vector<int16_t> shot(const ShotVoice& v) {
    Buffer b(v.length);
    renderShot(b, v);
    return finish(b, 0.8f);
}

// The pistol's spread: a fat blast, then the slide racked back and forth.
std::vector<int16_t> gunSpread() {
    Buffer b(0.42f);
    renderShot(b, {0.42f, 0.012f, 140, 45, 0.08f, 1.2f, 3800, 0.09f, 1.4f, 61});
    Noise noise(62);
    Svf click;
    click.set(3000, 4.0f);
    for (float at : {0.26f, 0.33f}) {
        const size_t first = size_t(at * kRate);
        for (size_t j = 0; j < size_t(0.03f * kRate) && first + j < b.size(); ++j)
            b.s[first + j] += 0.5f * click.process(noise.next()).bp * std::exp(-Buffer::time(j) / 0.006f);
    }
    return finish(b, 0.8f);
}

// The sniper's heavy bullet: a deep crack and, over it, the whine of the bullet leaving.
std::vector<int16_t> sniperBig() {
    Buffer b(0.55f);
    renderShot(b, {0.55f, 0.006f, 110, 32, 0.12f, 1.3f, 2600, 0.14f, 1.0f, 63});
    Osc whine;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 1500 + 1700 * std::min(t / 0.3f, 1.0f);
        b.s[i] += 0.22f * whine.next(Wave::Triangle, hz) * attackRamp(t, 0.02f) * std::exp(-t / 0.12f);
    }
    return finish(b, 0.8f);
}

// The rocket leaving the tube: an ignition thump, then a roar that rises and fades away.
std::vector<int16_t> rocketLaunch() {
    Buffer b(0.6f);
    renderShot(b, {0.6f, 0.01f, 120, 40, 0.1f, 1.0f, 900, 0.08f, 1.0f, 64}, 0, 0.8f);
    Noise noise(65);
    Svf roar, hiss;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.6f;
        roar.set(500 + 1800 * u, 1.1f);
        hiss.set(5000, 0.7f);
        float n = noise.next();
        float swell = std::sin(kPi * std::pow(u, 0.7f));
        b.s[i] += attackRamp(t, 0.04f) * swell * (0.9f * roar.process(n).bp + 0.25f * hiss.process(n).hp);
    }
    return finish(b, 0.8f);
}

// A star leaving the hand: a short swish with a bright metal ring on it.
std::vector<int16_t> shurikenThrow() {
    Buffer b(0.26f);
    Noise noise(66);
    Svf band;
    Osc ring1, ring2;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.26f;
        float swell = std::sin(kPi * std::sqrt(u));
        band.set(1200 + 3500 * swell, 1.6f);
        float swish = band.process(noise.next()).bp * swell * swell;
        float ring = (ring1.next(Wave::Sine, 2350) + 0.6f * ring2.next(Wave::Sine, 3530)) * std::exp(-t / 0.05f);
        b.s[i] = 0.8f * swish + 0.35f * ring * attackRamp(t, 0.001f);
    }
    return finish(b, 0.7f);
}

// The fire dash: a low rumble and a rush of flame that swells, with crackles in it.
std::vector<int16_t> fireDash() {
    Buffer b(0.5f);
    Noise noise(67);
    Svf flame, body;
    body.set(220, 0.8f);
    float crack = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.5f;
        float swell = std::sin(kPi * std::min(1.0f, 0.2f + 0.8f * u));
        flame.set(700 + 2600 * swell, 0.9f);
        float n = noise.next();
        if (noise.uniform() < 0.002f) crack = 0.9f;
        crack *= 0.92f;
        float rush = flame.process(n).bp * swell;
        float rumble = body.process(n).lp * 2.5f * swell;
        b.s[i] = attackRamp(t, 0.02f) * std::tanh(1.5f * (rush + rumble + crack * n));
    }
    return finish(b, 0.75f);
}

// ---- menu sounds ----

std::vector<int16_t> click() {
    Buffer b(0.04f);
    Noise noise(5);
    Svf band;
    band.set(5000, 1.5f);
    Osc osc;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        b.s[i] = osc.next(Wave::Sine, 1800) * std::exp(-t / 0.006f) + 0.7f * band.process(noise.next()).bp * std::exp(-t / 0.002f);
    }
    return finish(b, 0.6f, 0.0015f, 0.01f);
}

std::vector<int16_t> sequence(float length, std::initializer_list<Tone> tones, float peak) {
    Buffer b(length);
    for (const Tone& t : tones) render(b, t);
    return finish(b, peak);
}

Tone blip(float start, float length, float note, Wave wave, float gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = midiToHz(note);
    t.wave = wave;
    t.gain = gain;
    t.attack = 0.003f;
    t.decay = 0.06f;
    t.sustain = 0.35f;
    t.release = 0.03f;
    t.cutoff = 4000;
    return t;
}

std::vector<int16_t> buttonPress() {
    return sequence(0.17f, {blip(0, 0.045f, 76, Wave::Triangle), blip(0, 0.045f, 76, Wave::Square, 0.15f),
                            blip(0.05f, 0.07f, 83, Wave::Triangle), blip(0.05f, 0.07f, 83, Wave::Square, 0.15f)},
                    0.6f);
}

std::vector<int16_t> wrong() {
    Tone a = blip(0, 0.13f, 63, Wave::Square), b = blip(0.16f, 0.24f, 58, Wave::Square);
    Tone a2 = a, b2 = b;
    a2.hz *= 1.006f;
    b2.hz *= 1.006f;
    for (Tone* t : {&a, &b, &a2, &b2}) {
        t->cutoff = 1800;
        t->sustain = 0.7f;
        t->gain = 0.6f;
    }
    return sequence(0.48f, {a, a2, b, b2}, 0.6f);
}

std::vector<int16_t> success() {
    auto note = [](float start, float midi) {
        Tone t = blip(start, 0.09f, midi, Wave::Triangle);
        t.release = 0.18f;
        return t;
    };
    auto shine = [](float start, float midi) { return blip(start, 0.09f, midi, Wave::Pulse25, 0.18f); };
    return sequence(0.62f, {note(0, 72), shine(0, 72), note(0.07f, 76), shine(0.07f, 76), note(0.14f, 79),
                            shine(0.14f, 79), note(0.21f, 84), shine(0.21f, 84)},
                    0.65f);
}

// ---- jingles ----

Tone jingleNote(float start, float length, float midi, float gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = midiToHz(midi);
    t.gain = gain;
    t.wave = Wave::Pulse25;
    t.attack = 0.004f;
    t.decay = 0.12f;
    t.sustain = 0.55f;
    t.release = 0.06f;
    t.cutoff = 5000;
    return t;
}

// A rising fanfare that lands on a held chord.
std::vector<int16_t> youWin() {
    Buffer b(1.55f);
    const float step = 0.1f;
    const float melody[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) render(b, jingleNote(step * float(i), step * 0.85f, melody[i]));
    Tone top = jingleNote(step * 4, 0.75f, 84);
    top.vibratoDepth = 0.006f;
    top.release = 0.25f;
    render(b, top);
    for (float midi : {60.0f, 64.0f, 67.0f}) {
        Tone pad = jingleNote(step * 4, 0.75f, midi, 0.35f);
        pad.wave = Wave::Triangle;
        pad.release = 0.25f;
        render(b, pad);
    }
    Tone bass = jingleNote(step * 4, 0.7f, 48, 0.6f);
    bass.wave = Wave::Triangle;
    bass.release = 0.25f;
    render(b, bass);
    return finish(b, 0.7f);
}

// Four falling notes, the last one held and sagging: the loser's sigh.
std::vector<int16_t> youLose() {
    Buffer b(1.7f);
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        Tone t = jingleNote(0.27f * float(i), 0.22f, notes[i]);
        t.wave = Wave::Saw;
        t.cutoff = 1400;
        t.slideSemitones = -0.3f;
        render(b, t);
    }
    Tone last = jingleNote(0.81f, 0.6f, 64);
    last.wave = Wave::Saw;
    last.cutoff = 1200;
    last.vibratoDepth = 0.012f;
    last.vibratoRate = 4.5f;
    last.vibratoDelay = 0.1f;
    last.slideSemitones = -1.0f;
    last.release = 0.25f;
    render(b, last);
    return finish(b, 0.7f);
}

// ---- music ----

// The parts of a drum hit that are the same at every hit of the loop (pitch sweep, decays,
// attack), worked out once per music clip: a hit then costs a few multiplications a sample.
// Each hit multiplies them in the order the single-hit formula does, so the samples are the
// same as working every hit out in full.
struct DrumShapes {
    std::vector<float> kickTone, kickDecay, ramp1ms;      // 0.3 s
    std::vector<float> snareNoiseDecay, snareTone;        // 0.3 s
    std::vector<float> hatDecay, hatRamp;                 // 0.08 s
    DrumShapes() {
        const size_t n = size_t(0.3f * kRate), nh = size_t(0.08f * kRate);
        float kickPhase = 0, snarePhase = 0;
        for (size_t j = 0; j < n; ++j) {
            float t = Buffer::time(j);
            kickPhase += (45 + 110 * std::exp(-t / 0.03f)) / kRate;
            kickTone.push_back(std::sin(kTwoPi * kickPhase));
            kickDecay.push_back(std::exp(-t / 0.09f));
            ramp1ms.push_back(attackRamp(t, 0.001f));
            snarePhase += 190 / kRate;
            snareNoiseDecay.push_back(std::exp(-t / 0.07f));
            snareTone.push_back(0.5f * std::sin(kTwoPi * snarePhase) * std::exp(-t / 0.04f));
        }
        for (size_t j = 0; j < nh; ++j) {
            float t = Buffer::time(j);
            hatDecay.push_back(std::exp(-t / 0.015f));
            hatRamp.push_back(attackRamp(t, 0.0005f));
        }
    }
};

void kick(Buffer& b, float start, float gain, const DrumShapes& d) {
    size_t first = size_t(start * kRate);
    for (size_t j = 0; j < d.kickTone.size() && first + j < b.size(); ++j)
        b.s[first + j] += gain * d.kickTone[j] * d.kickDecay[j] * d.ramp1ms[j];
}

void snare(Buffer& b, float start, float gain, Noise& noise, const DrumShapes& d) {
    size_t first = size_t(start * kRate);
    Svf band;
    band.set(1900, 0.9f);
    for (size_t j = 0; j < d.snareTone.size() && first + j < b.size(); ++j) {
        float v = band.process(noise.next()).bp * d.snareNoiseDecay[j] + d.snareTone[j];
        b.s[first + j] += gain * v * d.ramp1ms[j];
    }
}

void hat(Buffer& b, float start, float gain, Noise& noise, const DrumShapes& d) {
    size_t first = size_t(start * kRate);
    Svf hp;
    hp.set(7000, 0.8f);
    for (size_t j = 0; j < d.hatDecay.size() && first + j < b.size(); ++j)
        b.s[first + j] += gain * hp.process(noise.next()).hp * d.hatDecay[j] * d.hatRamp[j];
}

// Eight bars in A minor at 128 beats a minute (15 s): bass, lead, arpeggio and drums. Every
// note ends inside the loop, so it repeats without a seam.
std::vector<int16_t> music() {
    const float bpm = 128;
    const float step = 60.0f / bpm / 4;   // a sixteenth
    const int bars = 8;
    Buffer b(step * 16 * bars);
    Noise noise(2024);
    const DrumShapes drums;

    const float roots[bars] = {45, 41, 48, 43, 45, 41, 43, 40};   // Am F C G Am F G E
    const float chords[bars][4] = {{57, 60, 64, 69}, {57, 60, 65, 69}, {55, 60, 64, 67}, {55, 59, 62, 67},
                                   {57, 60, 64, 69}, {57, 60, 65, 69}, {55, 59, 62, 67}, {56, 59, 64, 68}};
    const float bassOffsets[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    struct Note {
        int step, length;
        float midi;
    };
    const std::vector<Note> lead[bars] = {
        {{0, 2, 69}, {2, 2, 72}, {4, 4, 76}, {8, 2, 74}, {10, 2, 72}, {12, 4, 69}},
        {{0, 2, 72}, {2, 2, 69}, {4, 4, 72}, {8, 2, 74}, {10, 2, 72}, {12, 3, 69}, {15, 1, 67}},
        {{0, 2, 67}, {2, 2, 72}, {4, 4, 76}, {8, 4, 79}, {12, 2, 76}, {14, 2, 74}},
        {{0, 6, 74}, {6, 2, 71}, {8, 4, 67}, {12, 2, 74}, {14, 2, 76}},
        {{0, 4, 81}, {4, 2, 79}, {6, 2, 76}, {8, 2, 81}, {10, 2, 79}, {12, 4, 76}},
        {{0, 4, 77}, {4, 2, 76}, {6, 2, 72}, {8, 2, 77}, {10, 2, 76}, {12, 4, 72}},
        {{0, 2, 74}, {2, 2, 76}, {4, 4, 79}, {8, 2, 83}, {10, 2, 81}, {12, 4, 79}},
        {{0, 6, 80}, {6, 2, 76}, {8, 4, 71}, {12, 2, 68}},
    };

    for (int bar = 0; bar < bars; ++bar) {
        const float barStart = float(bar * 16) * step;
        for (int e = 0; e < 8; ++e) {
            Tone bass;
            bass.start = barStart + float(e * 2) * step;
            bass.length = step * 1.5f;
            bass.hz = midiToHz(roots[bar] + bassOffsets[e]);
            bass.wave = Wave::Square;
            bass.gain = 0.3f;
            bass.attack = 0.004f;
            bass.decay = 0.12f;
            bass.sustain = 0.6f;
            bass.release = 0.03f;
            bass.cutoff = 900;
            render(b, bass);
        }
        for (int s = 0; s < 16; ++s) {
            static const int order[4] = {0, 1, 2, 3};
            Tone arp;
            arp.start = barStart + float(s) * step;
            arp.length = step * 0.5f;
            arp.hz = midiToHz(chords[bar][order[s % 4]] + (s >= 8 ? 12 : 0));
            arp.wave = Wave::Triangle;
            arp.gain = 0.07f;
            arp.attack = 0.002f;
            arp.decay = 0.05f;
            arp.sustain = 0.2f;
            arp.release = 0.03f;
            render(b, arp);
        }
        for (const Note& n : lead[bar]) {
            Tone t;
            t.start = barStart + float(n.step) * step;
            t.length = float(n.length) * step * 0.88f;
            t.hz = midiToHz(n.midi);
            t.wave = Wave::Pulse25;
            t.gain = 0.2f;
            t.attack = 0.006f;
            t.decay = 0.2f;
            t.sustain = 0.6f;
            t.release = 0.05f;
            t.vibratoDepth = n.length >= 4 ? 0.005f : 0;
            t.vibratoDelay = 0.15f;
            t.cutoff = 4500;
            render(b, t);
        }
        for (int s = 0; s < 16; s += 2) {
            bool beat = s % 4 == 0;
            if (s == 0 || s == 8 || (s == 10 && bar % 2 == 1)) kick(b, barStart + float(s) * step, 0.6f, drums);
            if (s == 4 || s == 12) snare(b, barStart + float(s) * step, 0.28f, noise, drums);
            hat(b, barStart + float(s) * step, beat ? 0.035f : 0.065f, noise, drums);
        }
    }
    return finish(b, 0.6f, 0.001f, 0.01f);
}

// ---- weapons without a catalogue row ----

// The whip: a short rising swish, then the crack itself (a very short, very bright burst with a
// dry snap under it) and a quick slap-back off the arena.
std::vector<int16_t> whipCrack() {
    Buffer b(0.34f);
    Noise noise(91);
    Svf swish, crack, snap;
    crack.set(5200, 0.9f);
    snap.set(1900, 2.5f);
    constexpr float kCrackAt = 0.085f, kEcho = 0.06f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float n = noise.next();
        float rise = std::min(t / kCrackAt, 1.0f);
        swish.set(600 + 3400 * rise, 1.2f);
        float air = t < kCrackAt ? swish.process(n).bp * rise * rise * 0.5f : 0.0f;
        float v = air;
        for (float at : {kCrackAt, kCrackAt + kEcho}) {
            if (t < at) continue;
            float u = t - at;
            float level = at == kCrackAt ? 1.0f : 0.25f;
            v += level * (1.6f * crack.process(n).hp * std::exp(-u / 0.0035f) + snap.process(n).bp * std::exp(-u / 0.012f));
        }
        b.s[i] = std::tanh(1.4f * v);
    }
    return finish(b, 0.85f, 0.002f, 0.02f);
}

// The two-player sword's dash: the rush of air of a dash under the ring of a long blade, two
// clean partials that beat slowly as they fade.
std::vector<int16_t> twoPlayerDash() {
    const std::vector<int16_t> air = whoosh(0.5f, 450, 2600, 0.22f, 34, 0);
    Buffer b(0.5f);
    float p1 = 0, p2 = 0, p3 = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        p1 += 1320.0f / kRate;
        p2 += 1324.0f / kRate;
        p3 += 1985.0f / kRate;
        float ring = (std::sin(kTwoPi * p1) + 0.8f * std::sin(kTwoPi * p2)) * std::exp(-t / 0.22f) +
                     0.5f * std::sin(kTwoPi * p3) * std::exp(-t / 0.12f);
        float whooshed = i < air.size() ? float(air[i]) / 32767.0f : 0.0f;
        b.s[i] = whooshed + 0.22f * ring * attackRamp(t, 0.003f);
    }
    return finish(b, 0.75f);
}

// ---- melee powers ----

// A blade catching fire: a swelling roar of noise behind an opening filter, crackling embers and
// a bright ringing "shing" that rises as the flame takes.
std::vector<int16_t> blaze() {
    Buffer b(0.75f);
    Noise noise(141);
    Svf roar, crackle;
    crackle.set(3800, 1.2f);
    Osc ring, ring2;
    float snap = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float swell = std::min(1.0f, t / 0.12f) * std::exp(-std::max(0.0f, t - 0.12f) / 0.28f);
        roar.set(400 + 2600 * std::min(1.0f, t / 0.15f) * std::exp(-t / 0.5f), 0.9f);
        float n = noise.next();
        float fire = roar.process(n).lp * swell;
        if (noise.uniform() < 0.0025f * swell + 0.0002f) snap = 0.7f + 0.3f * noise.uniform();
        snap *= 0.9f;
        float embers = crackle.process(n * snap).bp;
        float hz = 1400 * std::exp2(std::min(t / 0.2f, 1.0f) * 0.5f);
        float shing = (ring.next(Wave::Sine, hz) + 0.5f * ring2.next(Wave::Sine, hz * 2.76f)) * std::exp(-t / 0.18f);
        b.s[i] = std::tanh(1.5f * (1.1f * fire + 0.9f * embers + 0.25f * shing * attackRamp(t, 0.004f)));
    }
    return finish(b, 0.75f, 0.002f, 0.04f);
}

// The scythe's wave: a low hollow moan that bends down with a slow tremble, inside a falling
// swish of air.
std::vector<int16_t> reap() {
    Buffer b(0.9f);
    Noise noise(171);
    Svf air, body;
    Osc moan, moan2;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.9f;
        air.set(2600 * std::exp(-t / 0.25f) + 300, 1.6f);
        float swish = air.process(noise.next()).bp * std::sin(kPi * std::min(1.0f, t / 0.5f)) * std::exp(-t / 0.3f);
        float hz = 220 * std::exp2(-u * 1.2f) * (1 + 0.02f * std::sin(kTwoPi * 6 * t));
        body.set(900, 0.8f);
        float voice = body.process(moan.next(Wave::Triangle, hz) + 0.6f * moan2.next(Wave::Saw, hz * 1.5f)).lp;
        float env = attackRamp(t, 0.06f) * std::exp(-t / 0.35f);
        b.s[i] = 0.9f * swish + 0.7f * voice * env;
    }
    return finish(b, 0.7f, 0.002f, 0.05f);
}

// The axe landing: a deep falling thump, the crunch of rock and a rumble that rolls away.
std::vector<int16_t> slam() {
    Buffer b(1.1f);
    Noise noise(191);
    Svf crunch, rumble;
    crunch.set(1600, 0.7f);
    float phase = 0;
    float grit = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 40 + 90 * std::exp(-t / 0.05f);
        phase += hz / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.22f);
        float n = noise.next();
        if (noise.uniform() < 0.004f * std::exp(-t / 0.15f)) grit = 0.8f + 0.2f * noise.uniform();
        grit *= 0.94f;
        float rocks = crunch.process(n * (0.4f * std::exp(-t / 0.05f) + grit)).bp;
        rumble.set(120 + 400 * std::exp(-t / 0.2f), 0.8f);
        float roll = rumble.process(n).lp * std::exp(-t / 0.45f);
        b.s[i] = std::tanh(2.0f * attackRamp(t, 0.0015f) * (1.2f * thump + 0.9f * rocks + 1.4f * roll));
    }
    return finish(b, 0.85f, 0.0015f, 0.05f);
}

// The saw's blade shooting out: a motor that revs up, a buzzing saw tone gated by the teeth,
// and a bright metallic whine on top.
std::vector<int16_t> sawRev() {
    Buffer b(0.8f);
    Noise noise(181);
    Svf lp, whine;
    whine.set(5200, 5.0f);
    Osc motor;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float rev = std::min(1.0f, t / 0.25f);
        float hz = 70 + 110 * rev * rev;
        float gate = 0.6f + 0.4f * std::sin(kTwoPi * 28 * t * (1 + rev));   // the teeth biting
        lp.set(900 + 2500 * rev, 1.4f);
        float buzz = lp.process(motor.next(Wave::Saw, hz)).lp * gate;
        float metal = whine.process(noise.next()).bp * rev;
        float env = attackRamp(t, 0.01f) * (t < 0.55f ? 1.0f : std::exp(-(t - 0.55f) / 0.08f));
        b.s[i] = std::tanh(1.8f * env * (buzz + 0.6f * metal));
    }
    return finish(b, 0.7f, 0.002f, 0.03f);
}

// A spear let go: a sharp rising swish of air and the twang of the shaft.
std::vector<int16_t> spearThrow() {
    Buffer b(0.5f);
    Noise noise(201);
    Svf air;
    Osc twang;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        air.set(600 + 3800 * std::min(1.0f, t / 0.12f), 1.8f);
        float rush = air.process(noise.next()).bp * attackRamp(t, 0.03f) * std::exp(-t / 0.12f);
        float hz = 160 * (1 + 0.08f * std::exp(-t / 0.05f) * std::sin(kTwoPi * 30 * t));
        float shaft = twang.next(Wave::Triangle, hz) * std::exp(-t / 0.09f) * attackRamp(t, 0.002f);
        b.s[i] = 1.3f * rush + 0.6f * shaft;
    }
    return finish(b, 0.7f, 0.0015f, 0.03f);
}

// A scoop flung out of its cone: a wet pop and a springy blip that bounces up.
std::vector<int16_t> scoop() {
    Buffer b(0.42f);
    Noise noise(211);
    Svf wet;
    wet.set(900, 3.0f);
    Osc pop, blip;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float popHz = 300 + 900 * std::exp(-t / 0.015f);
        float plop = pop.next(Wave::Sine, popHz) * std::exp(-t / 0.04f);
        float squish = wet.process(noise.next()).bp * std::exp(-t / 0.03f);
        float up = t > 0.06f ? t - 0.06f : 0;
        float hz = 500 * std::exp2(std::min(up / 0.12f, 1.0f) * 1.5f) * (1 + 0.04f * std::sin(kTwoPi * 18 * up));
        float spring = blip.next(Wave::Square, hz) * (t > 0.06f ? std::exp(-up / 0.1f) * attackRamp(up, 0.004f) : 0);
        b.s[i] = plop + 0.7f * squish + 0.22f * spring;
    }
    return finish(b, 0.7f, 0.001f, 0.03f);
}

// ---- powers of the hammer, the yoyo, the boots and the lance ----

// The hammer's swing: a deep, slow rush of air under a struck-anvil ring.
std::vector<int16_t> hammerSwing() {
    Buffer b(0.42f);
    Noise noise(141);
    Svf band, rumble;
    rumble.set(160, 0.8f);
    const float ring[] = {520.0f, 1348.0f, 2210.0f};
    float phases[3] = {0, 0.3f, 0.6f};
    float sub = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.42f;
        float swell = std::sin(kPi * std::min(u * 1.3f, 1.0f));
        band.set(220 + 900 * swell, 1.1f);
        float n = noise.next();
        float air = (band.process(n).bp + 0.8f * rumble.process(n).lp) * swell * swell;
        float metal = 0;
        for (int k = 0; k < 3; ++k) {
            phases[k] += ring[k] / kRate;
            metal += std::sin(kTwoPi * phases[k]) * std::exp(-t / (0.16f - 0.04f * float(k))) / float(k + 1);
        }
        sub += (55 + 40 * std::exp(-t / 0.05f)) / kRate;
        float thud = std::sin(kTwoPi * sub) * std::exp(-t / 0.12f);
        b.s[i] = attackRamp(t, 0.001f) * (0.9f * air + 0.35f * metal + 0.7f * thud);
    }
    return finish(b, 0.8f, 0.001f, 0.03f);
}

// The yoyo going off: a whirring zip that rises into a bright pop with a short boom.
std::vector<int16_t> yoyoBlast() {
    Buffer b(0.4f);
    Noise noise(606);
    Svf lp, band;
    Osc whirr;
    float sub = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float zipEnv = t < 0.07f ? t / 0.07f : std::exp(-(t - 0.07f) / 0.015f);
        float zip = whirr.next(Wave::Saw, 300 + 2600 * std::min(t / 0.07f, 1.0f)) *
                    (0.6f + 0.4f * std::sin(kTwoPi * 38 * t)) * zipEnv;
        float p = t - 0.07f;
        float pop = 0;
        if (p > 0) {
            lp.set(300 + 7000 * std::exp(-p / 0.05f), 0.8f);
            band.set(2400, 2.0f);
            float n = noise.next();
            sub += (50 + 90 * std::exp(-p / 0.04f)) / kRate;
            pop = lp.process(n).lp * std::exp(-p / 0.11f) + 0.6f * band.process(n).bp * std::exp(-p / 0.02f) +
                  0.9f * std::sin(kTwoPi * sub) * std::exp(-p / 0.1f);
        }
        b.s[i] = std::tanh(1.8f * (0.3f * zip + pop));
    }
    return finish(b, 0.8f, 0.002f, 0.04f);
}

// A kick: a springy upward sweep on a leathery thump.
std::vector<int16_t> footKick(float baseHz, uint32_t seed) {
    Buffer b(0.28f);
    Noise noise(seed);
    Svf dark;
    dark.set(900, 0.8f);
    Osc sweep;
    float thumpPhase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        thumpPhase += (baseHz * 0.5f + baseHz * std::exp(-t / 0.03f)) / kRate;
        float thump = std::sin(kTwoPi * thumpPhase) * std::exp(-t / 0.07f);
        float slap = dark.process(noise.next()).lp * std::exp(-t / 0.025f);
        float hz = baseHz * 2 * std::pow(6.0f, std::min(t / 0.18f, 1.0f));
        float rise = sweep.next(Wave::Triangle, hz) * attackRamp(t, 0.01f) * std::exp(-t / 0.09f);
        b.s[i] = std::tanh(1.5f * (0.9f * thump + 0.7f * slap + 0.35f * rise));
    }
    return finish(b, 0.75f);
}

// The lance's forward stroke: a short hiss of air and the ring of a spearhead.
std::vector<int16_t> lanceThrust() {
    Buffer b(0.2f);
    Noise noise(2020);
    Svf band;
    Osc tip, tip2;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.2f;
        band.set(1200 + 4200 * std::exp(-u * 4), 1.6f);
        float hiss = band.process(noise.next()).bp * std::exp(-t / 0.06f) * attackRamp(t, 0.004f);
        float ring = (tip.next(Wave::Sine, 2650) + 0.5f * tip2.next(Wave::Sine, 3980)) * std::exp(-t / 0.07f);
        b.s[i] = 0.9f * hiss + 0.25f * ring * attackRamp(t, 0.002f);
    }
    return finish(b, 0.7f);
}

// ---- the bow, the bombs and the shield ----

// The bow drawn and loosed: a wooden creak that tightens for 0.3 s (the draw), then the
// string's twang, a plucked low note with a fast bright snap.
std::vector<int16_t> bowDraw() {
    Buffer b(0.62f);
    Noise noise(701);
    Svf creak, snap;
    snap.set(2600, 1.2f);
    Osc pluck, sub;
    const float loose = 0.3f;
    float grain = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float v = 0;
        if (t < loose) {
            // Creak: sparse clicks through a resonant band that rises with the tension.
            if (noise.uniform() < 0.012f + 0.03f * t / loose) grain = 1;
            grain *= 0.97f;
            creak.set(380 + 900 * t / loose, 7.0f);
            v = 0.6f * creak.process(noise.next() * grain).bp * attackRamp(t, 0.02f);
        } else {
            float u = t - loose;
            float hz = 196 * (1 + 0.25f * std::exp(-u / 0.015f));
            float ring = pluck.next(Wave::Triangle, hz) * std::exp(-u / 0.09f) + 0.5f * sub.next(Wave::Sine, hz * 0.5f) * std::exp(-u / 0.14f);
            float crack = snap.process(noise.next()).bp * std::exp(-u / 0.008f);
            v = attackRamp(u, 0.0008f) * (0.9f * ring + 1.1f * crack);
        }
        b.s[i] = v;
    }
    return finish(b, 0.75f);
}

// The ghost's dash: air rushing past with a hollow, falling shimmer over it.
std::vector<int16_t> bowDash() {
    Buffer b(0.34f);
    Noise noise(702);
    Svf band;
    Osc a, c;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.34f;
        float swell = std::sin(kPi * u) * std::exp(-u);
        band.set(2400 - 1700 * u, 2.2f);
        float air = band.process(noise.next()).bp;
        float hz = 880 * std::exp2(-1.2f * u);
        float shimmer = a.next(Wave::Sine, hz) * (0.6f + 0.4f * std::sin(kTwoPi * 23 * t)) + 0.5f * c.next(Wave::Sine, hz * 1.5f);
        b.s[i] = swell * (air + 0.25f * shimmer) * attackRamp(t, 0.01f);
    }
    return finish(b, 0.7f, 0.003f, 0.03f);
}

// A bomb lobbed: the fuse catching (a fizz that fades) over the air of the throw.
std::vector<int16_t> bombThrow() {
    Buffer b(0.42f);
    Noise noise(703);
    Svf hiss, air;
    hiss.set(6500, 0.9f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.42f;
        float fizz = hiss.process(noise.next()).hp * (0.55f + 0.45f * std::sin(kTwoPi * 31 * t)) * std::exp(-t / 0.25f);
        air.set(400 + 1200 * std::sin(kPi * u), 1.4f);
        float swing = air.process(noise.next()).bp * std::sin(kPi * u);
        b.s[i] = attackRamp(t, 0.004f) * (0.55f * fizz + swing);
    }
    return finish(b, 0.7f);
}

// A bomb going off: a sharp crack, a punchy low thump and a short rumble (shorter and drier
// than the arena's big blast).
std::vector<int16_t> bombBlast() {
    Buffer b(1.05f);
    Noise noise(704);
    Svf lp, crackBand;
    crackBand.set(3000, 0.8f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float n = noise.next();
        lp.set(120 + 4200 * std::exp(-t / 0.07f), 0.8f);
        float roar = lp.process(n).lp * std::exp(-t / 0.28f);
        float crack = crackBand.process(n).bp * std::exp(-t / 0.012f);
        float hz = 48 + 90 * std::exp(-t / 0.05f);
        phase += hz / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.16f);
        b.s[i] = std::tanh(2.0f * attackRamp(t, 0.001f) * (roar + 1.1f * thump + 0.8f * crack));
    }
    return finish(b, 0.85f, 0.001f, 0.04f);
}

// The shield charging: a rising engine-like growl under a metal scrape, ending in a clank.
std::vector<int16_t> shieldCharge() {
    Buffer b(0.8f);
    Noise noise(705);
    Svf lp, scrape;
    Osc growl, growl2, clank;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.8f;
        float hz = 70 + 90 * u;
        lp.set(300 + 1800 * u, 1.6f);
        float g = lp.process(growl.next(Wave::Saw, hz) + growl2.next(Wave::Saw, hz * 1.01f)).lp;
        scrape.set(2200 + 800 * std::sin(kTwoPi * 3 * t), 5.0f);
        float metal = scrape.process(noise.next()).bp;
        float body = (0.45f * g + 0.35f * metal) * std::sin(kPi * std::min(1.0f, u * 1.15f));
        float k = t > 0.06f ? clank.next(Wave::Sine, 1320) * std::exp(-(t - 0.06f) / 0.09f) : 0;
        b.s[i] = attackRamp(t, 0.01f) * (body + 0.4f * k);
    }
    return finish(b, 0.75f, 0.002f, 0.03f);
}

// The shock wave: a deep whomp that drops, with a ring sweeping up and away from it.
std::vector<int16_t> shockWave() {
    Buffer b(0.75f);
    Noise noise(706);
    Svf band;
    float phase = 0;
    Osc ring;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 55 + 160 * std::exp(-t / 0.05f);
        phase += hz / kRate;
        float whomp = std::sin(kTwoPi * phase) * std::exp(-t / 0.2f);
        band.set(500 + 4500 * std::min(1.0f, t / 0.4f), 3.0f);
        float sweep = band.process(noise.next()).bp * std::exp(-t / 0.25f);
        float r = ring.next(Wave::Triangle, 600 * std::exp2(t * 2.5f)) * std::exp(-t / 0.15f);
        b.s[i] = std::tanh(1.8f * attackRamp(t, 0.002f) * (whomp + 0.8f * sweep + 0.25f * r));
    }
    return finish(b, 0.8f, 0.002f, 0.03f);
}

// The light sabre changing form: a low electric hum that swells and bends up, with a bright
// buzzing edge and a swish of air.
std::vector<int16_t> sabreSwitch() {
    Buffer b(0.55f);
    Noise noise(221);
    Svf air, buzz;
    Osc hum, hum2;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 95 * (1 + 0.35f * std::min(1.0f, t / 0.25f)) * (1 + 0.015f * std::sin(kTwoPi * 9 * t));
        buzz.set(1800, 2.0f);
        float tone = buzz.process(hum.next(Wave::Saw, hz) + 0.5f * hum2.next(Wave::Saw, hz * 1.01f)).lp;
        air.set(1200 + 2400 * std::sin(kPi * std::min(1.0f, t / 0.3f)), 1.4f);
        float swish = air.process(noise.next()).bp * std::exp(-t / 0.15f);
        float env = attackRamp(t, 0.02f) * std::exp(-t / 0.28f);
        b.s[i] = std::tanh(1.6f * (0.8f * tone * env + 0.7f * swish));
    }
    return finish(b, 0.7f, 0.002f, 0.04f);
}

// The force lightning: crackling bursts of noise over a harsh falling zap.
std::vector<int16_t> forceBolt() {
    Buffer b(0.7f);
    Noise noise(231);
    Svf crackle;
    crackle.set(4200, 1.2f);
    Osc zap;
    float burst = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        if (noise.uniform() < 0.003f) burst = 0.6f + 0.4f * noise.uniform();
        burst *= 0.995f;
        float crack = crackle.process(noise.next()).bp * (0.3f + burst);
        float hz = 900 * std::exp(-t / 0.2f) + 120;
        float tone = zap.next(Wave::Square, hz) * 0.25f * std::exp(-t / 0.25f);
        float env = attackRamp(t, 0.003f) * (t < 0.5f ? 1.0f : std::exp(-(t - 0.5f) / 0.06f));
        b.s[i] = std::tanh(2.2f * env * (crack + tone));
    }
    return finish(b, 0.75f, 0.001f, 0.04f);
}

// The force punch: a deep whump of pushed air and a short rushing blast.
std::vector<int16_t> forcePunch() {
    Buffer b(0.5f);
    Noise noise(241);
    Svf rush;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 55 + 140 * std::exp(-t / 0.04f);
        phase += hz / kRate;
        float whump = std::sin(kTwoPi * phase) * std::exp(-t / 0.12f);
        rush.set(400 + 2000 * std::exp(-t / 0.08f), 0.9f);
        float blast = rush.process(noise.next()).lp * std::exp(-t / 0.15f);
        b.s[i] = std::tanh(2.0f * attackRamp(t, 0.002f) * (1.3f * whump + 1.1f * blast));
    }
    return finish(b, 0.8f, 0.0015f, 0.04f);
}

// The electric axe thrown: a spinning whir of air that rises, and a crackle riding on it.
std::vector<int16_t> axeThrow() {
    Buffer b(0.6f);
    Noise noise(251);
    Svf air, crackle;
    crackle.set(5000, 1.5f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float spin = 0.55f + 0.45f * std::sin(kTwoPi * (9 + 10 * t) * t);
        air.set(700 + 2200 * std::min(1.0f, t / 0.3f), 1.5f);
        float whir = air.process(noise.next()).bp * spin;
        float spark = crackle.process(noise.next()).bp * (noise.uniform() < 0.08f ? 1.0f : 0.15f);
        float env = attackRamp(t, 0.02f) * std::exp(-t / 0.3f);
        b.s[i] = std::tanh(1.8f * env * (whir + 0.5f * spark));
    }
    return finish(b, 0.7f, 0.002f, 0.04f);
}

// The electric axe's rage punch: a heavy crunching thud with an electric snap on top.
std::vector<int16_t> axePunch() {
    Buffer b(0.45f);
    Noise noise(261);
    Svf body;
    Osc snap;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 60 + 160 * std::exp(-t / 0.03f);
        phase += hz / kRate;
        float thud = std::sin(kTwoPi * phase) * std::exp(-t / 0.1f);
        body.set(900, 0.9f);
        float crunch = body.process(noise.next()).bp * std::exp(-t / 0.05f);
        float zap = snap.next(Wave::Square, 1400 * std::exp(-t / 0.05f) + 200) * 0.2f * std::exp(-t / 0.06f);
        b.s[i] = std::tanh(2.0f * attackRamp(t, 0.0015f) * (1.3f * thud + 0.9f * crunch + zap));
    }
    return finish(b, 0.8f, 0.0015f, 0.04f);
}

// The electric axe's wind: a long gust that swells and howls, pulled in.
std::vector<int16_t> axeWind() {
    Buffer b(1.4f);
    Noise noise(271);
    Svf gust, howl;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 1.4f;
        gust.set(300 + 900 * u + 200 * std::sin(kTwoPi * 1.3f * t), 0.9f);
        float air = gust.process(noise.next()).bp;
        howl.set(500 + 300 * std::sin(kTwoPi * 0.7f * t), 8.0f);
        float tone = howl.process(noise.next()).bp;
        float env = std::sin(kPi * std::min(1.0f, u)) * attackRamp(t, 0.1f);
        b.s[i] = std::tanh(1.8f * env * (air + 0.6f * tone));
    }
    return finish(b, 0.65f, 0.01f, 0.08f);
}

// The electric shock: a buzzing zap that stutters and dies.
std::vector<int16_t> axeShock() {
    Buffer b(0.5f);
    Noise noise(281);
    Svf hiss;
    hiss.set(3500, 1.0f);
    Osc buzz;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float gate = std::sin(kTwoPi * 23 * t) > -0.3f ? 1.0f : 0.2f;
        float tone = buzz.next(Wave::Saw, 110 + 40 * std::sin(kTwoPi * 7 * t));
        float fizz = hiss.process(noise.next()).bp;
        float env = attackRamp(t, 0.003f) * std::exp(-t / 0.18f);
        b.s[i] = std::tanh(1.8f * env * gate * (0.6f * tone + fizz));
    }
    return finish(b, 0.7f, 0.001f, 0.04f);
}

// The grappling hook's throw: a quick rising rush of air over the ratchet of the rope paying
// out, clicks that spread apart as the hook slows.
std::vector<int16_t> grappleThrow() {
    Buffer b(0.5f);
    Noise noise(41);
    Svf band, tick;
    tick.set(3800, 4.0f);
    float next = 0.01f, gap = 0.018f, clickLevel = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        band.set(600 + 2600 * std::exp(-t / 0.12f), 1.2f);
        float n = noise.next();
        float air = band.process(n).bp * std::exp(-t / 0.09f) * attackRamp(t, 0.004f);
        if (t >= next) {
            clickLevel = std::exp(-t / 0.25f);
            next += gap;
            gap *= 1.12f;
        }
        clickLevel *= 0.985f;
        float ratchet = tick.process(n * clickLevel).bp;
        b.s[i] = 1.1f * air + 0.9f * ratchet;
    }
    return finish(b, 0.7f);
}

// The brush flinging its ink: a wet blob that drops in pitch, with a splash of soft noise.
std::vector<int16_t> inkThrow() {
    Buffer b(0.32f);
    Noise noise(51);
    Svf lp;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 180 + 520 * std::exp(-t / 0.05f);
        phase += hz / kRate;
        float blob = std::sin(kTwoPi * phase) * std::exp(-t / 0.08f) * attackRamp(t, 0.003f);
        lp.set(900 + 2500 * std::exp(-t / 0.04f), 0.8f);
        float splash = lp.process(noise.next()).lp * std::exp(-t / 0.06f);
        b.s[i] = 0.9f * blob + 0.7f * splash;
    }
    return finish(b, 0.7f);
}

// The ink catching a body: a rubbery stretch, a tone that rises and wobbles as the line pulls.
std::vector<int16_t> inkLink() {
    Buffer b(0.42f);
    Osc tone, sub;
    Svf lp;
    lp.set(2200, 1.6f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 140 * std::pow(2.0f, std::min(t / 0.3f, 1.0f) * 1.5f) * (1 + 0.04f * std::sin(kTwoPi * 11 * t));
        float env = attackRamp(t, 0.01f) * std::exp(-t / 0.2f);
        b.s[i] = env * (lp.process(tone.next(Wave::Saw, hz)).lp + 0.6f * sub.next(Wave::Sine, hz * 0.5f));
    }
    return finish(b, 0.7f);
}

// The ink hardening into a steel bar on a wall: a short metal clank over a dull thud.
std::vector<int16_t> inkSolid() {
    const float ratios[] = {1.0f, 2.76f, 5.4f, 8.93f};
    const float decays[] = {0.16f, 0.09f, 0.05f, 0.03f};
    Buffer b(0.5f);
    Noise noise(52);
    Svf dark;
    dark.set(500, 0.8f);
    float phases[4] = {0, 0.2f, 0.5f, 0.7f};
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float ring = 0;
        for (int p = 0; p < 4; ++p) {
            phases[p] += 620 * ratios[p] / kRate;
            ring += std::sin(kTwoPi * phases[p]) * std::exp(-t / decays[p]) / float(p + 1);
        }
        float thud = dark.process(noise.next()).lp * std::exp(-t / 0.05f);
        b.s[i] = attackRamp(t, 0.0008f) * (0.6f * ring + 1.4f * thud);
    }
    return finish(b, 0.75f);
}

// The ink setting into a loose block: a hollow knock that squeezes down in pitch.
std::vector<int16_t> inkBox() {
    Buffer b(0.36f);
    Noise noise(53);
    Svf knock;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 260 * std::exp(-t / 0.4f);
        phase += hz / kRate;
        float cycle = phase - std::floor(phase);
        float body = (1 - 4 * std::fabs(cycle - 0.5f)) * std::exp(-t / 0.09f);
        knock.set(1200, 3.0f);
        float click = knock.process(noise.next()).bp * std::exp(-t / 0.01f);
        b.s[i] = attackRamp(t, 0.001f) * (0.9f * body + 0.8f * click);
    }
    return finish(b, 0.7f);
}

// The boomerang leaving the hand: air that whirrs at the beat of its spin and fades away.
std::vector<int16_t> boomerangThrow() {
    Buffer b(0.7f);
    Noise noise(61);
    Svf band;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float spin = 0.5f + 0.5f * std::sin(kTwoPi * (16 - 6 * t) * t);
        band.set(900 + 700 * spin, 2.2f);
        float env = attackRamp(t, 0.02f) * std::exp(-t / 0.28f);
        b.s[i] = band.process(noise.next()).bp * env * (0.35f + 0.65f * spin * spin);
    }
    return finish(b, 0.65f, 0.002f, 0.03f);
}

// A portal leaving the gun: a sine glide with a fast wobble over a breath of band noise;
// the two portals glide the two ways.
std::vector<int16_t> portalShot(float fromHz, float toHz, uint32_t seed) {
    Buffer b(0.32f);
    Noise noise(seed);
    Svf band;
    float phase = 0, sub = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = std::min(t / 0.22f, 1.0f);
        float hz = fromHz * std::pow(toHz / fromHz, u) * (1 + 0.06f * std::sin(kTwoPi * 23 * t));
        phase += hz / kRate;
        sub += hz * 0.5f / kRate;
        band.set(hz * 2, 2.5f);
        float env = attackRamp(t, 0.004f) * std::exp(-t / 0.12f);
        float tone = std::sin(kTwoPi * phase) + 0.4f * std::sin(kTwoPi * sub);
        b.s[i] = env * (tone + 0.5f * band.process(noise.next()).bp);
    }
    return finish(b, 0.65f);
}

// Passing through a portal: a falling, phasing whoosh with a bright shimmer at its start.
std::vector<int16_t> portalWarp() {
    Buffer b(0.5f);
    Noise noise(91);
    Svf sweep, shimmer;
    shimmer.set(5200, 4.0f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        sweep.set(2600 * std::exp(-t / 0.16f) + 220, 3.0f);
        float n = noise.next();
        float hz = 720 * std::exp(-t / 0.2f) + 90;
        phase += hz / kRate;
        float env = attackRamp(t, 0.01f) * std::exp(-t / 0.17f);
        float air = sweep.process(n).bp;
        float glint = shimmer.process(n).bp * std::exp(-t / 0.05f);
        b.s[i] = env * (air + 0.6f * std::sin(kTwoPi * phase) + 0.8f * glint);
    }
    return finish(b, 0.7f, 0.002f, 0.03f);
}

// A knife's slash: a fast bright swish with a thin ring of steel.
std::vector<int16_t> knifeSlash() {
    Buffer b(0.26f);
    Noise noise(57);
    Svf band;
    Osc ring(0.2f), ring2(0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = t / 0.26f;
        float swell = std::sin(kPi * std::min(1.0f, u * 2.2f)) * std::exp(-u * 2.5f);
        band.set(1800 + 5200 * swell, 1.6f);
        float steel = (ring.next(Wave::Sine, 3150) + 0.5f * ring2.next(Wave::Sine, 4720)) * std::exp(-t / 0.07f);
        b.s[i] = band.process(noise.next()).bp * swell + 0.25f * steel * attackRamp(t, 0.002f);
    }
    return finish(b, 0.7f, 0.0015f, 0.02f);
}

// The attack spell: a zap that drops two octaves, with a crackle on top.
std::vector<int16_t> spellAttack() {
    Buffer b(0.3f);
    Noise noise(63);
    Svf lp, hp;
    hp.set(3500, 0.8f);
    Osc zap;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hz = 1400 * std::exp(-t / 0.07f) + 180;
        lp.set(hz * 4, 1.2f);
        float env = attackRamp(t, 0.002f) * std::exp(-t / 0.09f);
        float crackle = hp.process(noise.next()).hp * std::exp(-t / 0.03f);
        b.s[i] = env * lp.process(zap.next(Wave::Saw, hz)).lp + 0.5f * crackle;
    }
    return finish(b, 0.7f);
}

// The crate spell: a hollow wooden knock under a rising chime.
std::vector<int16_t> spellCrate() {
    Buffer b(0.45f);
    Noise noise(64);
    Svf wood;
    wood.set(420, 6.0f);
    Osc chime, chime2(0.3f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float knock = wood.process(noise.next() * std::exp(-t / 0.01f)).bp * 6 * std::exp(-t / 0.08f);
        float hz = 880 * std::pow(1.5f, std::min(t / 0.12f, 1.0f));
        float bell = (chime.next(Wave::Sine, hz) + 0.4f * chime2.next(Wave::Triangle, hz * 2)) *
                     attackRamp(t, 0.01f) * std::exp(-t / 0.18f);
        b.s[i] = knock + 0.45f * bell;
    }
    return finish(b, 0.7f);
}

// The teleport spell: a shimmering glide up through a fifth, on a breathy swell.
std::vector<int16_t> spellTeleport() {
    Buffer b(0.55f);
    Noise noise(65);
    Svf air;
    Osc a, c(0.4f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float u = std::min(t / 0.35f, 1.0f);
        float hz = 520 * std::pow(1.5f, u) * (1 + 0.012f * std::sin(kTwoPi * 9 * t));
        air.set(hz * 3, 2.0f);
        float env = std::sin(kPi * std::min(1.0f, t / 0.55f)) * attackRamp(t, 0.02f);
        float tone = a.next(Wave::Triangle, hz) + 0.5f * c.next(Wave::Sine, hz * 2.01f);
        b.s[i] = env * (tone + 0.6f * air.process(noise.next()).bp);
    }
    return finish(b, 0.6f, 0.003f, 0.03f);
}

using Maker = std::function<std::vector<int16_t>()>;

// ---- weapons with several powers ----

// One voice gliding in pitch (exponentially, over the clip) behind a low-pass that glides too,
// with noise under it: the zaps, falls, drones and warbles of the powers.
struct Sweep {
    float length = 0.5f;
    float fromHz = 440, toHz = 440;
    Wave wave = Wave::Saw;
    float attack = 0.004f, decay = 0.3f;   // decay: the envelope's time constant
    float cutoffFrom = 8000, cutoffTo = 8000;
    float noise = 0, noiseCutoff = 3000;
    float vibratoDepth = 0, vibratoRate = 6;
    float drive = 1;                        // tanh saturation
    uint32_t seed = 1;
};

std::vector<float> sweepSamples(const Sweep& v) {
    Buffer b(v.length);
    Osc osc;
    Noise noise(v.seed);
    Svf tone, hiss;
    hiss.set(v.noiseCutoff, 0.9f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i), u = t / v.length;
        float hz = v.fromHz * std::pow(v.toHz / v.fromHz, u);
        if (v.vibratoDepth > 0) hz *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
        tone.set(v.cutoffFrom * std::pow(v.cutoffTo / v.cutoffFrom, u), 0.9f);
        float env = attackRamp(t, v.attack) * std::exp(-t / v.decay);
        float x = tone.process(osc.next(v.wave, hz)).lp + v.noise * hiss.process(noise.next()).bp;
        b.s[i] = std::tanh(v.drive * x * env);
    }
    return b.s;
}

std::vector<int16_t> sweep(const Sweep& v, float peak = 0.75f) {
    Buffer b(v.length);
    b.s = sweepSamples(v);
    return finish(b, peak);
}

// Several parts mixed, each scaled, the longest setting the length.
std::vector<int16_t> mix(std::initializer_list<std::pair<std::vector<float>, float>> parts, float peak = 0.75f) {
    size_t n = 0;
    for (auto& [samples, gain] : parts) n = std::max(n, samples.size());
    Buffer b(float(n) / kRate);
    for (auto& [samples, gain] : parts)
        for (size_t i = 0; i < samples.size() && i < b.size(); ++i) b.s[i] += gain * samples[i];
    return finish(b, peak);
}

std::vector<float> floats(const std::vector<int16_t>& pcm) {
    std::vector<float> out(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = float(pcm[i]) / 32767.0f;
    return out;
}

// A plucked string: a bright saw that closes fast, for the guitar's notes and chords.
Tone pluck(float start, float midi, float length, float gain = 1) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = midiToHz(midi);
    t.wave = Wave::Saw;
    t.gain = gain;
    t.attack = 0.002f;
    t.decay = 0.12f;
    t.sustain = 0.25f;
    t.release = 0.08f;
    t.cutoff = 3200;
    return t;
}

std::vector<float> tones(float length, std::initializer_list<Tone> list) {
    Buffer b(length);
    for (const Tone& t : list) render(b, t);
    return b.s;
}

// The infinity gauntlet's power: a snap, then a shimmer of three partials rising a fifth.
std::vector<int16_t> infinitySnap() {
    Buffer b(0.6f);
    Noise noise(101);
    Svf snap;
    snap.set(2600, 2.5f);
    float p[3] = {0, 0.3f, 0.6f};
    const float ratio[3] = {1.0f, 1.5f, 2.01f};
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float click = snap.process(noise.next()).bp * std::exp(-t / 0.008f);
        float shimmer = 0;
        float base = 660 * std::pow(1.5f, std::min(t / 0.35f, 1.0f));
        for (int k = 0; k < 3; ++k) {
            p[k] += base * ratio[k] / kRate;
            shimmer += std::sin(kTwoPi * p[k]) * (1 - 0.25f * float(k));
        }
        float swell = attackRamp(t, 0.06f) * std::exp(-t / 0.22f);
        b.s[i] = 1.4f * click + 0.35f * shimmer * swell * (1 + 0.3f * std::sin(kTwoPi * 11 * t));
    }
    return finish(b, 0.75f);
}

// The barrier going up: a bright chord that swells and rings.
std::vector<int16_t> protection() {
    Buffer b(0.7f);
    Osc o[4];
    const float hz[4] = {392, 493.9f, 587.3f, 784};
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float v = 0;
        for (int k = 0; k < 4; ++k) v += o[k].next(Wave::Triangle, hz[k] * (1 + 0.004f * std::sin(kTwoPi * 5 * t + float(k))));
        b.s[i] = v * attackRamp(t, 0.05f) * std::exp(-t / 0.3f);
    }
    return finish(b, 0.7f);
}

std::vector<int16_t> blackHole() {
    return sweep({.length = 0.95f, .fromHz = 420, .toHz = 45, .wave = Wave::Saw, .attack = 0.08f, .decay = 0.5f,
                  .cutoffFrom = 1800, .cutoffTo = 200, .noise = 0.8f, .noiseCutoff = 500, .drive = 1.6f, .seed = 102});
}

// A block falling from high up: a whistle that drops.
std::vector<int16_t> objectRain() {
    return sweep({.length = 0.6f, .fromHz = 1900, .toHz = 520, .wave = Wave::Sine, .attack = 0.08f, .decay = 0.45f,
                  .noise = 0.25f, .noiseCutoff = 2400, .seed = 103},
                 0.6f);
}

// Time slowing down: a chord winding down like a stopped tape.
std::vector<int16_t> slowDown() {
    Sweep low{.length = 0.75f, .fromHz = 330, .toHz = 70, .wave = Wave::Saw, .attack = 0.005f, .decay = 0.45f,
              .cutoffFrom = 3000, .cutoffTo = 250, .seed = 104};
    Sweep high = low;
    high.fromHz = 495;
    high.toHz = 105;
    return mix({{sweepSamples(low), 0.6f}, {sweepSamples(high), 0.45f}});
}

// Dizzy: two wobbling voices a little apart.
std::vector<int16_t> confusion() {
    Sweep a{.length = 0.75f, .fromHz = 700, .toHz = 520, .wave = Wave::Triangle, .attack = 0.02f, .decay = 0.45f,
            .vibratoDepth = 0.09f, .vibratoRate = 9, .seed = 105};
    Sweep c = a;
    c.fromHz = 880;
    c.toHz = 610;
    c.vibratoRate = 7;
    return mix({{sweepSamples(a), 0.6f}, {sweepSamples(c), 0.4f}});
}

std::vector<int16_t> ray() {
    return sweep({.length = 0.38f, .fromHz = 2200, .toHz = 180, .wave = Wave::Saw, .attack = 0.002f, .decay = 0.14f,
                  .cutoffFrom = 7000, .cutoffTo = 1200, .noise = 0.3f, .noiseCutoff = 5000, .drive = 1.5f, .seed = 106});
}

// The pickaxe's swing with the ring of its head.
std::vector<int16_t> pickaxe() {
    Buffer ping(0.45f);
    float p = 0, q = 0;
    for (size_t i = 0; i < ping.size(); ++i) {
        float t = Buffer::time(i);
        p += 1760 / kRate;
        q += 2630 / kRate;
        ping.s[i] = (std::sin(kTwoPi * p) + 0.5f * std::sin(kTwoPi * q)) * std::exp(-t / 0.09f) * attackRamp(t, 0.001f);
    }
    return mix({{floats(whoosh(0.3f, 300, 1500, 0.45f, 107, 0)), 0.8f}, {ping.s, 0.35f}});
}

// A lit fuse: sparse fizzing snaps over a hiss.
std::vector<int16_t> tntFuse() {
    Buffer b(0.6f);
    Noise noise(108);
    Svf hiss, snaps;
    hiss.set(6000, 1.2f);
    snaps.set(3500, 1.5f);
    float level = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        if (noise.uniform() < 0.003f) level = 0.8f + 0.2f * noise.uniform();
        level *= 0.95f;
        float n = noise.next();
        b.s[i] = attackRamp(t, 0.01f) * (0.35f * hiss.process(n).bp + snaps.process(n * level).bp) * std::exp(-t / 0.4f);
    }
    return finish(b, 0.6f);
}

// A boulder landing: a deep thump in a rumble of gravel.
std::vector<int16_t> rock() {
    Buffer b(0.75f);
    Noise noise(109);
    Svf gravel;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        phase += (48 + 70 * std::exp(-t / 0.05f)) / kRate;
        gravel.set(200 + 1400 * std::exp(-t / 0.1f), 0.8f);
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.18f);
        float rubble = gravel.process(noise.next()).lp * std::exp(-t / 0.3f);
        b.s[i] = std::tanh(2 * attackRamp(t, 0.002f) * (thump + 1.2f * rubble));
    }
    return finish(b, 0.8f);
}

// A pneumatic ram: a hiss of air and the clank of steel at the end of the stroke.
std::vector<int16_t> piston() {
    Buffer b(0.5f);
    Noise noise(110);
    Svf air;
    air.set(4500, 0.7f);
    float p = 0, q = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        float hiss = air.process(noise.next()).hp * std::exp(-t / 0.06f);
        float c = t - 0.09f;
        float clank = 0;
        if (c > 0) {
            p += 640 / kRate;
            q += 1510 / kRate;
            clank = (std::sin(kTwoPi * p) + 0.6f * std::sin(kTwoPi * q)) * std::exp(-c / 0.12f) * attackRamp(c, 0.001f);
        }
        b.s[i] = 0.7f * hiss + 0.6f * clank;
    }
    return finish(b, 0.75f);
}

// The guitar's laser: a screaming fuzzed note bending up.
std::vector<int16_t> guitarLaser() {
    return sweep({.length = 0.65f, .fromHz = 220, .toHz = 880, .wave = Wave::Saw, .attack = 0.003f, .decay = 0.4f,
                  .cutoffFrom = 2200, .cutoffTo = 6000, .vibratoDepth = 0.012f, .vibratoRate = 6.5f, .drive = 4,
                  .seed = 111});
}

// The updraft: a distorted power chord struck over a rising gust.
std::vector<int16_t> guitarUpdraft() {
    std::vector<float> chord = tones(0.85f, {pluck(0, 40, 0.6f), pluck(0.01f, 47, 0.6f), pluck(0.02f, 52, 0.6f, 0.8f)});
    for (float& v : chord) v = std::tanh(2.5f * v);
    return mix({{chord, 0.7f}, {floats(whoosh(0.8f, 300, 2400, 0.7f, 112, 0)), 0.5f}});
}

// The notes: a quick rising arpeggio, plucked.
std::vector<int16_t> guitarNotes() {
    return mix({{tones(0.7f, {pluck(0, 64, 0.1f), pluck(0.08f, 68, 0.1f), pluck(0.16f, 71, 0.1f), pluck(0.24f, 76, 0.25f)}), 1}},
               0.7f);
}

// The flame: a roar of noise that flickers.
std::vector<int16_t> ironFlame() {
    Buffer b(0.9f);
    Noise noise(113);
    Svf roar, crackle;
    crackle.set(3000, 1.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        roar.set(700 + 500 * std::sin(kTwoPi * 7 * t), 0.7f);
        float n = noise.next();
        float flicker = 0.8f + 0.2f * std::sin(kTwoPi * 13 * t);
        b.s[i] = attackRamp(t, 0.04f) * std::exp(-t / 0.6f) * (roar.process(n).lp * flicker + 0.25f * crackle.process(n).bp);
    }
    return finish(b, 0.75f);
}

// The flight's jet: a thrust of air whose rumble climbs.
std::vector<int16_t> ironFlight() {
    Sweep rumble{.length = 0.8f, .fromHz = 70, .toHz = 140, .wave = Wave::Saw, .attack = 0.05f, .decay = 0.6f,
                 .cutoffFrom = 300, .cutoffTo = 600, .noise = 0.6f, .noiseCutoff = 900, .seed = 114};
    return mix({{sweepSamples(rumble), 0.6f}, {floats(whoosh(0.8f, 500, 3000, 0.3f, 115, 0)), 0.6f}});
}

// The repulsor bolt: a bright descending zap on a low boom.
std::vector<int16_t> ironLaser() {
    Sweep zap{.length = 0.45f, .fromHz = 1500, .toHz = 130, .wave = Wave::Saw, .attack = 0.002f, .decay = 0.16f,
              .cutoffFrom = 6000, .cutoffTo = 900, .drive = 2, .seed = 116};
    Sweep boom{.length = 0.45f, .fromHz = 110, .toHz = 45, .wave = Wave::Sine, .attack = 0.003f, .decay = 0.15f, .seed = 117};
    return mix({{sweepSamples(zap), 0.6f}, {sweepSamples(boom), 0.7f}});
}

// The rocket punch: ignition, then the roar of two rockets.
std::vector<int16_t> rocketPunch() {
    Sweep ignite{.length = 0.6f, .fromHz = 90, .toHz = 220, .wave = Wave::Square, .attack = 0.01f, .decay = 0.35f,
                 .cutoffFrom = 500, .cutoffTo = 1500, .noise = 0.9f, .noiseCutoff = 1200, .drive = 2, .seed = 118};
    return mix({{sweepSamples(ignite), 0.6f}, {floats(whoosh(0.55f, 400, 2800, 0.25f, 119, 90)), 0.7f}});
}

const std::vector<std::pair<std::string, Maker>>& makers() {
    static const std::vector<std::pair<std::string, Maker>> table = {
        {"hit1", [] { return hit({170, 70, 0.09f, 2200, 0.8f, 0.32f, 11}); }},
        {"hit2", [] { return hit({130, 55, 0.13f, 1400, 0.9f, 0.4f, 12}); }},
        {"hit3", [] { return hit({240, 95, 0.06f, 3500, 1.0f, 0.28f, 13}); }},
        {"clash1", [] { return clash(1250, 21); }},
        {"clash2", [] { return clash(950, 22); }},
        {"clash3", [] { return clash(1600, 23); }},
        {"whoosh", [] { return whoosh(0.42f, 350, 1850, 0.35f, 31, 0); }},
        {"dash", [] { return whoosh(0.28f, 700, 3200, 0.2f, 32, 110); }},
        {"powerjump", powerJump},
        {"powerblock", powerBlock},
        {"click", click},
        {"buttonpress", buttonPress},
        {"wrong", wrong},
        {"success", success},
        {"youwin", youWin},
        {"youlose", youLose},
        {"spark", spark},
        {"explosion", explosion},
        {"music", music},
        {"whipcrack", whipCrack},
        {"twoplayerdash", twoPlayerDash},
        {"blaze", blaze},
        {"reap", reap},
        {"slam", slam},
        {"sawrev", sawRev},
        {"throw", spearThrow},
        {"scoop", scoop},
        {"hammer", hammerSwing},
        {"yoyo", yoyoBlast},
        {"bootkick", [] { return footKick(95, 808); }},
        {"lance", lanceThrust},
        {"gunshot", [] { return shot({0.22f, 0.004f, 190, 70, 0.035f, 0.9f, 2400, 0.045f, 0.8f, 51}); }},
        {"gunspread", gunSpread},
        {"snipershot", [] { return shot({0.3f, 0.003f, 160, 55, 0.04f, 0.8f, 3200, 0.07f, 0.9f, 52}); }},
        {"sniperbig", sniperBig},
        {"bazookashot", [] { return shot({0.28f, 0.008f, 170, 45, 0.06f, 1.4f, 700, 0.06f, 1.2f, 53}); }},
        {"rocketlaunch", rocketLaunch},
        {"shurikenthrow", shurikenThrow},
        {"firedash", fireDash},
        {"bowdraw", bowDraw},
        {"bowdash", bowDash},
        {"bombthrow", bombThrow},
        {"bombblast", bombBlast},
        {"shieldcharge", shieldCharge},
        {"shockwave", shockWave},
        {"infinitysnap", infinitySnap},
        {"protection", protection},
        {"blackhole", blackHole},
        {"objectrain", objectRain},
        {"slowdown", slowDown},
        {"confusion", confusion},
        {"ray", ray},
        {"pickaxe", pickaxe},
        {"tntfuse", tntFuse},
        {"rock", rock},
        {"piston", piston},
        {"guitarlaser", guitarLaser},
        {"guitarupdraft", guitarUpdraft},
        {"guitarnotes", guitarNotes},
        {"ironflame", ironFlame},
        {"ironflight", ironFlight},
        {"ironlaser", ironLaser},
        {"rocketpunch", rocketPunch},
        {"sabreswitch", sabreSwitch},
        {"forcebolt", forceBolt},
        {"forcepunch", forcePunch},
        {"axethrow", axeThrow},
        {"axepunch", axePunch},
        {"axewind", axeWind},
        {"axeshock", axeShock},
        {"grapple", grappleThrow},
        {"inkthrow", inkThrow},
        {"inklink", inkLink},
        {"inksolid", inkSolid},
        {"inkbox", inkBox},
        {"boomerang", boomerangThrow},
        {"portalshot1", [] { return portalShot(320, 980, 71); }},
        {"portalshot2", [] { return portalShot(980, 340, 72); }},
        {"portalwarp", portalWarp},
        {"knifeslash", knifeSlash},
        {"spellattack", spellAttack},
        {"spellcrate", spellCrate},
        {"spellteleport", spellTeleport},
    };
    return table;
}

} // namespace

const std::vector<std::string>& clipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& [name, make] : makers()) out.push_back(name);
        return out;
    }();
    return names;
}

bool madeOnDemand(std::string_view name) {
    // The game's own sounds are made at start-up; every other clip is a weapon's power sound,
    // made when a fight whose weapons use it is built.
    static const std::string_view atStartUp[] = {
        "hit1",   "hit2",        "hit3",  "clash1",  "clash2", "clash3", "whoosh",
        "dash",   "powerjump",   "powerblock", "click", "buttonpress", "wrong", "success",
        "youwin", "youlose",     "spark", "explosion", "music"};
    return std::find(std::begin(atStartUp), std::end(atStartUp), name) == std::end(atStartUp);
}

std::vector<int16_t> makeClip(std::string_view name) {
    for (auto& [n, make] : makers())
        if (n == name) return make();
    return {};
}

} // namespace eng::synth
