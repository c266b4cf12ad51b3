// Build index 2: the fight. The camera with the end message and health bars, the backdrop,
// clouds and sun, the boundary walls, both fighters, the scores and joysticks, and the
// bootstrap that builds the chosen arena before the first frame.
#include "content/Common.h"
#include "content/FightRefs.h"
#include "content/FighterPrefab.h"
#include "content/Palette.h"
#include "content/SceneBuilders.h"
#include "content/UiKit.h"
#include "content/arenas/Arenas.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/arenas/Parralax.h"
#include "game/fighters/ZoomScaledHud.h"
#include "game/match/GameBeginManager.h"
#include "game/match/transitionInScene.h"

namespace content {
namespace {

using namespace eng;

constexpr float kStartX = 7.0f;

// The sky behind the arena: a very wide line whose colours each arena sets, from its start
// colour at the top to its end colour at the horizon.
LineRenderer& backdrop(Scene& scene) {
    SceneObject* o = scene.createObject("SwordCharge");
    o->transform().setPosition({0, 6, 40});
    o->transform().setLocalScale({3, 20, 1});
    auto& line = o->addComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.points = {{0, 1, 0}, {0, -1, 0}};
    line.startWidth = line.endWidth = 40;
    line.roundCaps = false;
    line.startColor = {0.16f, 0.13f, 0.13f};
    line.endColor = {0.78f, 0.59f, 0.59f};
    line.sortingLayer = -10;
    return line;
}

SceneObject* clouds(Scene& scene) {
    SceneObject* sys = scene.createObject("NuageSystem");
    const Vec3 places[] = {{-18, 15, 30}, {-6, 18, 30}, {9, 16, 30}, {20, 19, 30}};
    int i = 0;
    for (Vec3 p : places) {
        SceneObject* c = scene.createObject("Nuage " + std::to_string(++i), sys);
        c->transform().setPosition(p);
        for (int k = 0; k < 3; ++k) {
            SceneObject* puff = scene.createObject("Puff", c);
            puff->transform().setLocalPosition({float(k) * 1.6f - 1.6f, k == 1 ? 0.6f : 0.0f, 0});
            puff->addComponent<SpriteRenderer>(Shape::circle(k == 1 ? 3.2f : 2.4f), Color(1, 1, 1, 0.85f), -5)
                .sortingLayer = -5;
        }
    }
    sys->setActive(false);
    return sys;
}

SceneObject* sun(Scene& scene) {
    SceneObject* s = scene.createObject("Soleil");
    s->transform().setPosition({14, 14, 35});
    s->addComponent<SpriteRenderer>(Shape::circle(5.5f), Color(1, 0.92f, 0.55f, 0.35f), -7).sortingLayer = -6;
    SceneObject* core = scene.createObject("Soleil Core", s);
    core->addComponent<SpriteRenderer>(Shape::circle(3.8f), Color(1, 0.88f, 0.40f), -6).sortingLayer = -6;
    s->setActive(false);
    return s;
}

std::vector<SceneObject*> boundaryWalls(Scene& scene) {
    std::vector<SceneObject*> walls;
    struct W { const char* name; Vec2 pos; Vec2 size; };
    for (W w : {W{"Limite Gauche", {-24, 8}, {2, 40}}, W{"Limite Droite", {24, 8}, {2, 40}},
                W{"Limite Haut", {0, 27}, {50, 2}}}) {
        SceneObject* o = scene.createObject(w.name);
        o->setLayer(game::layers::Ground);
        o->setTag(game::tags::Wall);
        o->transform().setPosition({w.pos.x, w.pos.y, 0});
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        o->addComponent<BoxCollider>(w.size);
        walls.push_back(o);
    }
    return walls;
}

// The round's result banner: a sprite with its own audio source; its first child holds the text.
SceneObject* endMessage(Scene& scene, SceneObject* camera) {
    SceneObject* msg = scene.createObject(game::names::EndMessage, camera);
    msg->transform().setLocalPosition({0, 4, 10});
    Shape banner = Shape::rounded({18, 3.6f}, 0.9f);
    banner.outlineWidth = 0.15f;
    banner.outlineColor = palette::Ink;
    auto& sprite = msg->addComponent<SpriteRenderer>(banner, palette::Panel, 50);
    sprite.sortingLayer = 5;
    sprite.setEnabled(false);
    msg->addComponent<AudioSource>();
    SceneObject* text = scene.createObject("End Text", msg);
    auto& tm = text->addComponent<TextMesh>();
    tm.characterSize = 2.0f;
    tm.sortingLayer = 5;
    tm.sortingOrder = 51;
    text->setActive(false);
    return msg;
}

// A health bar: a frame at the top of the view and the fill that shrinks towards its left end.
SceneObject* healthBar(Scene& scene, SceneObject* camera, const char* name, float x, Color fill) {
    SceneObject* frame = scene.createObject(std::string(name) + " Frame", camera);
    frame->transform().setLocalPosition({x, 11.6f, 10});
    frame->transform().setLocalScale({14, 1, 1});
    SceneObject* bar = scene.createObject(name, frame);
    bar->transform().setLocalScale({1, 0.9f, 1});
    bar->addComponent<SpriteRenderer>(Shape::rect({1, 1}), fill, 41).sortingLayer = 5;
    bar->setActive(false);
    return bar;
}

// An on-screen stick: a faint base placed by its bottom-right corner, the ring of the knob's
// travel (child 0, shown on touch) and the knob (child 1).
SceneObject* joystick(Scene& scene, SceneObject* canvas, const char* name, bool right) {
    ui::Anchor a = right ? ui::Anchor::bottomRight() : ui::Anchor::bottomLeft();
    a.pivot = {1, 0};
    Shape base = Shape::circle(1);
    base.outlineWidth = 3;
    base.outlineColor = Color(1, 1, 1, 0.16f);
    SceneObject* o = ui::panel(scene, canvas, name, a, {right ? -60.0f : 300.0f, 50}, {240, 240},
                               Color(1, 1, 1, 0.07f), base);
    ui::panel(scene, o, std::string(name) + " Area", ui::Anchor::centre(), {0, 0}, {160, 160},
              Color(1, 1, 1, 0.28f), Shape::ring(1, 4));
    Shape knob = Shape::circle(1);
    knob.outlineWidth = 4;
    knob.outlineColor = Color(1, 1, 1, 0.75f);
    ui::panel(scene, o, std::string(name) + " Knob", ui::Anchor::centre(), {0, 0}, {96, 96},
              Color(1, 1, 1, 0.30f), knob);
    return o;
}

// The background under the camera: a root that keeps its size on screen as the camera zooms,
// holding the arena's background picture ("levelbackground"); each arena adds its parallax
// layers to it.
void backgroundRoot(Scene& scene, SceneObject* camera, LineRenderer& sky) {
    SceneObject* fond = scene.createObject("Fond", camera);
    fond->transform().setLocalPosition({0, 0, 50});
    fond->addComponent<game::ZoomScaledHud>();
    SceneObject* far = scene.createObject("levelbackground", fond);
    auto& sprite = far->addComponent<SpriteRenderer>(Shape::rect({1, 1}), Color::clear(), 0);
    sprite.color = Color::white();
    sprite.shape.kind = ShapeKind::PictureShape;   // no picture until the arena names its own
    sprite.sortingLayer = -4;
    auto& drift = far->addComponent<game::Parralax>();
    drift.Background = &sky;
    drift.Speed = 5;   // a tenth of the camera's moves: the farthest layer
}

} // namespace

void buildFightScene(Scene& scene) {
    Camera& cam = mainCamera(scene, 13.69f, {0, 5, -10}, palette::Night);
    SceneObject* camObj = &cam.object();
    soundEffect(scene);
    music(scene, 0.2f);
    LineRenderer& back = backdrop(scene);
    backgroundRoot(scene, camObj, back);
    SceneObject* nuages = clouds(scene);
    SceneObject* soleil = sun(scene);
    std::vector<SceneObject*> walls = boundaryWalls(scene);
    FightRefs refs;
    refs.camera = &cam;
    refs.endMessage = endMessage(scene, camObj);

    FighterRefs blue = buildFighter(scene, false, {-kStartX, 0});
    FighterRefs red = buildFighter(scene, true, {kStartX, 0});
    refs.blue = blue;
    refs.red = red;

    SceneObject* barLeft = healthBar(scene, camObj, game::names::Blue.healthBar, -12, palette::Blue);
    SceneObject* barRight = healthBar(scene, camObj, game::names::Red.healthBar, 12, palette::Red);
    refs.barLeft = barLeft;
    refs.barRight = barRight;

    SceneObject* canvas = ui::canvas(scene, "Fight Canvas", 10);
    Text& scoreL = ui::label(scene, canvas, "ScoreGauche", "0", ui::Anchor::top(), {-80, -18}, {120, 90}, 72,
                             palette::Blue);
    Text& scoreR = ui::label(scene, canvas, "ScoreDroite", "0", ui::Anchor::top(), {80, -18}, {120, 90}, 72,
                             palette::Red);
    scoreL.object().setActive(false);
    scoreR.object().setActive(false);
    refs.canvas = canvas;
    refs.leftStick = joystick(scene, canvas, game::names::LeftJoystick, false);
    refs.rightStick = joystick(scene, canvas, game::names::RightJoystick, true);

    // The fade from black at every round start.
    SceneObject* fadeIn = scene.createObject("Transition In", camObj);
    fadeIn->transform().setLocalPosition({0, 0, 1});
    auto& fadeSprite = fadeIn->addComponent<SpriteRenderer>(Shape::rect({400, 400}), Color(0, 0, 0, 1), 1000);
    fadeSprite.sortingLayer = 10;
    auto& fin = fadeIn->addComponent<game::transitionInScene>();
    fin.Transparent = 1;
    fin.SpeedTrans = 0.05f;

    SceneObject* boot = scene.createObject("GameBeginManager");
    auto& gbm = boot->addComponent<game::GameBeginManager>();
    gbm.rbjoueur1 = blue.torso;
    gbm.rbjoueur2 = red.torso;
    gbm.count = 50;
    gbm.SwordCharge = &back;
    gbm.NuageSystem = nuages;
    gbm.Soleil = soleil;
    gbm.LimiteDeLaMap = walls;
    gbm.Map = arenaTemplates();
    gbm.minMap = 0;
    gbm.BarreGauche = barLeft;
    gbm.BarreDroite = barRight;
    gbm.ScoreGauche = &scoreL.object();
    gbm.ScoreDroite = &scoreR.object();
    gbm.Player1 = blue.root;
    gbm.Player2 = red.root;
    gbm.JoystickToErase = refs.leftStick;
    gbm.JoystickDroiteToErase = refs.rightStick;
    refs.boot = &gbm;

    wireControls(scene, refs);
    wireDuel(scene, refs);
}

} // namespace content
