#pragma once
// Registers the game's three scenes with the runtime: build index 0 (start-up),
// 1 ("Menu") and 2 (the fight).

namespace eng {
class Runtime;
}

namespace content {

constexpr int kStartupScene = 0;
constexpr int kMenuScene = 1;
constexpr int kFightScene = 2;

void registerScenes(eng::Runtime& runtime);

} // namespace content
