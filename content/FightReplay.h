#pragma once
// The fight's instant replay (game::InstantReplay): its camera, the stage its copies stand on
// with the mark of the deciding contact, and its canvas. Made only in runs that play instant
// replays, and first in the fight scene, so that its camera comes before the fight's own.

namespace eng {
class Scene;
}

namespace content {

void buildInstantReplay(eng::Scene& scene);

} // namespace content
