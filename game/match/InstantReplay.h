#pragma once
// The instant replay of a round's deciding moment. While a round runs, every physics step
// records what the fight drew (DrawnRing: room taken when the fight starts, nothing allocated
// afterwards). When the round is decided (the round log counts it, however it ended), the
// recording goes on for a moment after the deciding contact; then the round end is held
// (Clock::setHeld: no steps, so the reload waits) and the last seconds play again in slow
// motion from copies of what was drawn (ReplayStage), seen by a camera of their own, with the
// deciding contact marked: a flash and a ring where the knock-out contact or the last hit
// landed, and a halo on the fighter's part or the weapon that made it. A tap, a click or a
// key skips it; the round end then goes on where it was held, so the next round starts as
// many steps after the decision as without the replay, later by the replay's length only.
//
// On in a run when the app says so (enabledForRun: a window's fights, not the demo, not
// headless unless asked) and the stored setting keys::InstantReplay is on, read at every round
// end. The "Replays Off" button of the replay's canvas stores it off.

#include <array>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/match/DrawnRing.h"
#include "game/match/ReplayStage.h"

namespace eng {
class Camera;
class RectTransform;
} // namespace eng

namespace game {

class barre;

struct InstantReplayTuning {
    float secondsBefore = 2.5f;    // of the round before the deciding contact
    float secondsAfter = 0.5f;     // and after it
    float slowMotion = 0.5f;       // the replay's speed against the game's
    float startDelay = 0.8f;       // game seconds from the decision to the replay (the result shows)
    float endPause = 0.3f;         // the last moment stays this long (real seconds)
    float skipGuard = 0.25f;       // real seconds at the start in which no tap or key skips
    eng::Vec2 stageOffset{0, 2000};   // where the copies stand, far from every arena
    eng::Color highlight{1.00f, 0.80f, 0.25f};
    float haloWidth = 0.1f;        // world units beyond the part's edge
    float markLeadIn = 0.6f;       // game seconds before the contact in which the ring closes in
    float flashSeconds = 0.3f;     // game seconds of the flash after the contact
    float flashAlpha = 0.9f;       // the flash at its brightest (less with calm effects)
    float viewMargin = 2.0f;       // world units kept between the mark and the view's edge
};

class InstantReplay : public eng::Component {
public:
    // Whether this run may play instant replays at all (the app sets it for the run).
    static inline bool enabledForRun = false;
    static inline const ResetBetweenRuns statics_{enabledForRun};

    InstantReplayTuning tuning;
    eng::Camera* ReplayCamera = nullptr;     // off; tagged as the main camera and made before the fight's
    eng::SceneObject* Stage = nullptr;       // off until the replay plays; the copies go under it
    eng::SceneObject* Mark = nullptr;        // the ring at the deciding contact (under Stage)
    eng::SceneObject* Flash = nullptr;       // the flash at the contact (under Stage)
    eng::SceneObject* Overlay = nullptr;     // the replay's canvas: badge, progress, hint, off button
    eng::RectTransform* Progress = nullptr;  // the progress bar's fill, full width as built

    enum class Phase { Watching, Decided, Playing, Done };
    Phase phase() const { return phase_; }
    bool playing() const { return phase_ == Phase::Playing; }
    // Ends a replay that plays: the round end goes on.
    void skip();
    // Stores the setting off and ends the replay (the "Replays Off" button).
    void turnOff();

    // The contact that decided the round, as the replay marks it.
    struct Contact {
        bool witnessed = false;      // seen as it landed (else placed at the loser's head)
        bool knockout = false;       // a knock-out contact, else the last hit
        eng::Vec2 point;
        long long step = 0;          // the ring's step that first shows it
        const eng::SceneObject* doer = nullptr;   // the fighter's part or the weapon that made it
    };
    const Contact& decidingContact() const { return contact_; }
    const DrawnRing& ring() const { return ring_; }
    const ReplayStage& stage() const { return stage_; }
    // The stretch replayed (ring indices) and its length in real seconds.
    int replayFrom() const { return from_; }
    int replayTo() const { return to_; }
    float replayLength() const;
    float replayTime() const { return playTime_; }

    // From the witnesses, as contacts are told.
    void noteKnockout(eng::Vec2 point, const eng::SceneObject& part);
    void noteHit(eng::Vec2 point, const eng::SceneObject& weapon, const barre& victim);

protected:
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

private:
    struct Seen {
        long long step = 0;   // the first step that shows it
        eng::Vec2 point;
        const eng::SceneObject* doer = nullptr;
        int victim = -1;      // the side that lost health (hits)
        bool knockout = false;
    };
    static constexpr size_t kSeen = 32;

    void setUp();
    void watchHealth(long long step);
    void decided(long long step);
    void findContact(long long step, int loser, bool knockout);
    void begin();
    void build();
    void show();
    bool skipAsked();
    void finish();
    int stepsOf(float seconds) const;
    const Seen* latest(bool knockout, int victim) const;

    DrawnRing ring_;
    ReplayStage stage_;
    Phase phase_ = Phase::Watching;
    int roundsSeen_ = 0;
    barre* bars_[2] = {nullptr, nullptr};        // blue's, red's
    eng::SceneObject* heads_[2] = {nullptr, nullptr};
    float hpBefore_[2] = {1, 1};                 // health at the step's start
    float hpSeen_[2] = {1, 1};                   // health as the witnesses last saw it
    long long lastDrop_[2] = {-1, -1};           // the step that first showed the last loss
    std::array<Seen, kSeen> seen_{};
    size_t seenCount_ = 0;                       // told so far (the array keeps the last kSeen)
    Contact contact_;
    long long captureUntil_ = 0, startAt_ = 0;
    bool willPlay_ = false;
    bool buildPending_ = false;
    int from_ = 0, to_ = 0;
    float playTime_ = 0;
    float fullWidth_ = 0;                        // of the progress fill
    uint32_t fingersDown_ = 0;                   // touches that began during the replay
};

} // namespace game
