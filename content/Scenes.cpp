#include "content/Scenes.h"

#include "content/SceneBuilders.h"
#include "engine/Runtime.h"
#include "game/SceneNames.h"

namespace content {

void registerScenes(eng::Runtime& runtime) {
    auto& s = runtime.scenes();
    s.registerScene(kStartupScene, "Startup", buildStartupScene);
    s.registerScene(kMenuScene, game::names::MenuScene, buildMenuScene);
    s.registerScene(kFightScene, "Fight", buildFightScene);
}

} // namespace content
