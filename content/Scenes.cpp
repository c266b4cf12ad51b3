#include "content/Scenes.h"

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace content {
namespace {

// Opens the menu two seconds after start-up.
class SplashTimer : public eng::Component {
protected:
    void start() override {
        runtime().scheduler().invoke(this, 2.0, [this] { runtime().scenes().load("Menu"); });
    }
};

void buildStartup(eng::Scene& scene) {
    scene.createObject("Splash")->addComponent<SplashTimer>();
}

void buildMenu(eng::Scene& scene) { scene.createObject("Menu Root"); }

void buildFight(eng::Scene& scene) { scene.createObject("Fight Root"); }

} // namespace

void registerScenes(eng::Runtime& runtime) {
    auto& s = runtime.scenes();
    s.registerScene(kStartupScene, "Startup", buildStartup);
    s.registerScene(kMenuScene, "Menu", buildMenu);
    s.registerScene(kFightScene, "Fight", buildFight);
}

} // namespace content
