// The power sounds of the weapons with several powers (the infinity gauntlet, the pickaxe, the
// guitar, the iron hand, the gauntlets), on a shared swept voice.

#include "engine/audio/SynthKit.h"

namespace eng::synth::kit {
namespace {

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

} // namespace

const ClipTable& severalPowerClips() {
    static const ClipTable table = {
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
    };
    return table;
}

} // namespace eng::synth::kit
