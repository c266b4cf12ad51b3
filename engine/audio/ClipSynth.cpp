// Sound design in code. Each clip is rendered in floats from a few building blocks (band-
// limited oscillators, a state-variable filter, seeded noise, envelopes), then faded at both
// ends, normalised to its peak level and converted to 16 bits.

#include "engine/audio/ClipSynth.h"

#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cmath>

namespace eng::synth {
using namespace kit;

namespace kit {
// Used by the weapons' sounds too (SynthKit.h).

// Air moved by a swing: band-passed noise whose centre rises and falls with the loudness.
std::vector<int16_t> whoosh(float length, float lowHz, float highHz, float peakAt, uint32_t seed, float bodyHz) {
    // All curves run on u, the share of the length played, so the same shape fits a swing of any
    // duration.
    Buffer b(length);
    Noise noise(seed);
    Svf band, rumble;
    rumble.set(300, 0.7f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float u = Buffer::time(i) / length;
        // Bends time so that peakAt lands on 0.5, where the sine below is 1. With peakAt 0.35, u =
        // 0.175 gives 0.25 and a swell of 0.71, u = 0.35 gives 1, and the end gives 0.
        float shaped = u < peakAt ? 0.5f * u / peakAt : 0.5f + 0.5f * (u - peakAt) / (1 - peakAt);
        float swell = std::sin(kPi * shaped);
        // Retuned at every sample: "whoosh" climbs from 350 Hz to 1850 Hz at the loudest moment
        // and sinks back.
        band.set(lowHz + (highHz - lowHz) * swell, 1.3f);
        float n = noise.next();
        float air = band.process(n).bp + 0.5f * rumble.process(n).lp;
        // Squaring the swell makes the sound gather and fade faster around its peak: 0.71 becomes
        // 0.5.
        float v = air * swell * swell;
        if (bodyHz > 0) {
            // The phase is summed in cycles rather than computed as frequency times time, so the
            // gliding pitch never jumps. For "dash" it goes from 110 Hz up to 275 Hz; a bodyHz of
            // 0 leaves the tone out.
            phase += bodyHz * (1 + 1.5f * u) / kRate;
            v += 0.35f * std::sin(kTwoPi * phase) * swell * std::exp(-u * 3);
        }
        b.s[i] = v;
    }
    return finish(b, 0.7f, 0.002f, 0.02f);
}
} // namespace kit

namespace {

// ---- fight sounds ----

// Weapon on body: a pitched thump that drops fast, a burst of dark noise and a short snap.
struct HitVoice {
    // Filled by position in makers(), so the order of the fields counts. Pitches and cutoff are in
    // Hz; bodyDecay, the time to fall to 37%, and length are in seconds.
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
        // Falls towards endHz with a time constant of 25 ms: "hit1" starts at 170 Hz, is near 107
        // Hz after 25 ms and settles at 70 Hz.
        float hz = v.endHz + (v.startHz - v.endHz) * std::exp(-t / 0.025f);
        phase += hz / kRate;
        float body = std::sin(kTwoPi * phase) * std::exp(-t / v.bodyDecay) * attackRamp(t, 0.001f);
        float n = noise.next();
        // The noise darkens as it fades, its cutoff closing to 35% of the start: from 2200 Hz
        // towards 770 Hz for "hit1".
        dark.set(v.noiseCutoff * (0.35f + 0.65f * std::exp(-t / 0.04f)), 0.8f);
        float thud = dark.process(n).lp * std::exp(-t / 0.035f) * attackRamp(t, 0.0005f);
        float crack = snap.process(n).bp * std::exp(-t / 0.004f);
        // tanh rounds off the peaks where body, thud and crack add up, which thickens the blow
        // instead of clipping it hard.
        b.s[i] = std::tanh(1.6f * (0.9f * body + v.noiseGain * thud + 0.6f * crack));
    }
    return finish(b, 0.85f);
}

// Weapon on weapon: a ring of inharmonic partials with slow beating, on a bright scrape.
std::vector<int16_t> clash(float baseHz, uint32_t seed) {
    // The ratios are not whole numbers, so the partials don't merge into one musical note and ring
    // like metal. The three tables run in parallel: the higher a partial, the quieter it is and
    // the sooner it dies.
    const float ratios[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.37f, 4.17f, 5.43f};
    const float gains[] = {1.0f, 0.75f, 0.55f, 0.45f, 0.32f, 0.22f, 0.15f};
    const float decays[] = {0.38f, 0.28f, 0.2f, 0.15f, 0.11f, 0.08f, 0.05f};
    Buffer b(0.9f);
    Noise noise(seed);
    Svf bright, scrape;
    bright.set(6000, 0.7f);
    scrape.set(baseHz * 2.2f, 3.0f);
    // Each partial is a pair of sines with drawn start phases, so the fourteen don't all begin at
    // zero together. The draws come from the same seeded noise as the scrape, so one more or fewer
    // changes the rest of the clip.
    float phases[7][2];
    float detune[7];
    for (int p = 0; p < 7; ++p) {
        phases[p][0] = noise.uniform();
        phases[p][1] = noise.uniform();
        // The second sine runs slightly sharp, which makes the pair beat: a draw of 0.5 gives
        // 1.0035, about 4.4 beats a second at 1250 Hz.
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
        // The ring alone can reach about 1.9 here, as the gains sum to 3.44, times 1.6 for the
        // pair, times 0.35. It needs no limiting, since finish() scales the whole clip to its
        // peak.
        b.s[i] = attackRamp(t, 0.0008f) * (0.35f * ring + 1.2f * tick + 0.8f * grind);
    }
    return finish(b, 0.8f, 0.0008f, 0.03f);
}


// A springy rising sweep for the power jump.
std::vector<int16_t> powerJump() {
    Buffer b(0.45f);
    Osc lead, sub;
    Svf lp;
    lp.set(3200, 0.9f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        // Rises by equal musical intervals rather than equal Hz: 180 Hz at the start, about 398 Hz
        // halfway at 0.16 s, then held at 880 Hz from 0.32 s on.
        float hz = 180.0f * std::pow(880.0f / 180.0f, std::min(t / 0.32f, 1.0f));
        // A wobble of 3% either way, 14 times a second, gives the spring.
        hz *= 1 + 0.03f * std::sin(kTwoPi * 14 * t);
        float env = attackRamp(t, 0.004f) * std::exp(-t / 0.18f);
        // The sine an octave below bypasses the filter and keeps some weight under the thin pulse.
        float v = lp.process(lead.next(Wave::Pulse25, hz)).lp + 0.5f * sub.next(Wave::Sine, hz * 0.5f);
        b.s[i] = v * env;
    }
    return finish(b, 0.7f);
}

// The shield going up: a low detuned chord behind a closing filter, with a metal ping.
std::vector<int16_t> powerBlock() {
    Buffer b(0.7f);
    Osc saws[6] = {Osc(0.0f), Osc(0.3f), Osc(0.55f), Osc(0.1f), Osc(0.8f), Osc(0.45f)};
    // The notes A, E and A, each as two saws 0.7 to 0.8 Hz apart, so every pair swells and thins
    // slowly.
    const float hz[6] = {110.0f, 110.7f, 164.8f, 165.6f, 220.0f, 219.2f};
    Osc ping;
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Buffer::time(i);
        // The cutoff closes from 3500 Hz towards 500 Hz and has passed 1600 Hz after 90 ms: a
        // bright start, then a dull hum.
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
        // The chance of a new snap at each sample. At 44100 Hz that is some 194 a second at the
        // start, thinning out to about 18.
        float density = 0.004f * std::exp(-t / 0.12f) + 0.0004f;
        if (noise.uniform() < density) snapLevel = 0.6f + 0.4f * noise.uniform();
        // A snap halves in about ten samples, roughly 0.2 ms, so each one is heard as a tick and
        // not as a hiss.
        snapLevel *= 0.93f;
        float n = noise.next();
        float crackle = hp.process(n * snapLevel).hp;
        // Fresh noise shifts the saw's pitch at every sample, which roughens it to a buzz; the
        // narrow band at 4200 Hz lets through only its high harmonics.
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
        // The low-pass closes from 6150 Hz towards 150 Hz, so the blast opens as a crack and sinks
        // to a rumble.
        lp.set(150 + 6000 * std::exp(-t / 0.12f), 0.9f);
        float n = noise.next();
        float roar = lp.process(n).lp * std::exp(-t / 0.45f);
        // The thump drops from 80 Hz to 35 Hz.
        float hz = 35 + 45 * std::exp(-t / 0.08f);
        phase += hz / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.3f);
        // Debris waits until the first 50 ms are over, to leave the blast itself clear. The time
        // is tested first, so no random number is drawn before then; swapping the two tests would
        // change the noise of the entire clip.
        if (t > 0.05f && noise.uniform() < 0.0015f * std::exp(-t / 0.6f)) crack = 0.8f;
        crack *= 0.9f;
        float debris = tail.process(n * crack).bp;
        b.s[i] = std::tanh(2.2f * attackRamp(t, 0.002f) * (1.1f * roar + 0.9f * thump + 0.6f * debris));
    }
    return finish(b, 0.85f, 0.002f, 0.05f);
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
        // Both parts die within milliseconds: after the full 40 ms the sine is down to about 0.1%,
        // so the short buffer cuts nothing audible.
        b.s[i] = osc.next(Wave::Sine, 1800) * std::exp(-t / 0.006f) + 0.7f * band.process(noise.next()).bp * std::exp(-t / 0.002f);
    }
    return finish(b, 0.6f, 0.0015f, 0.01f);
}

// Mixes the tones into one buffer, where they may overlap. finish() scales the sum to `peak`, so
// the gains of the tones only matter relative to each other.
std::vector<int16_t> sequence(float length, std::initializer_list<Tone> tones, float peak) {
    Buffer b(length);
    for (const Tone& t : tones) render(b, t);
    return finish(b, peak);
}

// The short plucked note that the menu sounds share; `note` is a MIDI number, and callers change
// single fields afterwards.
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
    // Two notes, E then the B above it. Each has a faint square on the same pitch, which gives the
    // soft triangle an edge.
    return sequence(0.17f, {blip(0, 0.045f, 76, Wave::Triangle), blip(0, 0.045f, 76, Wave::Square, 0.15f),
                            blip(0.05f, 0.07f, 83, Wave::Triangle), blip(0.05f, 0.07f, 83, Wave::Square, 0.15f)},
                    0.6f);
}

std::vector<int16_t> wrong() {
    Tone a = blip(0, 0.13f, 63, Wave::Square), b = blip(0.16f, 0.24f, 58, Wave::Square);
    // Copied before the changes below, so each copy differs from its original only in pitch. The
    // factor 1.006 is about a tenth of a semitone and makes the pairs beat sourly; the loop then
    // gives all four the same duller, longer sound.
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
    // The notes C, E, G and C start every 70 ms but last 90 ms, so each runs into the next and the
    // four sound like one chord being opened.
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
    // A fuller note than blip(), with a slower decay and a higher sustain. The jingles override
    // wave, release or cutoff where a part needs it.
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
    // G, C, E and G at 0, 0.1, 0.2 and 0.3 s. Each fills 85% of its step, and the gap keeps the
    // notes apart.
    for (int i = 0; i < 4; ++i) render(b, jingleNote(step * float(i), step * 0.85f, melody[i]));
    Tone top = jingleNote(step * 4, 0.75f, 84);
    top.vibratoDepth = 0.006f;
    top.release = 0.25f;
    render(b, top);
    // The C major chord, and the bass C below it, enter together with the top note at 0.4 s. They
    // are triangles at lower gain so that the melody stays in front.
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
    // G, F sharp and F, then E below: one semitone down each time, 0.27 s apart. Each note also
    // slides down a little itself, and the last one by a whole semitone.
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
    // The ramp serves both the kick and the snare, so these five tables must keep the same length;
    // the hat's two form a shorter pair.
    std::vector<float> kickTone, kickDecay, ramp1ms;      // 0.3 s
    std::vector<float> snareNoiseDecay, snareTone;        // 0.3 s
    std::vector<float> hatDecay, hatRamp;                 // 0.08 s
    DrumShapes() {
        const size_t n = size_t(0.3f * kRate), nh = size_t(0.08f * kRate);
        float kickPhase = 0, snarePhase = 0;
        for (size_t j = 0; j < n; ++j) {
            float t = Buffer::time(j);
            // The kick's pitch falls from 155 Hz towards 45 Hz. The phase has to be summed from
            // the first sample, which is why the tone is kept as a table.
            kickPhase += (45 + 110 * std::exp(-t / 0.03f)) / kRate;
            kickTone.push_back(std::sin(kTwoPi * kickPhase));
            kickDecay.push_back(std::exp(-t / 0.09f));
            ramp1ms.push_back(attackRamp(t, 0.001f));
            snarePhase += 190 / kRate;
            snareNoiseDecay.push_back(std::exp(-t / 0.07f));
            // The tone's gain and decay are already multiplied in. The noise gets only a decay
            // table, because its samples differ from hit to hit.
            snareTone.push_back(0.5f * std::sin(kTwoPi * snarePhase) * std::exp(-t / 0.04f));
        }
        for (size_t j = 0; j < nh; ++j) {
            float t = Buffer::time(j);
            hatDecay.push_back(std::exp(-t / 0.015f));
            hatRamp.push_back(attackRamp(t, 0.0005f));
        }
    }
};

// Adds the hit to what the buffer holds. A hit running past the end is cut there and not wrapped
// round to the start.
void kick(Buffer& b, float start, float gain, const DrumShapes& d) {
    size_t first = size_t(start * kRate);
    for (size_t j = 0; j < d.kickTone.size() && first + j < b.size(); ++j)
        b.s[first + j] += gain * d.kickTone[j] * d.kickDecay[j] * d.ramp1ms[j];
}

// The noise generator is shared and runs on, so no two hits are quite alike, while the filter is
// new and starts from rest each time.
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
    // A step is 60 / 128 / 4 = 0.1172 s, so 16 steps times 8 bars make exactly 15 s.
    Buffer b(step * 16 * bars);
    Noise noise(2024);
    const DrumShapes drums;

    const float roots[bars] = {45, 41, 48, 43, 45, 41, 43, 40};   // Am F C G Am F G E
    // One row per bar, matching the roots above. Neighbouring chords keep their notes close: from
    // Am to F only the E moves, up to F.
    const float chords[bars][4] = {{57, 60, 64, 69}, {57, 60, 65, 69}, {55, 60, 64, 67}, {55, 59, 62, 67},
                                   {57, 60, 64, 69}, {57, 60, 65, 69}, {55, 59, 62, 67}, {56, 59, 64, 68}};
    // Eighth notes in semitones above the root, only octaves and fifths, so one pattern fits minor
    // and major bars alike. On A it plays A A A' A E A A' E, with A' an octave up.
    const float bassOffsets[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    struct Note {
        int step, length;
        float midi;
    };
    // One row per bar; step and length count sixteenths from the bar's start, so step + length
    // must not pass 16. The last bar stops at 14 and leaves a breath before the loop comes round.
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
            // Three quarters of the eighth note's two steps; the rest is silence and keeps the
            // line punchy.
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
            // Walks up the bar's four chord notes again and again, an octave higher in the second
            // half: step 9 of the first bar takes the second note, 60, and plays 72.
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
            // Only notes of a quarter or longer get vibrato. It sets in after 0.15 s, and a
            // two-step note lasts just 0.21 s.
            t.vibratoDepth = n.length >= 4 ? 0.005f : 0;
            t.vibratoDelay = 0.15f;
            t.cutoff = 4500;
            render(b, t);
        }
        for (int s = 0; s < 16; s += 2) {
            bool beat = s % 4 == 0;
            // Kick on beats one and three, with an extra one right after the third in every second
            // bar; the snare answers on two and four.
            if (s == 0 || s == 8 || (s == 10 && bar % 2 == 1)) kick(b, barStart + float(s) * step, 0.6f, drums);
            if (s == 4 || s == 12) snare(b, barStart + float(s) * step, 0.28f, noise, drums);
            // Louder between the beats than on them, which drives the rhythm. Snare and hat draw
            // from the same noise, so the order of these calls is part of how the clip sounds.
            hat(b, barStart + float(s) * step, beat ? 0.035f : 0.065f, noise, drums);
        }
    }
    return finish(b, 0.6f, 0.001f, 0.01f);
}

// Built at the first call and unchanged after it. C++ guards that first call, so the game's thread
// and the clip worker may both arrive here, and later reads need no lock. The order of the rows is
// the order of clipNames().
const ClipTable& makers() {
    static const ClipTable table = [] {
        ClipTable t = {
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
        };
        // Added after the game's own sounds, so if a name occurs twice, makeClip() finds the one
        // above first.
        for (const auto& clip : weaponClips()) t.push_back(clip);
        return t;
    }();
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

// True for every name not in the list below, unknown ones included. A sound added to makers() but
// not here is left out of the start-up queue and made when first asked for.
bool madeOnDemand(std::string_view name) {
    // The game's own sounds are made at start-up; every other clip is a weapon's power sound,
    // made when a fight whose weapons use it is built.
    static const std::string_view atStartUp[] = {
        "hit1",   "hit2",        "hit3",  "clash1",  "clash2", "clash3", "whoosh",
        "dash",   "powerjump",   "powerblock", "click", "buttonpress", "wrong", "success",
        "youwin", "youlose",     "spark", "explosion", "music"};
    return std::find(std::begin(atStartUp), std::end(atStartUp), name) == std::end(atStartUp);
}

// Renders the clip anew at each call and keeps nothing. The seeds in this file are fixed, so its
// sounds come out the same each time, and a dropped clip can be made again unchanged. An unknown
// name gives no samples.
std::vector<int16_t> makeClip(std::string_view name) {
    for (auto& [n, make] : makers())
        if (n == name) return make();
    return {};
}

} // namespace eng::synth
