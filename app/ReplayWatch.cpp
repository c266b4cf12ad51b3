#include "app/ReplayWatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/App.h"
#include "app/DevKeys.h"
#include "app/ReplayPlayer.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/GameStatics.h"

namespace app {
namespace {

// Watching time that plays no frame at all (frames of zero length) is let go after this many.
constexpr int kMostFramesPerAdvance = 10'000;
// Time left over below this plays no frame (frame times are floats: fifty of 0.02 s are not
// exactly one second).
constexpr double kTolerance = 1e-6;

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

} // namespace

ReplayWatch::ReplayWatch(const Replay& replay) : replay_(replay), frameCount_(static_cast<long long>(replay.frameCount())) {
    Replay::Cursor c(replay_);
    while (const ReplayFrame* f = c.next()) total_ += f->dt;
}

ReplayWatch::~ReplayWatch() {
    runtime_.reset();
    game::resetStatics();
}

// A run starts as `--replay` starts it: the old run goes first (its components' last hooks
// still see the statics), then the statics are reset and the new run built.
void ReplayWatch::start() {
    devKeys_.reset();
    runtime_.reset();
    game::resetStatics();
    const ReplaySetup& s = replay_.setup;
    eng::RuntimeOptions ro;
    ro.headless = true;   // the viewer draws the run; the run itself has no window or sound
    ro.screenWidth = s.width;
    ro.screenHeight = s.height;
    ro.seed = s.seed;
    runtime_ = std::make_unique<eng::Runtime>(ro);
    ReplayPlayer::startStores(*runtime_, replay_);
    if (onStart) onStart(*runtime_);
    content::registerScenes(*runtime_);
    startRun(*runtime_, s);
    if (s.fightMode == 3) devKeys_ = std::make_unique<DevKeys>();
    cursor_ = std::make_unique<Replay::Cursor>(replay_);
    frame_ = 0;
    played_ = 0;
    budget_ = 0;
    ended_ = false;
}

// One recorded frame, as the program plays it back: its input, its frame time, the demo's
// developer keys.
bool ReplayWatch::playOne(std::string& error) {
    eng::Runtime& rt = *runtime_;
    rt.input().beginFrame();
    const ReplayFrame* f = cursor_->next();
    if (!f || uint64_t(rt.clock().stepCount()) != f->step) {
        error = ReplayPlayer::leftAt(frame_);
        return false;
    }
    ReplayPlayer::feed(rt, *f);
    float dt = f->dt;
    if (devKeys_) dt = devKeys_->beginFrame(rt, dt);
    rt.frame(dt);
    if (devKeys_) devKeys_->endFrame(rt);
    ++frame_;
    played_ += f->dt;
    budget_ -= f->dt;
    if (rt.quitRequested()) ended_ = true;
    return true;
}

void ReplayWatch::setPaused(bool p) {
    paused_ = p;
    budget_ = 0;
}

void ReplayWatch::faster() { speedIndex_ = std::min(speedIndex_ + 1, int(std::size(kSpeeds)) - 1); }
void ReplayWatch::slower() { speedIndex_ = std::max(speedIndex_ - 1, 0); }

bool ReplayWatch::advance(double seconds, std::string& error) {
    if (paused_ || atEnd()) {
        budget_ = 0;
        return true;
    }
    budget_ += seconds * speed();
    for (int n = 0; budget_ > kTolerance && !atEnd() && n < kMostFramesPerAdvance; ++n)
        if (!playOne(error)) return false;
    if (atEnd()) budget_ = 0;
    return true;
}

bool ReplayWatch::step(long long frames, std::string& error) {
    setPaused(true);
    return seek(frame_ + frames, error);
}

bool ReplayWatch::seek(long long target, std::string& error) {
    target = std::clamp(target, 0LL, frameCount_);
    if (target == frame_) return true;
    const bool back = target < frame_;
    // Frames played one at a time while paused are watched, not skipped.
    if (back || target > frame_ + 1) seeked_ = true;
    const auto t0 = std::chrono::steady_clock::now();
    if (back) start();
    const long long from = frame_;
    const double playedBefore = played_;
    while (frame_ < target && !ended_)
        if (!playOne(error)) return false;
    budget_ = 0;
    last_.frames = frame_ - from;
    last_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    last_.playSeconds = played_ - playedBefore;
    last_.fromStart = back;
    if (last_.frames > 1) {
        eng::logInfo("watch", std::string(back ? "back to frame " : "on to frame ") + std::to_string(frame_) + ": " +
                                  std::to_string(last_.frames) + " frames (" + seconds(last_.playSeconds) +
                                  " s of play" + (back ? ", from the run's start" : "") + ") in " +
                                  seconds(last_.seconds) + " s, " + std::to_string(std::lround(last_.timesRealTime())) +
                                  " times real time");
    }
    return true;
}

bool ReplayWatch::seekBy(double secondsBy, std::string& error) {
    // Frames are as long as the recording's average frame.
    const double frameTime = frameCount_ > 0 && total_ > 0 ? total_ / double(frameCount_) : 0.02;
    return seek(frame_ + std::llround(secondsBy / frameTime), error);
}

ReplayWatch::End ReplayWatch::endCheck(std::string& line) {
    if (!atEnd()) {
        line = "the replay was watched to frame " + std::to_string(frame_) + " of " + std::to_string(frameCount_) +
               ": its end was not checked";
        return End::NotReached;
    }
    if (seeked_) {
        line = "the viewer seeked in the replay: its end was not checked";
        return End::NotChecked;
    }
    return ReplayPlayer::endsAs(replay_.finalHash, runStateHash(*runtime_), line) ? End::Matches : End::Diverged;
}

} // namespace app
