// An arena from its catalogue row: its root carries the markers and the background number,
// then the ground recipe, the hazards, the decor, and the two parallax layers in front of
// the background picture (under the camera's background root "Fond", so they travel with
// the view and drift against it).
#include "content/arenas/Arenas.h"

#include <string>

#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/ArenaKit.h"
#include "content/arenas/Backgrounds.h"
#include "content/arenas/Decor.h"
#include "content/arenas/HazardPieces.h"
#include "content/arenas/Layouts.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/LevelBackground.h"
#include "game/arenas/Parralax.h"
#include "game/arenas/map.h"
#include "game/SceneNames.h"

namespace content {
namespace {

using namespace eng;
using namespace content::arenas;

struct ParallaxTuning {
    float midSpeed = 12;    // the layer slides 0.24 of the camera's moves: far away
    float nearSpeed = 22;   // 0.44
    int midSorting = -3, nearSorting = -2;
};
const ParallaxTuning kParallax;

void parallaxLayers(Scene& s, const ArenaRow& row) {
    SceneObject* fond = s.findIncludingInactive("Fond");
    if (!fond) return;   // a scene without a background root (tests of the ground alone)
    const BackgroundLayers& bg = backgroundOf(row.templateNumber);
    SceneObject* cameraObj = s.findIncludingInactive(game::names::MainCamera);
    LineRenderer* backdrop = nullptr;
    if (SceneObject* sc = s.findIncludingInactive("SwordCharge")) backdrop = sc->getComponent<LineRenderer>();
    struct L { const char* name; PictureRef pic; float speed; int sorting; };
    for (const L& l : {L{"Parralax Milieu", bg.mid, kParallax.midSpeed, kParallax.midSorting},
                       L{"Parralax Devant", bg.near, kParallax.nearSpeed, kParallax.nearSorting}}) {
        SceneObject* o = s.createObject(l.name, fond);
        o->transform().setLocalPosition({0, 0, 1});
        auto& sprite = o->addComponent<SpriteRenderer>(Shape::fromPicture(l.pic), Color::white(), 0);
        sprite.sortingLayer = l.sorting;
        auto& p = o->addComponent<game::Parralax>();
        p.Camera = cameraObj;
        p.Background = backdrop;
        p.Speed = l.speed;
    }
}

} // namespace

SceneObject* arenas::buildArena(Scene& s, SceneObject* parent, const ArenaRow& row) {
    const int number = row.templateNumber;
    SceneObject* root = s.createObject("Map" + std::to_string(number), parent);
    auto& marker = root->addComponent<game::map>();
    marker.MapNum = number;
    auto& bg = root->addComponent<game::LevelBackground>();
    bg._mapsBg = &mapBackgrounds();
    bg.bgNum = row.bgNum;
    buildLayout(s, root, row);
    buildHazards(s, root, row);
    buildDecor(s, root, row);
    parallaxLayers(s, row);
    return root;
}

void makeKnockout(SceneObject* zone) { arenas::makeKnockout(zone); }

std::array<Template, 31> arenaTemplates() {
    std::array<Template, 31> t;
    for (int k = 1; k <= 31; ++k)
        t[size_t(k - 1)] = [k](Scene& s, SceneObject* parent) { return arenas::buildArena(s, parent, arenaRow(k)); };
    return t;
}

} // namespace content
