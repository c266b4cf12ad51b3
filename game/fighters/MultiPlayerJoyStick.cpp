#include "game/fighters/MultiPlayerJoyStick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/GameContext.h"
#include "game/analytics/AMAnalytics.h"
#include "game/fighters/CameraGlide.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/match/endgame.h"
#include "game/modes/MatchMode.h"

namespace game {

void MultiPlayerJoyStick::start() {
    // Every load of the fight scene starts a round (the round log counts its steps from here).
    RoundLog::roundStartStep = runtime().clock().stepCount();
    Store store = storeOf(*this);
    // A practice fight is not the player's first game: it stores and reports nothing.
    if (!practising()) {
        if (store.get(keys::FirstGame) == 0) {
            store.set(keys::FirstGame, 1);
            if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("FirstTimeEvent", "GamePlay");
        }
        if (AMAnalytics::inst)
            AMAnalytics::inst->ReportEvent("LevelStart", "Level " + std::to_string(store.get(keys::Levels)));
    }

    if (!cam) cam = getComponent<eng::Camera>();
    if (cam) cam->orthographicSize = tailleCamera;
    SmouthCamera = tailleCamera;
    if (!SkinChoose) SkinChoose = findGameManager(scene());

    // The configuration forgets the camera of every scene that goes (GameManager's scene
    // references): this one becomes its camera unless the scene already gave it one.
    GameManager* gm = GameManager::instance;
    if (gm && cam && !gm->CameNewScene) {
        gm->CameNewScene = cam;
        if (gm->screen) gm->screen->worldCamera = cam;
        gm->source = cam->getComponent<eng::AudioSource>();
    }
}

float MultiPlayerJoyStick::sizeFor(float d) const {
    if (!SkinChoose) return -1;
    if (!SkinChoose->Survival)
        return SkinChoose->OnePlayer ? kBaseSize + (d - kBaseDistance) / 5 : kBaseSize + (d - kBaseDistance) * 0.25f;
    if (SkinChoose->TwoPlayerSurvival) {
        float s = kBaseSize + (d - kBaseDistance) / 10;
        return s <= TwoPlayerFocusValue ? TwoPlayerFocusValue : s;
    }
    return -1;
}

// The arena is built by the bootstrap before the first frame, after this camera's start: the
// zones are looked up at the first frame.
void MultiPlayerJoyStick::findKnockouts() {
    knockoutsFound_ = true;
    knockouts_.clear();
    for (endgame* zone : scene().findObjectsOfType<endgame>())
        zone->object().forEachComponent<eng::Collider>([this](eng::Collider& c) { knockouts_.push_back(&c); });
}

float MultiPlayerJoyStick::sizeToShowKnockouts(eng::Vec2 c) const {
    const float aspect = cam && cam->aspect() > 0 ? cam->aspect() : 16.0f / 9.0f;
    float need = 0;
    for (const eng::Collider* col : knockouts_) {
        if (col->isDestroyed() || !col->object().activeInHierarchy()) continue;
        eng::Vec2 mn, mx;
        col->bounds(mn, mx);
        // Only the part on the stage.
        mn = {std::max(mn.x, StageMin.x), std::max(mn.y, StageMin.y)};
        mx = {std::min(mx.x, StageMax.x), std::min(mx.y, StageMax.y)};
        if (mn.x > mx.x || mn.y > mx.y) continue;
        // The zone's point nearest the centre, moved KnockoutMargin into the zone.
        auto into = [this](float v, float lo, float hi) {
            if (v <= lo) return std::min(lo + KnockoutMargin, hi);
            if (v >= hi) return std::max(hi - KnockoutMargin, lo);
            return v;
        };
        eng::Vec2 p{into(c.x, mn.x, mx.x), into(c.y, mn.y, mx.y)};
        need = std::max({need, std::fabs(p.y - c.y), std::fabs(p.x - c.x) / aspect});
    }
    return std::min(need, MaxKnockoutSize);
}

void MultiPlayerJoyStick::update() {
    if (!SkinChoose || !Joueur) return;
    if (!knockoutsFound_) findKnockouts();
    eng::Vec3 p1 = Joueur->transform().position();
    eng::Vec3 p2 = Joueur2 ? Joueur2->transform().position() : p1;
    float d = distance(p1, p2);
    eng::Vec2 mid{(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f};
    eng::Vec2 target = mid;
    float gainX = kGain;
    if (!SkinChoose->Survival) {
        if (SkinChoose->OnePlayer) target = {(5 * p1.x + p2.x) / 6, (5 * p1.y + p2.y) / 6};
    } else if (SkinChoose->TwoPlayerSurvival) {
        gainX = kTwoPlayerSurvivalGain;
    } else {
        target = p1.xy();
    }
    glide(transform(), target, delay, gainX, kGain, runtime().clock().deltaTime(), xpos, ypos);
    eng::Vec3 c = transform().position();
    Zoom = {c.x - p1.x, c.y - p1.y, 0};
    float size = sizeFor(d);
    if (size >= 0 && KeepKnockoutsInView && !SkinChoose->Survival && !knockouts_.empty())
        size = std::max(size, sizeToShowKnockouts(c.xy()));
    if (size >= 0) {
        tailleCamera = size;
        if (cam) cam->orthographicSize = size;
    }
}

} // namespace game
