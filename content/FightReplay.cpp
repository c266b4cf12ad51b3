/*
 * Builds everything the instant replay shows and hands it to one InstantReplay component by
 * pointer. A single root owns the replay camera, a world-space stage with the flash and the mark,
 * and a canvas with the badge, progress bar and buttons. Camera, stage and canvas start switched
 * off, so building them shows nothing by itself. Stage and canvas are separate groups, and
 * switching either object takes its whole subtree with it.
 */
#include "content/FightReplay.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/InstantReplay.h"

namespace content {
namespace {

using namespace eng;

// Above the arena, the fighters and the health bars.
constexpr int kMarkLayer = 6;

// Two scales meet here: flash and mark sizes are world units because they stand on the stage,
// while badge and progress sizes are canvas units.
struct ReplayLooks {
    float markDiameter = 1.8f;    // world units, before the mark's animation scales it
    float markWidth = 0.16f;
    float flashDiameter = 1.4f;
    Color flash{1, 1, 1, 1};
    int canvasOrder = 60;         // over the fight's canvases, under the quit prompt
    Vec2 badge{230, 54};          // canvas units of the 1280 x 720 reference
    float badgeY = -120;          // under the scores
    Vec2 progress{200, 6};
    Color progressTrack{1, 1, 1, 0.18f};
};

// The colour's own alpha is dropped to 0, so a mark stays invisible on an active stage until its
// alpha is raised.
SceneObject* markSprite(Scene& scene, SceneObject* stage, const char* name, Shape shape, Color color) {
    SceneObject* o = scene.createObject(name, stage);
    auto& s = o->addComponent<SpriteRenderer>(std::move(shape), color.withAlpha(0), 90);
    s.sortingLayer = kMarkLayer;
    return o;
}

} // namespace

void buildInstantReplay(Scene& scene) {
    if (!game::InstantReplay::enabledForRun) return;
    const ReplayLooks looks;
    SceneObject* root = scene.createObject("Instant Replay");
    auto& replay = root->addComponent<game::InstantReplay>();
    // The player's settings must be applied before this line, since the scale is read once: at 0.5
    // the flash gets half its tuned alpha.
    replay.tuning.flashAlpha *= palette::flashScale;

    SceneObject* camObj = scene.createObject("Replay Camera", root);
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto& cam = camObj->addComponent<Camera>();
    cam.backgroundColor = palette::Night;
    cam.setEnabled(false);
    replay.ReplayCamera = &cam;

    SceneObject* stage = scene.createObject("Replay Stage", root);
    stage->setActive(false);
    replay.Stage = stage;
    replay.Flash = markSprite(scene, stage, "Replay Flash", Shape::circle(looks.flashDiameter), looks.flash);
    replay.Mark = markSprite(scene, stage, "Replay Mark", Shape::ring(looks.markDiameter, looks.markWidth),
                             replay.tuning.highlight);

    SceneObject* canvas = ui::canvas(scene, "Replay Canvas", looks.canvasOrder, root);
    canvas->setActive(false);
    replay.Overlay = canvas;
    // Takes every press while the replay plays: a tap skips it and reaches nothing below.
    ui::panel(scene, canvas, "Replay Blocker", ui::Anchor::stretch(), {0, 0}, {0, 0}, Color::clear(), Shape::rect({1, 1}));

    // Half the height as corner radius gives fully round ends: 54 units high makes a radius of 27.
    SceneObject* badge = ui::panel(scene, canvas, "Replay Badge", ui::Anchor::top(), {0, looks.badgeY}, looks.badge,
                                   palette::Panel, Shape::rounded({1, 1}, looks.badge.y * 0.5f));
    ui::panel(scene, badge, "Replay Dot", ui::Anchor::centre(), {-72, 6}, {16, 16}, palette::Red, Shape::circle(1));
    ui::label(scene, badge, "Replay Title", "REPLAY", ui::Anchor::centre(), {14, 6}, {150, 40}, 28, palette::Gold);
    SceneObject* track = ui::panel(scene, badge, "Replay Progress Track", ui::Anchor::bottom(), {0, 10},
                                   looks.progress, looks.progressTrack, Shape::rect({1, 1}));
    // The pivot sits on the left edge, so a changed width moves only the right end: 100 of 200
    // units fills the left half.
    ui::Anchor left{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    SceneObject* fill = ui::panel(scene, track, "Replay Progress", left, {0, 0}, looks.progress, palette::Gold,
                                  Shape::rect({1, 1}));
    replay.Progress = fill->getComponent<RectTransform>();

    ui::label(scene, canvas, "Replay Hint", "Tap or press any key to skip", ui::Anchor::bottom(), {0, 92}, {600, 40},
              24, palette::TextDim, false);
    // Made after the blocker so that it lies above it and gets its own presses.
    ui::button(scene, canvas, "Replays Off", "Turn replays off", ui::Anchor::bottom(), {0, 34}, {260, 50},
               [&replay] { replay.turnOff(); }, palette::Button);
}

} // namespace content
