#include "content/Scenes.h"

#include "content/SceneBuilders.h"
#include "engine/Runtime.h"

namespace content {

void registerScenes(eng::Runtime& runtime) {
    auto& s = runtime.scenes();
    s.registerScene(kStartupScene, "Startup", buildStartupScene);
    s.registerScene(kMenuScene, "Menu", buildMenuScene);
    s.registerScene(kFightScene, "Fight", buildFightScene);
}

} // namespace content
