#pragma once
// Makes the built-in clips on a worker thread, so the first frame does not wait for the
// synthesizer. The worker goes through the clips in the given order; each finished clip (its
// samples and the mixer's copy in the device's format) is kept whole until the audio system
// takes it. A clip taken before the worker is done with it is waited for when the worker is
// making it, and made on the spot by the caller when the worker has not started it: the
// caller never gets a missing or half-made clip, and no clip is made twice.
//
// Only the taking thread (the game's) touches AudioClip objects; the worker touches nothing
// but its own results.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// The device's sample layout, which the mixer's copy of a clip is converted to.
struct MixerFormat {
    int rate = 44100;
    uint16_t format = 0;   // an SDL audio format
    int channels = 2;
};

// The mixer's copy of a clip: SDL-allocated bytes in the device's format. Moves only; frees
// its bytes unless release()d.
class MixerImage {
public:
    MixerImage() = default;
    MixerImage(uint8_t* bytes, uint32_t size) : bytes_(bytes), size_(size) {}
    MixerImage(MixerImage&& o) noexcept : bytes_(o.bytes_), size_(o.size_) {
        o.bytes_ = nullptr;
        o.size_ = 0;
    }
    MixerImage& operator=(MixerImage&& o) noexcept;
    MixerImage(const MixerImage&) = delete;
    MixerImage& operator=(const MixerImage&) = delete;
    ~MixerImage();

    explicit operator bool() const { return bytes_ != nullptr; }
    const uint8_t* data() const { return bytes_; }
    uint32_t size() const { return size_; }
    // Hands the bytes over (to a mixer chunk, which frees them with SDL_free).
    uint8_t* release();

private:
    uint8_t* bytes_ = nullptr;
    uint32_t size_ = 0;
};

// Mono 16-bit clip samples at the synthesizer's rate, converted to `format` the way the mixer
// converts a loaded sound; empty (with SDL's error set) when SDL cannot convert. Safe on any
// thread once the audio subsystem is up.
MixerImage toMixerFormat(const std::vector<int16_t>& samples, const MixerFormat& format);

struct MadeClip {
    std::vector<int16_t> samples;
    MixerImage mixed;   // empty when the conversion failed
};

// Synthesizes `name` and converts it: what the worker does for each clip.
MadeClip makeBuiltInClip(const std::string& name, const MixerFormat& format);

class ClipMaker {
public:
    // Starts the worker on `names`, in that order.
    ClipMaker(std::vector<std::string> names, MixerFormat format);
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;
    // Stops the worker after the clip in its hands and drops what was not taken.
    ~ClipMaker();

    // Whether `name` is still to be taken from here.
    bool holds(const std::string& name) const;
    // The clip `name`, finished by the worker, waited for, or made here; nullopt when it is not
    // one of this maker's or was taken already.
    std::optional<MadeClip> take(const std::string& name);
    // Drops the finished clips nobody took (low memory); they are made again on demand.
    // Returns the bytes freed.
    size_t dropFinished();
    // Blocks until the worker has nothing left to do (tests, benchmarks).
    void waitIdle();

private:
    enum class State { Queued, Making, Done, Gone };
    struct Job {
        std::string name;
        State state = State::Queued;
        MadeClip made;
    };
    void work();
    Job* find(const std::string& name);
    const Job* find(const std::string& name) const;

    const MixerFormat format_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> jobs_;   // fixed after construction: only states and results change
    bool stop_ = false;
    bool idle_ = false;
    std::thread worker_;   // last: starts once everything above is in place
};

} // namespace eng
