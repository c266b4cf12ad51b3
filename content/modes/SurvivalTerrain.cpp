// The survival terrain (the template the fight bootstrap creates in survival): a long floor
// with a wall at each end, the generator of the stair chain, jump pads and platform rows, and
// the spawner of falling blocks.
#include "content/Palette.h"
#include "content/arenas/Backgrounds.h"
#include "content/modes/Modes.h"
#include "engine/physics/Collider.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/modes/Createrrain.h"
#include "game/modes/SurvivorMapGeneration.h"

namespace content {
namespace {

using namespace eng;

struct TerrainTuning {
    float floorFrom = -40, floorTo = 335;   // the floor's ends, where the walls stand (the chain
                                             // can end with a rising piece as far as 316.66)
    float floorDepth = 4;                    // its top is y = 0, where the fighters stand
    float wallHeight = 120;
    float pieceHeight = 3;                   // stair pieces: 17.66 wide, centred 1.5 above the floor
    Vec2 padSize{0.55f, 4.2f};               // before its quarter turn: a thin pad lying flat
    Vec2 platformSize{11, 0.9f};
    Vec2 blockSize{1.7f, 1.7f};
    float blockMass = 3;
    Color stone{0.26f, 0.24f, 0.30f};
    Color stoneTop{0.52f, 0.58f, 0.44f};
    Color stair{0.32f, 0.27f, 0.26f};
    Color stairTop{0.62f, 0.50f, 0.34f};
    Color pad{0.20f, 0.85f, 0.80f};
    // Platforms are ledges of the same rock as the stairs, with grass on top: in the blue of
    // the HUD they read as a stray health bar up in the sky.
    Color platform{0.32f, 0.27f, 0.26f};
    Color platformTop{0.52f, 0.58f, 0.44f};
    float bedrockDepth = 30;                 // drawn under the floor down past the view's bottom
    Color bedrock{0.20f, 0.18f, 0.23f};
    // The far picture behind the run (the backdrop alone is a plain grey-to-white band here).
    // Only the far layer: it drifts a tenth of the camera's moves, 33.5 units over the floor,
    // inside its picture; the nearer layers would run off their pictures' ends.
    uint32_t backgroundSeed = 41;
    Color skyTop{0.36f, 0.58f, 0.86f};
    Color horizon{0.80f, 0.88f, 0.92f};
    Color block{0.60f, 0.44f, 0.24f};
    // Blocks fall over the stretch of the chain, from above the platforms' first row.
    float blocksFrom = 20, blocksTo = 230, blocksLow = 17, blocksHigh = 24;
};

const TerrainTuning& tuning() {
    static const TerrainTuning t;
    return t;
}

Shape outlined(Shape s) {
    s.outlineWidth = 0.08f;
    s.outlineColor = palette::Ink;
    return s;
}

SceneObject* solid(Scene& scene, SceneObject* parent, const std::string& name, const char* tag) {
    SceneObject* o = scene.createObject(name, parent);
    o->setLayer(game::layers::Ground);
    o->setTag(tag);
    o->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    return o;
}

// A stair piece: 17.66 wide and pieceHeight tall, rising (the high side right), level or
// falling, with a lit edge along its top.
Template stairPiece(const char* name, int slope) {
    return [name, slope](Scene& scene, SceneObject* parent) {
        const TerrainTuning& t = tuning();
        const float hw = game::SurvivorMapGeneration::kPieceStep * 0.5f, hh = t.pieceHeight * 0.5f;
        SceneObject* o = solid(scene, parent, name, game::tags::Ground);
        std::vector<Vec2> pts;
        if (slope > 0) pts = {{-hw, -hh}, {hw, -hh}, {hw, hh}};
        else if (slope < 0) pts = {{-hw, -hh}, {hw, -hh}, {-hw, hh}};
        else pts = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        o->addComponent<PolygonCollider>(pts).setFriction(0.8f);
        o->addComponent<SpriteRenderer>(outlined(Shape::polygon(pts)), t.stair, 1);
        SceneObject* top = scene.createObject(std::string(name) + " Edge", o);
        const Vec2 a = slope < 0 ? pts[2] : (slope > 0 ? Vec2{-hw, -hh} : pts[3]);
        const Vec2 b = slope > 0 ? pts[2] : (slope < 0 ? Vec2{hw, -hh} : pts[2]);
        auto& edge = top->addComponent<SpriteRenderer>(
            Shape::polygon({a + Vec2{0, -0.24f}, b + Vec2{0, -0.24f}, b, a}), t.stairTop, 2);
        (void)edge;
        return o;
    };
}

SceneObject* jumpPad(Scene& scene, SceneObject* parent) {
    const TerrainTuning& t = tuning();
    SceneObject* o = solid(scene, parent, "Propulseur", game::tags::Bounce);
    o->addComponent<BoxCollider>(t.padSize);
    o->addComponent<SpriteRenderer>(outlined(Shape::rounded(t.padSize, 0.2f)), t.pad, 3);
    SceneObject* glow = scene.createObject("Propulseur Glow", o);
    glow->transform().setLocalPosition({0.25f, 0, 0});
    glow->addComponent<SpriteRenderer>(Shape::rounded({0.16f, t.padSize.y - 0.4f}, 0.08f), Color(1, 1, 1, 0.7f), 4);
    return o;
}

SceneObject* platform(Scene& scene, SceneObject* parent) {
    const TerrainTuning& t = tuning();
    SceneObject* o = solid(scene, parent, "Plateform", game::tags::Ground);
    o->addComponent<BoxCollider>(t.platformSize).setFriction(0.8f);
    o->addComponent<SpriteRenderer>(outlined(Shape::rounded(t.platformSize, 0.3f)), t.platform, 1);
    SceneObject* top = scene.createObject("Plateform Edge", o);
    top->transform().setLocalPosition({0, t.platformSize.y * 0.5f - 0.14f, 0});
    top->addComponent<SpriteRenderer>(Shape::rounded({t.platformSize.x - 0.3f, 0.22f}, 0.1f), t.platformTop, 2);
    return o;
}

SceneObject* block(Scene& scene, SceneObject* parent) {
    const TerrainTuning& t = tuning();
    SceneObject* o = scene.createObject("Bloc", parent);
    o->setLayer(game::layers::Ground);
    o->setTag(game::tags::Ground);
    RigidBody::Def def;
    def.mass = t.blockMass;
    def.gravityScale = 1.7f;
    o->addComponent<RigidBody>(def);
    o->addComponent<BoxCollider>(t.blockSize).setFriction(0.9f);
    o->addComponent<SpriteRenderer>(outlined(Shape::rounded(t.blockSize, 0.12f)), t.block, 3);
    SceneObject* band = scene.createObject("Bloc Band", o);
    band->addComponent<SpriteRenderer>(Shape::rect({t.blockSize.x - 0.2f, 0.22f}), palette::Ink.withAlpha(0.45f), 4);
    return o;
}

// Puts the run's far picture on the camera's background root (no root: nothing to dress).
void showBackground(Scene& scene) {
    const TerrainTuning& t = tuning();
    static const arenas::BackgroundLayers layers =
        arenas::makeBackground(arenas::Scenery::Hills, t.backgroundSeed, t.skyTop, t.horizon);
    SceneObject* far = scene.findIncludingInactive("levelbackground");
    if (!far) return;
    if (auto* sprite = far->getComponent<SpriteRenderer>()) sprite->shape = Shape::fromPicture(layers.far);
}

SceneObject* buildTerrain(Scene& scene, SceneObject* parent) {
    const TerrainTuning& t = tuning();
    SceneObject* root = scene.createObject("SurvivalMap", parent);
    const float width = t.floorTo - t.floorFrom;
    SceneObject* floor = solid(scene, root, "Survival Floor", game::tags::Ground);
    floor->transform().setPosition({(t.floorFrom + t.floorTo) * 0.5f, -t.floorDepth * 0.5f, 0});
    floor->addComponent<BoxCollider>(Vec2{width, t.floorDepth}).setFriction(0.8f);
    floor->addComponent<SpriteRenderer>(Shape::rect({width, t.floorDepth}), t.stone, 1);
    SceneObject* grass = scene.createObject("Survival Floor Edge", floor);
    grass->transform().setLocalPosition({0, t.floorDepth * 0.5f - 0.15f, 0});
    grass->addComponent<SpriteRenderer>(Shape::rect({width, 0.3f}), t.stoneTop, 2);
    SceneObject* bedrock = scene.createObject("Survival Floor Bedrock", floor);
    bedrock->transform().setLocalPosition({0, -(t.floorDepth + t.bedrockDepth) * 0.5f, 0});
    bedrock->addComponent<SpriteRenderer>(Shape::rect({width, t.bedrockDepth}), t.bedrock, 1);
    for (float x : {t.floorFrom, t.floorTo}) {
        SceneObject* wall = solid(scene, root, x < 0 ? "Survival Wall Left" : "Survival Wall Right", game::tags::Wall);
        wall->transform().setPosition({x + (x < 0 ? -1.0f : 1.0f), t.wallHeight * 0.5f - t.floorDepth, 0});
        wall->addComponent<BoxCollider>(Vec2{2, t.wallHeight});
        wall->addComponent<SpriteRenderer>(outlined(Shape::rect({2, t.wallHeight})), t.stone, 1);
    }

    showBackground(scene);

    SceneObject* generator = scene.createObject("Terrain", root);
    auto& g = generator->addComponent<game::SurvivorMapGeneration>();
    g.EscalierMonte = stairPiece("EscalierMonte", 1);
    g.EscalierStable = stairPiece("EscalierStable", 0);
    g.EscalierDescend = stairPiece("EscalierDescend", -1);
    g.Propulseur = jumpPad;
    g.Plateform = platform;
    g.NumberReset = 1;

    SceneObject* blocks = scene.createObject("Createrrain", root);
    auto& c = blocks->addComponent<game::Createrrain>();
    c.bloc = block;
    c.MinPosition = t.blocksFrom;
    c.MaxPosition = t.blocksTo;
    c.hauteurObjectmin = t.blocksLow;
    c.hauteurObjectmax = t.blocksHigh;
    return root;
}

} // namespace

Template survivalTerrain() { return buildTerrain; }

} // namespace content
