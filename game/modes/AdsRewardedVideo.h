#pragma once
// A mode's rewarded video through the ad layer's manager: the offer's handler goes into the
// mediation manager's reward slot, the manager shows the video on whichever network has one
// (its one capability check, through the network that shows it), and the slot's rule pays it
// once for a video that earned. What the slot has no word for, this provider answers: a show
// that did not begin (no video anywhere, ads stopped, memory short) and a video that ended
// without its reward (closed early, failed to display) are told as failed, the second after
// kLateRewardGrace, since a network may report the reward shortly after the close. Answers
// are delivered by the provider's frame, never from inside request().
//
// One persistent copy, made where a mode first needs it while the ad manager is up; it
// installs itself as the modes' provider (in place of the stand-in's) and, when it goes,
// gives the place back to the stand-in if there is one. After its answer it clears the slot,
// so a later video of another button cannot pay the same offer again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/modes/RewardedVideo.h"

namespace game {

class AdsRewardedVideo : public eng::Component, public RewardedVideo {
public:
    static constexpr double kLateRewardGrace = 1.0;   // seconds of the unscaled clock
    static inline AdsRewardedVideo* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    void request(const std::string& placement, Paid paid, Failed failed) override;
    bool busy() const { return pending_.active; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void answerPaid();
    void answerFailed(const std::string& why);

    struct Pending {
        bool active = false;
        uint64_t video = 0;      // the reward slot's video, 0: the show did not begin
        double endedAt = -1;     // when the slot saw it end without its reward
        Paid paid;
        Failed failed;
    };
    struct Refused {
        Failed failed;
        std::string why;
    };
    Pending pending_;
    std::vector<Refused> refused_;
};

} // namespace game
