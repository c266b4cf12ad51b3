// The survival half of the health bar: a survival bar's score, the game over with its result
// screen, the revive by a rewarded video and the replay. A survival run ends when the
// player's bar empties; the first bar to empty decides it (a two-player run has two).
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/ads/BigBanner.h"
#include "game/analytics/AMAnalytics.h"
#include "game/fighters/AiSetup.h"
#include "game/fighters/skinad.h"
#include "game/match/GameManager.h"
#include "game/match/RoundDecided.h"
#include "game/match/barre.h"
#include "game/match/endgame.h"
#include "game/modes/RewardedVideo.h"
#include "game/modes/SurvivalFreeze.h"
#include "game/modes/SurvivorMapGeneration.h"

namespace game {
namespace {

// Floats as the result screen writes them: the shortest text that reads back the same
// (12.5 stays "12.5", 3 is "3").
std::string general(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void setAlpha(eng::TextMesh* t, float a) {
    if (t) t->color = t->color.withAlpha(a);
}

eng::Text* uiText(eng::Scene& s, const char* name) {
    eng::SceneObject* o = s.find(name);
    return o ? o->getComponent<eng::Text>() : nullptr;
}

// The label of a result button: the text on its first child.
void setLabel(eng::SceneObject* button, const char* text) {
    if (!button || button->children().empty()) return;
    if (auto* t = button->children().front()->getComponent<eng::TextMesh>()) t->text = text;
}

// Every sprite object of that name, inactive ones included.
template <class Fn> void forEachButton(eng::Scene& s, const char* name, Fn&& fn) {
    s.forEachObjectOfType<eng::SpriteRenderer>(
        [&](eng::SpriteRenderer& r) {
            if (r.object().name() == name) fn(r.object());
        },
        true);
}

void hideEfface(eng::Scene& s) {
    for (eng::SceneObject* o : s.findAllWithTag(tags::Efface)) o->setActive(false);
}

bool isDemo() { return AiSetup::blueAiLevel > 0; }

// The survival screens keep the big banner (the medium rectangle) clear of the result.
void hideLargeBanner() {
    if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
}

} // namespace

void barre::showBestScore() {
    if (highScore) highScore->text = "Best Score : " + general(storeOf(*this).get(keys::HighScore));
}

void barre::showSurvivalScore() {
    // Rounded to the nearest whole point, halves to the even neighbour (2.5 shows 2).
    if (!score) return;
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::nearbyint(TimeRecord)));
    const std::string_view shown(buf, size_t(end - buf));
    if (ec == std::errc() && score->text != shown) score->text.assign(shown);
}

// In the step that finds the bar empty: the first bar to empty ends the run; a bar emptied
// after it only stops.
void barre::survivalEmptied() {
    STOP = true;
    if (!decideRound(*this)) return;
    if (eng::SceneObject* head = scene().find(names::Blue.head))
        SurvivalFreeze::freeze(*this, head->getComponent<eng::RigidBody>());
    if (OptionPlay && OptionPlay->TwoPlayerSurvival) twoPlayerSurvivalEmptied();
    if (!SurvivalModeOff) survivalGameOver();
    logDecidedRound(*this, true, "game over", SurvivalModeOff && AutreJoueurVie ? AutreJoueurVie->TimeRecord : TimeRecord);
}

// Either player down ends a two-player run; the result shows the other bar's score.
void barre::twoPlayerSurvivalEmptied() {
    if (eng::SceneObject* head = scene().find(names::Red.head))
        SurvivalFreeze::freeze(*this, head->getComponent<eng::RigidBody>());
    setAlpha(score, 0);
    writeResult(AutreJoueurVie ? AutreJoueurVie->TimeRecord : 0);
    showResultButtons();
}

void barre::survivalGameOver() {
    timeToReset = isDemo() ? kDemoReplaySteps : 0;   // a player's run waits for the player
    setAlpha(score, 0);
    writeResult(TimeRecord);
    showResultButtons();
}

// The result lines; the best score is only ever raised (the demo's runs are nobody's).
void barre::writeResult(float record) {
    Store store = storeOf(*this);
    const float best = isDemo() ? store.get(keys::HighScore) : store.raise(keys::HighScore, record);
    eng::Scene& s = scene();
    scoreText = uiText(s, names::TextScore);
    bestScoreText = uiText(s, names::BestTextScore);
    if (scoreText) scoreText->text = "Score : " + general(record);
    if (bestScoreText) bestScoreText->text = "Best Score : " + general(best);
    if (highScore) highScore->text = "Best Score : " + general(best);   // the line over the run too
}

// Replay always; the revive while the run still has one (it is spent when its video pays).
// Everything else stops where it is: the minions, the limbs, the blocks.
void barre::showResultButtons() {
    eng::Scene& s = scene();
    if (!survivalSystem) survivalSystem = s.findObjectOfType<SurvivorMapGeneration>();
    const bool revive = !isDemo() && survivalSystem && survivalSystem->NumberReset > 0;
    forEachButton(s, names::ReplaySurvival, [](eng::SceneObject& b) { b.setActive(true); });
    forEachButton(s, names::WatchVideo, [&](eng::SceneObject& b) {
        if (!revive) return;
        setLabel(&b, ischeckAd2 ? kVideoComingLabel : kWatchVideoLabel);
        b.setActive(true);
    });
    hideEfface(s);
    s.forEachObjectOfType<skinad>(
        [this](skinad& part) { SurvivalFreeze::freeze(*this, part.getComponent<eng::RigidBody>()); }, true);
}

void barre::finPartie(eng::Vec2 position) {
    eng::Scene& s = scene();
    eng::SceneObject* camObj = s.find(names::MainCamera);
    auto* cam = camObj ? camObj->getComponent<eng::Camera>() : nullptr;
    if (!cam) return;
    const eng::Vec3 world = cam->screenToWorldPoint({position.x, position.y, 0});
    // The result buttons are on the UI layer: a minion or a platform behind one never takes
    // its touch.
    eng::Collider* hit = s.physics().overlapPoint(world.xy(), eng::layerBit(layers::Ui));
    if (!hit) return;
    const std::string& name = hit->object().name();
    if (name == names::WatchVideo) askRevive();
    else if (name == names::ReplaySurvival) replaySurvival();
}

// One request at a time. The revive is spent when the video pays (VideoWatches), not when it
// is asked for; a video that does not come re-arms the button.
void barre::askRevive() {
    if (ischeckAd2) return;
    ischeckAd2 = true;
    hideLargeBanner();
    if (OptionPlay) OptionPlay->ischeckBarrscript = true;
    forEachButton(scene(), names::WatchVideo, [](eng::SceneObject& b) { setLabel(&b, kVideoComingLabel); });
    if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("ADS", "RewardedRevive", "Admob");
    RewardedVideo* video = RewardedVideo::provider;
    if (!video) {
        reviveFailed("no ad layer to show a video");
        return;
    }
    video->request("RewardedRevive", alive_.guard([this] { VideoWatches(); }),
                   alive_.guard([this](const std::string& why) { reviveFailed(why); }));
}

void barre::reviveFailed(const std::string& why) {
    eng::logInfo("survival", "no revive: " + why);
    ischeckAd2 = false;
    if (OptionPlay) OptionPlay->ischeckBarrscript = false;
    forEachButton(scene(), names::WatchVideo, [](eng::SceneObject& b) { setLabel(&b, kNoVideoLabel); });
}

void barre::replaySurvival() {
    if (!ischeckAd) {
        if (AdCaller::_inst) AdCaller::_inst->callads();
        ischeckAd = true;
    }
    runtime().scenes().load(scene().name());
    hideLargeBanner();
}

// The revive video paid: the run's revive is spent now, and every bar revives at its next
// step.
void barre::VideoWatches() {
    if (!survivalSystem) survivalSystem = scene().findObjectOfType<SurvivorMapGeneration>();
    if (survivalSystem && survivalSystem->NumberReset > 0) survivalSystem->NumberReset -= 1;
    scene().forEachObjectOfType<barre>([](barre& b) { b.RewardDisplay = true; }, true);
    if (OptionPlay) OptionPlay->ischeckBarrscript = false;
    hideLargeBanner();
}

// The run goes on where it stopped: same score, same terrain, full health.
void barre::applyRevive() {
    RewardDisplay = false;
    setAlpha(score, 1);
    if (scoreText) scoreText->text.clear();
    if (bestScoreText) bestScoreText->text.clear();
    eng::Scene& s = scene();
    if (!roundDecided(*this)) return;   // another bar revived the run this step
    for (const char* name : {names::WatchVideo, names::ReplaySurvival})
        forEachButton(s, name, [](eng::SceneObject& b) { b.setActive(false); });
    SurvivalFreeze::restore(*this);
    hideEfface(s);
    s.forEachObjectOfType<barre>([](barre& b) {
        b.Hp = 1;
        b.HpMemo = 1;
        b.STOP = false;
    });
    reopenRound(*this);
}

} // namespace game
