#include "content/Scenes.h"

#include "content/SceneBuilders.h"
#include "content/modes/Modes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "game/SceneNames.h"

namespace content {

void registerScenes(eng::Runtime& runtime) {
    auto& s = runtime.scenes();
    s.registerScene(kStartupScene, "Startup", buildStartupScene);
    s.registerScene(kMenuScene, game::names::MenuScene, buildMenuScene);
    s.registerScene(kFightScene, "Fight", buildFightScene);
    // The story levels are part of the game's content: a table that could not be played is
    // a fault of the build, said once here (story play then has no levels to move on to).
    std::string error;
    if (!installStoryTable(error)) eng::logError("content", "the story table is refused: " + error);
}

} // namespace content
