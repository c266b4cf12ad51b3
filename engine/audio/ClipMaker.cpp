#include "engine/audio/ClipMaker.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/ClipSynth.h"

namespace eng {

MixerImage& MixerImage::operator=(MixerImage&& o) noexcept {
    if (this != &o) {
        SDL_free(bytes_);
        bytes_ = o.bytes_;
        size_ = o.size_;
        o.bytes_ = nullptr;
        o.size_ = 0;
    }
    return *this;
}

MixerImage::~MixerImage() { SDL_free(bytes_); }

uint8_t* MixerImage::release() {
    uint8_t* b = bytes_;
    bytes_ = nullptr;
    size_ = 0;
    return b;
}

// The same steps as the mixer's loader takes for a 16-bit mono sound: build SDL's converter from
// the clip's layout to the device's, run it in a buffer large enough for the growth, keep the
// converted length. The bytes equal what loading the clip as a WAV image would give.
MixerImage toMixerFormat(const std::vector<int16_t>& samples, const MixerFormat& format) {
    const int bytes = int(samples.size() * sizeof(int16_t));
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, synth::kSampleRate, SDL_AudioFormat(format.format),
                                         Uint8(format.channels), format.rate);
    if (needed < 0) return {};
    cvt.len = bytes;
    const size_t allocated = size_t(bytes) * size_t(std::max(cvt.len_mult, 1)) + 1;
    auto* buf = static_cast<Uint8*>(SDL_calloc(1, allocated));
    if (!buf) {
        SDL_OutOfMemory();
        return {};
    }
    if (bytes > 0) std::memcpy(buf, samples.data(), size_t(bytes));
    if (needed == 0) return MixerImage(buf, uint32_t(bytes));
    cvt.buf = buf;
    if (SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(buf);
        return {};
    }
    // The converter works in place through wider formats (floats, then two channels), so the
    // buffer is up to twice what the clip keeps: give the rest back.
    if (size_t(cvt.len_cvt) + 1 < allocated)
        if (auto* kept = static_cast<Uint8*>(SDL_realloc(buf, size_t(cvt.len_cvt) + 1))) buf = kept;
    return MixerImage(buf, uint32_t(cvt.len_cvt));
}

MadeClip makeBuiltInClip(const std::string& name, const MixerFormat& format) {
    MadeClip m;
    m.samples = synth::makeClip(name);
    if (!m.samples.empty()) m.mixed = toMixerFormat(m.samples, format);
    return m;
}

ClipMaker::ClipMaker(std::vector<std::string> names, MixerFormat format) : format_(format) {
    jobs_.reserve(names.size());
    for (auto& n : names) jobs_.push_back(Job{std::move(n), State::Queued, {}});
    worker_ = std::thread([this] { work(); });
}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

ClipMaker::Job* ClipMaker::find(const std::string& name) {
    for (Job& j : jobs_)
        if (j.name == name) return &j;
    return nullptr;
}

const ClipMaker::Job* ClipMaker::find(const std::string& name) const {
    for (const Job& j : jobs_)
        if (j.name == name) return &j;
    return nullptr;
}

void ClipMaker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto next = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state == State::Queued; });
        if (stop_ || next == jobs_.end()) break;
        next->state = State::Making;
        const std::string name = next->name;
        lock.unlock();
        MadeClip made = makeBuiltInClip(name, format_);
        lock.lock();
        next->made = std::move(made);
        next->state = State::Done;
        changed_.notify_all();
    }
    idle_ = true;
    changed_.notify_all();
}

bool ClipMaker::holds(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const Job* j = find(name);
    return j && j->state != State::Gone;
}

std::optional<MadeClip> ClipMaker::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    Job* j = find(name);
    if (!j || j->state == State::Gone) return std::nullopt;
    if (j->state == State::Queued) {
        // Not started: made here rather than waiting for the clips ahead of it.
        j->state = State::Gone;
        lock.unlock();
        return makeBuiltInClip(name, format_);
    }
    changed_.wait(lock, [j] { return j->state == State::Done; });
    j->state = State::Gone;
    return std::move(j->made);
}

size_t ClipMaker::dropFinished() {
    std::lock_guard lock(mutex_);
    size_t freed = 0;
    for (Job& j : jobs_) {
        if (j.state != State::Done) continue;
        freed += j.made.samples.size() * sizeof(int16_t) + j.made.mixed.size();
        j.made = MadeClip{};
        j.state = State::Gone;
    }
    return freed;
}

void ClipMaker::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle_; });
}

} // namespace eng
