/*
 * Pays the reward of each shown video at most once. Showing a video copies the slot's handler into
 * a record in a ring of kVideoHistory places, and later events find that record by id. A reused
 * place no longer matches the old id, so late events of a forgotten video change nothing.
 */
#include "services/ads/RewardSlot.h"

#include <string>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr const char* kLogCategory = "ads";

} // namespace

RewardSlot::VideoId RewardSlot::videoShown(uint64_t adSerial) {
    const VideoId id = nextId_++;
    // Video 17 lands in place 1 and overwrites video 1, since 17 % 16 is 1.
    Video& v = videos_[id % kVideoHistory];
    v.id = id;
    v.adSerial = adSerial;
    // Copied, not moved, so the slot keeps its handler for the next video.
    v.handler = handler_;
    v.earned = v.granted = v.ended = false;
    return id;
}

RewardSlot::Video* RewardSlot::find(VideoId video) {
    Video& v = videos_[video % kVideoHistory];
    // Unused places hold id 0, so without the zero check a lookup of 0 would match one.
    return v.id == video && video != 0 ? &v : nullptr;
}

const RewardSlot::Video* RewardSlot::find(VideoId video) const {
    const Video& v = videos_[video % kVideoHistory];
    return v.id == video && video != 0 ? &v : nullptr;
}

RewardSlot::VideoId RewardSlot::videoOf(uint64_t adSerial) const {
    // Videos shown without a serial store 0, which must not count as a match.
    if (adSerial == 0) return 0;
    for (const Video& v : videos_)
        if (v.id != 0 && v.adSerial == adSerial) return v.id;
    return 0;
}

bool RewardSlot::earned(VideoId video) {
    Video* v = find(video);
    if (!v) {
        eng::logWarn(kLogCategory, "reward reported for unknown video " + std::to_string(video) + "; ignored");
        return false;
    }
    if (v->earned) {
        eng::logDebug(kLogCategory, "reward of video " + std::to_string(video) + " reported again; paid once");
        return false;
    }
    v->earned = true;
    if (!v->handler) {
        eng::logDebug(kLogCategory, "reward of video " + std::to_string(video) + " earned with an empty slot");
        return false;
    }
    // Marked first and taken out of the record: the handler may show the next video or
    // refill the slot, and an earned event arriving from inside it must not pay twice.
    v->granted = true;
    Rewarded pay = std::move(v->handler);
    v->handler = nullptr;
    // The record is not touched after this call, because the handler may show enough videos to
    // reuse it.
    pay();
    return true;
}

void RewardSlot::closed(VideoId video) {
    if (Video* v = find(video)) v->ended = true;
}

void RewardSlot::failed(VideoId video) {
    if (Video* v = find(video)) v->ended = true;
}

bool RewardSlot::wasEarned(VideoId video) const {
    const Video* v = find(video);
    return v && v->earned;
}

bool RewardSlot::wasGranted(VideoId video) const {
    const Video* v = find(video);
    return v && v->granted;
}

bool RewardSlot::hasEnded(VideoId video) const {
    const Video* v = find(video);
    return v && v->ended;
}

} // namespace services
