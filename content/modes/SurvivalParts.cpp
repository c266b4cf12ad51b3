// Survival in the fight scene: the player's bar becomes the survival bar (score, best score,
// result screen), the pool of minions and the spawner that brings them, and the terrain the
// bootstrap builds in place of an arena.
#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/modes/Modes.h"
#include "game/ads/AdsManager.h"
#include "game/modes/AdsRewardedVideo.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/DestroyerManager.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/fighters/explsionActiveKnockBack.h"
#include "game/fighters/ZoomScaledHud.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/match/barre.h"
#include "game/modes/MinionSpawner.h"

namespace content {
namespace {

using namespace eng;

constexpr int kHudLayer = 5;

struct SurvivalTuning {
    int minions = 8;
    Vec2 poolPlace{0, -60};        // where the pool waits, out of sight
    float scoreY = 10.6f, bestY = 9.0f;   // camera-local, under the top edge
    float scoreSize = 2.2f, bestSize = 0.8f, hintSize = 0.75f;
    float hintY = 7.6f;
    Vec2 hintBacking{22, 1.35f};
    float bannerTop = 222;         // canvas units: the opening banner under the hint at every size
    int hintSteps = 300;           // the hint goes after 6 s (and at a game over)
    Vec2 replayAt{-5.6f, -3.0f}, replaySize{7.5f, 2.1f};
    Vec2 videoAt{5.6f, -3.0f}, videoSize{11.5f, 2.1f};
    Vec2 cardAt{0, 1.2f}, cardSize{25, 11.5f};
    float scoreTextY = 70, bestTextY = 16;    // the result texts on the canvas, under the title
    Color video{0.22f, 0.62f, 0.30f};
    // The blast one minion touch in four sets off where it touched the player: a short flash
    // and a field that shoves the player's parts away (its strength the minion sets).
    float blastRadius = 2.2f;
    int blastSteps = 6;
    float blastDistanceScale = 4;
    Color blast{1.0f, 0.55f, 0.15f, 0.75f};
};

TextMesh& worldText(Scene& scene, SceneObject* camera, const char* name, const std::string& text, float y, float size,
                    Color c, bool efface = false) {
    SceneObject* o = scene.createObject(name, camera);
    o->transform().setLocalPosition({0, y, 10});
    if (efface) o->setTag(game::tags::Efface);
    auto& t = o->addComponent<TextMesh>();
    t.text = text;
    t.characterSize = size;
    t.color = c;
    t.sortingLayer = kHudLayer;
    t.sortingOrder = 60;
    o->addComponent<game::ZoomScaledHud>();
    return t;
}

// A result button: a sprite with a trigger on the UI layer (the bar looks its touches up
// there) and its label on the first child.
SceneObject* resultButton(Scene& scene, SceneObject* camera, const char* name, const char* label, Vec2 at, Vec2 size,
                          Color c) {
    SceneObject* b = scene.createObject(name, camera);
    b->setLayer(game::layers::Ui);
    b->transform().setLocalPosition({at.x, at.y, 10});
    Shape s = Shape::rounded(size, 0.6f);
    s.outlineWidth = 0.12f;
    s.outlineColor = palette::PanelEdge;
    b->addComponent<SpriteRenderer>(s, c, 62).sortingLayer = kHudLayer;
    b->addComponent<BoxCollider>(size).setTrigger(true);
    SceneObject* text = scene.createObject(std::string(name) + " Label", b);
    auto& t = text->addComponent<TextMesh>();
    t.text = label;
    t.characterSize = 0.7f;
    t.sortingLayer = kHudLayer;
    t.sortingOrder = 63;
    b->addComponent<game::ZoomScaledHud>();
    b->setActive(false);
    return b;
}

void resultScreen(Scene& scene, SceneObject* camera, const SurvivalTuning& t) {
    SceneObject* replay = resultButton(scene, camera, game::names::ReplaySurvival, "REPLAY", t.replayAt, t.replaySize,
                                       palette::Button);
    // The card behind the result comes and goes with the replay button.
    SceneObject* card = scene.createObject("Result Card", replay);
    card->transform().setLocalPosition({t.cardAt.x - t.replayAt.x, t.cardAt.y - t.replayAt.y, 0});
    Shape cs = Shape::rounded(t.cardSize, 0.9f);
    cs.outlineWidth = 0.15f;
    cs.outlineColor = palette::PanelEdge;
    card->addComponent<SpriteRenderer>(cs, palette::Panel.withAlpha(1), 58).sortingLayer = kHudLayer;
    SceneObject* title = scene.createObject("Result Title", card);
    title->transform().setLocalPosition({0, t.cardSize.y * 0.5f - 1.3f, 0});
    auto& tt = title->addComponent<TextMesh>();
    tt.text = "GAME OVER";
    tt.characterSize = 1.5f;
    tt.color = palette::Danger;
    tt.sortingLayer = kHudLayer;
    tt.sortingOrder = 61;
    resultButton(scene, camera, game::names::WatchVideo, game::barre::kWatchVideoLabel, t.videoAt, t.videoSize, t.video);

    SceneObject* canvas = ui::canvas(scene, "Survival Canvas", 12);
    ui::label(scene, canvas, game::names::TextScore, "", ui::Anchor::centre(), {0, t.scoreTextY}, {700, 60}, 46,
              palette::Text);
    ui::label(scene, canvas, game::names::BestTextScore, "", ui::Anchor::centre(), {0, t.bestTextY}, {700, 48}, 32,
              palette::Gold);
}

// "explosion (2)" and its field "RedKnockback2", which the minions' limbs look up by name.
void minionBlast(Scene& scene, const SurvivalTuning& t) {
    SceneObject* blast = scene.createObject(game::names::MinionBlast);
    blast->addComponent<SpriteRenderer>(Shape::circle(t.blastRadius * 1.6f), t.blast, 70);
    blast->addComponent<game::DestroyerManager>().timeToDesactive = t.blastSteps;
    SceneObject* field = scene.createObject(game::names::MinionBlastField, blast);
    field->addComponent<CircleCollider>(t.blastRadius).setTrigger(true);
    auto& push = field->addComponent<PointEffector>();
    push.colliderMask = layerBit(game::layers::BlueParts);
    push.forceMode = EffectorForceMode::InverseSquared;
    push.distanceScale = t.blastDistanceScale;
    field->setActive(false);
    blast->addComponent<game::explsionActiveKnockBack>().KnockBack = field;
    blast->setActive(false);
}

} // namespace

void wireSurvival(Scene& scene, FightRefs& refs) {
    // The revive's video: through the ad manager's reward slot whenever the ad layer is up
    // (a run from the splash); without it the stand-in's networks serve it.
    if (game::AdsManager::instance && !game::AdsRewardedVideo::instance) {
        SceneObject* videos = scene.createObject("Rewarded Videos (ad manager)");
        scene.dontDestroyOnLoad(videos);
        videos->addComponent<game::AdsRewardedVideo>();
    }
    const SurvivalTuning t;
    const game::GameManager* gm = game::GameManager::instance;
    const bool twoPlayers = gm && gm->TwoPlayerSurvival;
    SceneObject* camera = refs.camera ? &refs.camera->object() : nullptr;

    placeMatchBanner(scene, ui::Anchor::top(), {0, -t.bannerTop});

    // The terrain stands in for an arena.
    if (refs.boot) {
        refs.boot->MapSelection = 0;
        refs.boot->SurvivalMap = survivalTerrain();
    }

    // The player's bar runs the run; a second player's bar only ends it.
    game::barre* bar = refs.barLeft ? refs.barLeft->getComponent<game::barre>() : nullptr;
    game::barre* second = twoPlayers && refs.barRight ? refs.barRight->getComponent<game::barre>() : nullptr;
    // A bar is shown with everything it hangs in (its frame and backing start hidden: the duel's
    // bootstrap shows them only with health bars on, and survival always has its bars).
    auto show = [](SceneObject* o) {
        for (; o && !o->activeInHierarchy(); o = o->parent()) o->setActive(true);
    };
    if (bar) {
        bar->SurvivalModeOff = false;
        show(refs.barLeft);
        if (camera) {
            bar->score = &worldText(scene, camera, "Score", "0", t.scoreY, t.scoreSize, palette::Text);
            bar->highScore = &worldText(scene, camera, "Best Score", "", t.bestY, t.bestSize, palette::Gold);
        }
    }
    // Only a second player's bar shows on the right.
    if (!second && refs.barRight && refs.barRight->parent()) refs.barRight->parent()->setActive(false);
    if (!second && refs.boot && refs.boot->BarreDroite) refs.boot->BarreDroite->setActive(false);   // its whole frame
    if (second) {
        show(refs.barRight);
        second->AutreJoueurVie = bar;
        if (bar) bar->AutreJoueurVie = second;
    }
    if (camera) {
        TextMesh& hint = worldText(scene, camera, "Survival Hint", "KNOCK THE MINIONS OUT - DON'T LET THEM TOUCH YOU",
                                   t.hintY, t.hintSize, palette::Text, true);
        // On a dark pill: the sky behind it is light.
        SceneObject* backing = scene.createObject("Survival Hint Backing", &hint.object());
        backing->transform().setLocalPosition({0, 0, 0.1f});
        auto& pill = backing->addComponent<SpriteRenderer>(Shape::rounded(t.hintBacking, t.hintBacking.y * 0.5f),
                                                           palette::Panel, 59);
        pill.sortingLayer = kHudLayer;
        hint.object().addComponent<game::DestroyerManager>().timeToDesactive = t.hintSteps;
        resultScreen(scene, camera, t);
    }

    // A weapon that hits a minion takes no one's health.
    for (game::WeaponCollisionManager* hit : scene.findObjectsOfType<game::WeaponCollisionManager>(true))
        hit->AutreJoueur = nullptr;

    minionBlast(scene, t);
    auto& spawner = scene.createObject("Minion Spawner")->addComponent<game::MinionSpawner>();
    spawner.score = bar;
    for (int i = 0; i < t.minions; ++i) spawner.minions.push_back(buildMinion(scene, i + 1, t.poolPlace, bar, second));

    // The result buttons are touched through a look-up, never bumped into.
    for (int l = 0; l < game::layers::Count; ++l) scene.physics().setLayersCollide(game::layers::Ui, l, false);
}

} // namespace content
