#pragma once
// The persistent match configuration object "GameManager" with its own canvas (home and
// sound buttons, toast), built in the menu scene; later visits build a copy that removes
// itself.

namespace eng {
class Scene;
}
namespace game {
class GameManager;
}

namespace content {
game::GameManager& buildGameManager(eng::Scene& scene);
}
