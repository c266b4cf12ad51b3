#pragma once
// The single reward-handler slot of the mediation ad manager. A component that offers a
// rewarded video (unlock an item, revive a survival run, an extra spin of the prize wheel)
// puts its handler here and then asks for the video; whichever network shows it reports
// the outcome through the three events below.
//
// The networks' events come in any order and sometimes twice: "earned" (the player watched
// long enough) may arrive before or after "closed", a retry may repeat it, and a video that
// could not be shown reports "failed". The grant rule is therefore per video, not per event:
//   - the handler runs exactly once for a video that reported earned at least once,
//     whatever came before or after it (a late earned after the close still pays);
//   - it never runs for a video that only closed or failed;
//   - the handler that runs is the one in the slot when the video was shown, so a late
//     event of an earlier video cannot pay the offer the player chose afterwards.
// The handler stays in the slot after it ran: a later video without a new handler pays the
// same one again (the legacy watch-video button relies on that).
//
// Main thread only. No heap allocation per event; the last kVideoHistory videos are
// remembered, events of older ones are ignored.

#include <array>
#include <cstdint>
#include <functional>

namespace services {

class RewardSlot {
public:
    using Rewarded = std::function<void()>;
    using VideoId = uint64_t;
    static constexpr size_t kVideoHistory = 16;

    // Replaces the handler; an empty one clears the slot.
    void set(Rewarded handler) { handler_ = std::move(handler); }
    void clear() { handler_ = nullptr; }
    bool empty() const { return !handler_; }

    // A rewarded video is about to show; the network's events for it carry this id. The
    // ad's serial (AdEvent::adId, unique across the networks of one screen) lets the caller
    // find the video again from its events (videoOf).
    VideoId videoShown(uint64_t adSerial = 0);
    // The video shown for an ad serial (0: none, or too long ago).
    VideoId videoOf(uint64_t adSerial) const;
    // The last video shown (0: none yet): a caller that asked for a show sees whether one began.
    VideoId lastShown() const { return nextId_ - 1; }

    // The network's events. earned() returns true when this call paid the reward (the first
    // earned of the video, with a handler in the slot at show time).
    bool earned(VideoId video);
    void closed(VideoId video);
    void failed(VideoId video);

    // What became of a video: it reported earned / its handler ran / it closed or failed.
    bool wasEarned(VideoId video) const;
    bool wasGranted(VideoId video) const;
    bool hasEnded(VideoId video) const;

private:
    struct Video {
        VideoId id = 0;   // 0: no video in this place yet
        uint64_t adSerial = 0;
        Rewarded handler;
        bool earned = false;
        bool granted = false;
        bool ended = false;
    };
    Video* find(VideoId video);
    const Video* find(VideoId video) const;

    Rewarded handler_;
    std::array<Video, kVideoHistory> videos_{};
    VideoId nextId_ = 1;
};

} // namespace services
