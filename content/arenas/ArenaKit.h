#pragma once
// The pieces every arena is built from: ground (boxes and profiles), and the knock-out zones,
// each drawn so a player sees the danger: spikes, lava and acid pools, water with fins, saw
// blades and the void under a floating arena.

#include <string>
#include <vector>

#include "content/arenas/ArenaCatalogue.h"
#include "engine/core/Scene.h"
#include "engine/render/Shape.h"
#include "game/Layers.h"

namespace eng {
class SpriteRenderer;
}

namespace content::arenas {

inline constexpr int kGroundLayer = game::layers::Ground;
inline constexpr int kArenaSorting = 0;       // arena sprites: behind the fighters (orders 10 and up)
inline constexpr float kWallInner = 23;       // inner faces of the boundary walls
inline constexpr float kFloorDepth = 3;       // thickness of ground slabs

// Marks an object as a knock-out zone: touching it ends the round for the fighter touched.
void makeKnockout(eng::SceneObject* zone);

// A shape with the game's dark outline, `width` local units thick.
eng::Shape inked(eng::Shape s, float width = 0.08f);
// A sprite on the arena's sorting layer.
eng::SpriteRenderer& art(eng::SceneObject* o, eng::Shape s, eng::Color c, int order);

// A static ground box with its lit top edge. Tag "sol", layer 10.
eng::SceneObject* slab(eng::Scene& scene, eng::SceneObject* root, const std::string& name, eng::Vec2 centre,
                       eng::Vec2 size, const ArenaRow& row);
// Static ground whose top follows `top` (left to right), down to `bottom`.
eng::SceneObject* profileGround(eng::Scene& scene, eng::SceneObject* root, const std::string& name,
                                const std::vector<eng::Vec2>& top, float bottom, const ArenaRow& row);

// Knock-out zones.
void spikes(eng::Scene& scene, eng::SceneObject* root, const std::string& name, float x0, float x1, float baseY,
            const ArenaRow& row, bool pointingDown = false);
// `rock` (when opaque): the pool's bed, down past the view.
void pool(eng::Scene& scene, eng::SceneObject* root, const std::string& name, float x0, float x1, float topY,
          float depth, bool acid, eng::Color rock = eng::Color::clear());
void water(eng::Scene& scene, eng::SceneObject* root, float topY, const ArenaRow& row);
eng::SceneObject* saw(eng::Scene& scene, eng::SceneObject* root, const std::string& name, eng::Vec2 centre,
                      float radius, const ArenaRow& row, float turn, bool kinematic = false);
void voidBelow(eng::Scene& scene, eng::SceneObject* root, float fadeFrom, float knockoutY);

} // namespace content::arenas
