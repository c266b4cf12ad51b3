// Build index 2: the fight. The camera with the end message and health bars, the backdrop,
// clouds and sun, the boundary walls, both fighters, the scores and joysticks, and the
// bootstrap that builds the chosen arena before the first frame.
#include "content/menu/SettingsPage.h"
#include "content/Common.h"
#include "content/FightReplay.h"
#include "content/FightRefs.h"
#include "content/FighterPrefab.h"
#include "content/Palette.h"
#include "content/SceneBuilders.h"
#include "content/UiKit.h"
#include "content/arenas/Arenas.h"
#include "content/menu/MatchBanner.h"
#include "content/modes/Modes.h"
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
#include "game/match/HudPin.h"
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

// The HUD pieces under the camera are pinned to slots of the fight canvas (HudPin), so the
// canvas's anchors lay the whole HUD out on every screen shape and the pieces keep their
// size on screen while the camera zooms. The pins are added once the scene is wired, after
// the camera's follower, so that they read the camera's size of the same frame.
struct Pins {
    struct Spec {
        SceneObject* object;
        RectTransform* slot;
        float outset;
        bool keepAspect;
    };
    std::vector<Spec> specs;   // parents before their children

    void add(SceneObject* o, RectTransform* slot, float outset, bool keepAspect = false) {
        specs.push_back({o, slot, outset, keepAspect});
    }
    void apply() const {
        for (const Spec& s : specs) {
            auto& p = s.object->addComponent<game::HudPin>();
            p.slot = s.slot;
            p.outset = s.outset;
            p.keepAspect = s.keepAspect;
        }
    }
};

RectTransform* slot(Scene& scene, SceneObject* canvas, const std::string& name, ui::Anchor a, Vec2 pos, Vec2 size) {
    return ui::element(scene, canvas, name, a, pos, size)->getComponent<RectTransform>();
}

SpriteRenderer& hudSprite(Scene& scene, SceneObject* parent, const std::string& name, Shape shape, Color c, int order) {
    SceneObject* o = scene.createObject(name, parent);
    auto& s = o->addComponent<SpriteRenderer>(std::move(shape), c, order);
    s.sortingLayer = 5;
    return s;
}

// The round's result: "EndMessage" with its own audio source, its first child the text on a
// dark panel edged in the winner's colour. Every way a round ends shows that child, so the
// result looks the same after a knock-out and after an emptied bar, and reads on any arena.
// The message's own sprite, which an emptied bar switches on in the winner's colour, is the
// round's banner flag and draws nothing.
struct EndLook {
    Vec2 slotPos{0, 96};        // canvas units from the screen's centre
    Vec2 slotSize{540, 104};
    float edge = 0.09f;         // the winner's edge around the panel, in slot heights
    float textSize = 0.46f;     // one line of text, in slot heights
};

SceneObject* endMessage(Scene& scene, SceneObject* camera, SceneObject* canvas, Pins& pins) {
    const EndLook look;
    SceneObject* msg = scene.createObject(game::names::EndMessage, camera);
    msg->transform().setLocalPosition({0, 4, 10});
    auto& flag = msg->addComponent<SpriteRenderer>(Shape::rect({0, 0}), palette::Panel, 50);
    flag.sortingLayer = 5;
    flag.setEnabled(false);
    msg->addComponent<AudioSource>();
    pins.add(msg, slot(scene, canvas, "EndMessage Slot", ui::Anchor::centre(), look.slotPos, look.slotSize), 0, true);

    SceneObject* text = scene.createObject("End Text", msg);
    const float w = look.slotSize.x / look.slotSize.y;
    hudSprite(scene, text, "End Accent", Shape::rounded({w + 2 * look.edge, 1 + 2 * look.edge}, 0.3f + look.edge),
              palette::Text, 48);
    Shape panel = Shape::rounded({w, 1}, 0.3f);
    hudSprite(scene, text, "End Panel", panel, palette::Panel.withAlpha(0.96f), 49);
    auto& tm = text->addComponent<TextMesh>();
    tm.characterSize = look.textSize;
    tm.color = palette::Text;
    tm.sortingLayer = 5;
    tm.sortingOrder = 51;
    text->setActive(false);
    return msg;
}

// A health bar in the top strip, between its corner's button and its score: a light edge, a
// dark backing and the fill area (its slot) holding the bar, which shrinks towards its left
// end. The whole bar is one object ("... Frame") that the bootstrap shows when health bars
// are on; "BarreGauche" / "BarreDroite" is the fill with the health.
struct BarRefs {
    SceneObject* frame;
    SceneObject* bar;
};

BarRefs healthBar(Scene& scene, SceneObject* camera, SceneObject* canvas, Pins& pins, const char* name, bool right,
                  Color fill) {
    const ui::HudMetrics& hud = ui::kHud;
    const float outer = hud.barOuterInset(), inner = hud.barInnerInset();
    RectTransform* area = slot(scene, canvas, std::string(name) + " Slot",
                               right ? ui::Anchor::topSpan(0.5f, 1) : ui::Anchor::topSpan(0, 0.5f),
                               {(right ? inner - outer : outer - inner) * 0.5f, -hud.stripCentre()},
                               {-(outer + inner), hud.barHeight});
    SceneObject* frame = scene.createObject(std::string(name) + " Frame", camera);
    frame->transform().setLocalPosition({0, 0, 10});
    frame->addComponent<SpriteRenderer>(Shape::rect({1, 1}), palette::PanelEdge, 36).sortingLayer = 5;
    pins.add(frame, area, hud.barEdge);
    SpriteRenderer& back = hudSprite(scene, frame, "Barre Fond", Shape::rect({1, 1}), palette::Ink.withAlpha(0.92f), 37);
    pins.add(&back.object(), area, hud.barEdge - 2);
    SceneObject* fillArea = scene.createObject(std::string(name) + " Fill Area", frame);
    pins.add(fillArea, area, 0);
    SceneObject* bar = scene.createObject(name, fillArea);
    bar->addComponent<SpriteRenderer>(Shape::rect({1, 1}), fill, 41).sortingLayer = 5;
    frame->setActive(false);
    return {frame, bar};
}

// The round wins of one side: its digit on a dark pill edged in the side's colour, readable
// over any sky.
Text& score(Scene& scene, SceneObject* canvas, const char* name, bool right, Color side, Color digit) {
    const ui::HudMetrics& hud = ui::kHud;
    Shape pill = Shape::rounded({1, 1}, hud.scoreHeight * 0.3f);
    pill.outlineWidth = 4;
    pill.outlineColor = side;
    float x = (hud.scoreGap + hud.scoreWidth) * 0.5f;
    SceneObject* o = ui::panel(scene, canvas, name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}},
                               {right ? x : -x, -hud.stripCentre()}, {hud.scoreWidth, hud.scoreHeight},
                               palette::Panel, pill);
    auto& t = o->addComponent<Text>("0", int(hud.scoreHeight * 0.72f), digit);
    t.bold = true;
    o->setActive(false);
    return t;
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
    menu::applyPlayerSettings(scene.runtime());   // the sides' colours and the flashes are read below
    buildInstantReplay(scene);
    drawModeChoices(scene);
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
    SceneObject* canvas = ui::canvas(scene, "Fight Canvas", 10);
    refs.canvas = canvas;
    Pins pins;
    refs.endMessage = endMessage(scene, camObj, canvas, pins);

    FighterRefs blue = buildFighter(scene, false, {-kStartX, 0});
    FighterRefs red = buildFighter(scene, true, {kStartX, 0});
    refs.blue = blue;
    refs.red = red;

    BarRefs barLeft = healthBar(scene, camObj, canvas, pins, game::names::Blue.healthBar, false, palette::Blue);
    BarRefs barRight = healthBar(scene, camObj, canvas, pins, game::names::Red.healthBar, true, palette::Red);
    refs.barLeft = barLeft.bar;
    refs.barRight = barRight.bar;

    Text& scoreL = score(scene, canvas, "ScoreGauche", false, palette::Blue, palette::BlueText);
    Text& scoreR = score(scene, canvas, "ScoreDroite", true, palette::Red, palette::RedText);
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
    gbm.BarreGauche = barLeft.frame;
    gbm.BarreDroite = barRight.frame;
    gbm.ScoreGauche = &scoreL.object();
    gbm.ScoreDroite = &scoreR.object();
    gbm.Player1 = blue.root;
    gbm.Player2 = red.root;
    gbm.changeBodyScript = blue.dressedParts;
    gbm.wings = blue.wings;
    gbm.JoystickToErase = refs.leftStick;
    gbm.JoystickDroiteToErase = refs.rightStick;
    refs.boot = &gbm;

    wireControls(scene, refs);
    wireDuel(scene, refs);
    menu::matchBanner(scene, canvas);
    pins.apply();
    wireModes(scene, refs);
    buildFightOffer(scene, refs);
}

} // namespace content
