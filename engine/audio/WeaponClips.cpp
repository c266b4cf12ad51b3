// The weapons' power sounds, one or a few per weapon, made from the synthesizer's building blocks
// (SynthKit.h). They are made when a fight whose weapons use them is built (madeOnDemand).

#include "engine/audio/SynthKit.h"

namespace eng::synth::kit {
namespace {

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



} // namespace

const ClipTable& weaponClips() {
    static const ClipTable table = [] {
        ClipTable t = {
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
        };
        const ClipTable& several = severalPowerClips();
        t.insert(t.end(), several.begin(), several.end());
        t.insert(t.end(), {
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
        });
        return t;
    }();
    return table;
}

} // namespace eng::synth::kit
