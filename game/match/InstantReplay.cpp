#include "game/match/InstantReplay.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/match/ReplayWitness.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;   // one physics step of game time

// Room for `steps` steps of a fight: more than a fight shows at once (some 65 to 85 sprites and
// texts, one to three lines, a few sparks), so a crowded moment keeps the whole stretch too; a
// moment more crowded still keeps a shorter one. About 1.1 MB for three seconds.
DrawnRing::Capacity capacityFor(int steps) {
    DrawnRing::Capacity c;
    c.steps = steps;
    c.shapes = steps * 112;
    c.lines = steps * 6;
    c.points = steps * 32;
    c.bursts = steps * 6;
    c.particles = steps * 64;
    return c;
}

eng::SpriteRenderer* spriteOf(eng::SceneObject* o) { return o ? o->getComponent<eng::SpriteRenderer>() : nullptr; }

void setLook(eng::SceneObject* o, eng::Vec2 at, float scale, float alpha) {
    eng::SpriteRenderer* s = spriteOf(o);
    if (!s) return;
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->transform().setLocalScale({scale, scale, 1});
    s->color = s->color.withAlpha(alpha);
}

} // namespace

int InstantReplay::stepsOf(float seconds) const { return int(std::lround(seconds / kStep)); }

float InstantReplay::replayLength() const {
    const float slow = tuning.slowMotion > 0 ? tuning.slowMotion : 1.0f;
    return float(to_ - from_) * kStep / slow + tuning.endPause;
}

void InstantReplay::start() {
    eng::Scene& s = scene();
    for (int side = 0; side < 2; ++side) {
        const names::Side& n = names::side(side == 1);
        if (eng::SceneObject* o = s.findIncludingInactive(n.healthBar)) bars_[side] = o->getComponent<barre>();
        heads_[side] = s.findIncludingInactive(n.head);
        if (bars_[side]) hpBefore_[side] = hpSeen_[side] = bars_[side]->Hp;
    }
    roundsSeen_ = RoundLog::roundsDecided;
}

// The first step: the arena is built by now. Takes what the fight draws and puts a witness on
// every knock-out object and every weapon part that takes health.
void InstantReplay::setUp() {
    eng::Scene& s = scene();
    ring_.track(s, &object(), capacityFor(stepsOf(tuning.secondsBefore + tuning.secondsAfter) + 2));
    s.forEachObjectOfType<endgame>(
        [this](endgame& e) { e.object().addComponent<ReplayWitness>().replay = this; }, true);
    s.forEachObjectOfType<WeaponCollisionManager>(
        [this](WeaponCollisionManager& w) {
            auto& witness = w.object().addComponent<ReplayWitness>();
            witness.replay = this;
            witness.hits = &w;
        },
        true);
}

void InstantReplay::watchHealth(long long step) {
    for (int side = 0; side < 2; ++side) {
        if (!bars_[side]) continue;
        const float hp = bars_[side]->Hp;
        if (hp < hpBefore_[side]) lastDrop_[side] = step;
        hpBefore_[side] = hpSeen_[side] = hp;
    }
}

void InstantReplay::fixedUpdate() {
    const long long step = runtime().clock().stepCount();
    if (!ring_.tracked()) setUp();
    watchHealth(step);
    if (phase_ == Phase::Watching || (phase_ == Phase::Decided && step <= captureUntil_)) ring_.capture(step);
    if (phase_ == Phase::Watching && RoundLog::roundsDecided != roundsSeen_) decided(step);
    if (phase_ == Phase::Decided && step >= startAt_) {
        if (willPlay_) begin();
        else phase_ = Phase::Done;
    }
}

void InstantReplay::noteKnockout(eng::Vec2 point, const eng::SceneObject& part) {
    if (phase_ != Phase::Watching) return;
    seen_[seenCount_++ % kSeen] = {runtime().clock().stepCount() + 1, point, &part, -1, true};
}

void InstantReplay::noteHit(eng::Vec2 point, const eng::SceneObject& weapon, const barre& victim) {
    if (phase_ != Phase::Watching) return;
    const int side = &victim == bars_[0] ? 0 : (&victim == bars_[1] ? 1 : -1);
    if (side < 0 || !(victim.Hp < hpSeen_[side])) return;
    hpSeen_[side] = victim.Hp;
    seen_[seenCount_++ % kSeen] = {runtime().clock().stepCount() + 1, point, &weapon, side, false};
}

const InstantReplay::Seen* InstantReplay::latest(bool knockout, int victim) const {
    const size_t kept = std::min(seenCount_, kSeen);
    for (size_t k = 0; k < kept; ++k) {
        const Seen& s = seen_[(seenCount_ - 1 - k) % kSeen];
        if (s.knockout == knockout && (knockout || s.victim == victim)) return &s;
    }
    return nullptr;
}

// The knock-out contact, or the hit that emptied the bar. Health lost to something no witness
// saw (the last loss came later than the last hit seen) is marked at the loser's head.
void InstantReplay::findContact(long long step, int loser, bool knockout) {
    const Seen* s = latest(knockout, loser);
    if (s && (knockout || s->step == lastDrop_[loser])) {
        contact_ = {true, knockout, s->point, s->step, s->doer};
        return;
    }
    contact_ = {};
    contact_.knockout = knockout;
    contact_.step = !knockout && lastDrop_[loser] >= 0 ? lastDrop_[loser] : step;
    if (heads_[loser]) contact_.point = heads_[loser]->transform().position().xy();
}

void InstantReplay::decided(long long step) {
    roundsSeen_ = RoundLog::roundsDecided;
    const RoundResult& r = RoundLog::lastRound;
    const int loser = r.winnerSide == 0 ? 1 : 0;
    findContact(step, loser, r.reason != "empty bar");
    captureUntil_ = contact_.step + stepsOf(tuning.secondsAfter);
    startAt_ = std::max(step + stepsOf(tuning.startDelay), captureUntil_);
    willPlay_ = storeOf(*this).get(keys::InstantReplay) == 1 && ring_.stepCount() > 1;
    phase_ = Phase::Decided;
}

// Holds the round end (the rest of this frame's steps too) and plays from the next frame.
void InstantReplay::begin() {
    from_ = std::min(ring_.indexOf(contact_.step - stepsOf(tuning.secondsBefore)), ring_.stepCount() - 1);
    to_ = ring_.stepCount() - 1;
    runtime().clock().setHeld(true);
    if (eng::Log::enabled(eng::LogLevel::Debug))
        eng::logDebug("replay", "instant replay of steps " + std::to_string(ring_.at(from_).step) + " to " +
                                    std::to_string(ring_.at(to_).step) + ", the deciding contact at step " +
                                    std::to_string(contact_.step) + (contact_.witnessed ? "" : " (not witnessed)"));
    phase_ = Phase::Playing;
    buildPending_ = true;
    playTime_ = 0;
    fingersDown_ = 0;
}

void InstantReplay::build() {
    stage_.build(scene(), Stage, ring_, from_, to_, tuning.stageOffset,
                 {contact_.doer, tuning.highlight, tuning.haloWidth});
    setActive(Stage, true);
    setActive(Overlay, true);
    if (ReplayCamera) ReplayCamera->setEnabled(true);
    if (Progress) fullWidth_ = eng::Vec2(Progress->sizeDelta).x;
    show();
}

void InstantReplay::update() {
    if (phase_ != Phase::Playing) return;
    if (buildPending_) {
        buildPending_ = false;
        build();
        return;
    }
    playTime_ += runtime().clock().unscaledDeltaTime();
    if (skipAsked() || playTime_ >= replayLength()) {
        finish();
        return;
    }
    show();
}

// A touch that began during the replay and is lifted, a key, or the back key; nothing in the
// first moments, so a tap meant for the fight does not skip what it has not seen.
bool InstantReplay::skipAsked() {
    const eng::Input& in = runtime().input();
    const bool guard = playTime_ < tuning.skipGuard;
    for (const eng::Touch& t : in.touches()) {
        const uint32_t bit = t.fingerId >= 0 && t.fingerId < 32 ? 1u << t.fingerId : 0u;
        if (t.phase == eng::TouchPhase::Began && !guard) fingersDown_ |= bit;
        else if ((t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) && (fingersDown_ & bit))
            return true;
    }
    if (guard) return false;
    return in.backPressed() || in.anyKeyPressed();
}

void InstantReplay::show() {
    const float slow = tuning.slowMotion > 0 ? tuning.slowMotion : 1.0f;
    const float played = std::min(playTime_, float(to_ - from_) * kStep / slow);
    const float at = float(from_) + played * slow / kStep;
    const DrawnRing::View view = stage_.show(ring_, at);
    const eng::Vec2 offset = tuning.stageOffset;

    // The mark: a ring closing in on the contact, a flash as it lands, then a slow pulse.
    const float since = (at - float(ring_.indexOf(contact_.step))) * kStep;
    const eng::Vec2 point = contact_.point + offset;
    if (since < -tuning.markLeadIn) {
        setLook(Mark, point, 1, 0);
    } else if (since < 0) {
        const float u = 1 + since / tuning.markLeadIn;
        setLook(Mark, point, eng::lerp(3.0f, 1.0f, u), 0.8f * u);
    } else {
        setLook(Mark, point, 1 + 0.12f * std::sin(since * 9.4f), 0.95f);
    }
    if (since >= 0 && since < tuning.flashSeconds) {
        const float u = since / tuning.flashSeconds;
        setLook(Flash, point, eng::lerp(0.5f, 3.0f, u), tuning.flashAlpha * (1 - u));
    } else {
        setLook(Flash, point, 1, 0);
    }

    // The camera as it was, widened when the mark would be outside the view.
    if (ReplayCamera && view.present) {
        const float aspect = float(std::max(1, runtime().screenWidth())) / float(std::max(1, runtime().screenHeight()));
        const eng::Vec2 d = contact_.point - view.pos;
        const float needed = std::max(std::fabs(d.y) + tuning.viewMargin, (std::fabs(d.x) + tuning.viewMargin) / aspect);
        eng::Transform& t = ReplayCamera->transform();
        t.setPosition({view.pos.x + offset.x, view.pos.y + offset.y, t.position().z});
        t.setAngle(view.angle);
        ReplayCamera->orthographicSize = std::max(view.size, needed);
        ReplayCamera->backgroundColor = view.background;
    }
    if (Progress) {
        const eng::Vec2 size = Progress->sizeDelta;
        Progress->sizeDelta = eng::Vec2{fullWidth_ * eng::clamp01(playTime_ / replayLength()), size.y};
    }
}

void InstantReplay::finish() {
    setActive(Stage, false);
    setActive(Overlay, false);
    if (ReplayCamera) ReplayCamera->setEnabled(false);
    runtime().clock().setHeld(false);
    phase_ = Phase::Done;
}

void InstantReplay::skip() {
    if (phase_ == Phase::Playing) finish();
}

void InstantReplay::turnOff() {
    storeOf(*this).set(keys::InstantReplay, 0);
    skip();
}

// Leaving the fight while a replay plays (a scene load, the object switched off) lets the
// round end go.
void InstantReplay::onDisable() {
    if (phase_ == Phase::Playing) finish();
}

} // namespace game
