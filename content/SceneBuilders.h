#pragma once
// The builders of the three scenes, one file each.

namespace eng {
class Scene;
}

namespace content {
void buildStartupScene(eng::Scene& scene);
void buildMenuScene(eng::Scene& scene);
void buildFightScene(eng::Scene& scene);
} // namespace content
