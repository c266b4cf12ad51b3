// The game from launch: start-up splash -> (2 s) -> menu; the menu's starts load the fight with
// the chosen configuration; the home button goes back.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"
#include "support/GameFixture.h"
#include "support/ScreenSpot.h"

namespace names = game::names;

using namespace eng;

namespace {

class SceneFlow : public testsupport::GameTest {
protected:
    void SetUp() override { content::registerScenes(rt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Taps the middle of a menu object (a UI element or a world button), as a finger would.
    void tap(const char* name) {
        ASSERT_NE(scene().find(name), nullptr) << name;
        Vec2 c = testsupport::screenCentre(scene(), name);
        rt.input().pressFinger(1, c);
        frames(1);
        rt.input().releaseFinger(1);
        frames(1);
    }
};

} // namespace

TEST_F(SceneFlow, SplashOpensTheMenuAfterTwoSeconds) {
    rt.loadScene(content::kStartupScene);
    frames(95);
    EXPECT_EQ(scene().buildIndex(), 0);
    frames(10);
    EXPECT_EQ(scene().name(), names::MenuScene);
    EXPECT_NE(game::GameManager::instance, nullptr);
    EXPECT_EQ(prefs().getInt("ppAccept"), 1);
    EXPECT_EQ(prefs().getInt("FirstSplash"), 1);
}

TEST_F(SceneFlow, SmallDeviceStaysOnTheNotSupportedScreen) {
    rt.device().setTotalMemoryOverrideMB(1024);
    rt.loadScene(content::kStartupScene);
    frames(200);
    EXPECT_EQ(scene().buildIndex(), 0);
    EXPECT_NE(scene().find("Device Not Supported"), nullptr);
    tap("Quit Button");
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(SceneFlow, MenuStartsAFightAndHomeReturns) {
    rt.loadScene(content::kMenuScene);
    frames(2);
    game::GameManager& gm = *game::GameManager::instance;
    tap("AiLevel");
    tap("AiLevel");
    EXPECT_EQ(gm.AiLevel, 3);
    tap("Go");
    frames(2);
    EXPECT_EQ(scene().buildIndex(), 2);
    EXPECT_TRUE(gm.OnePlayer);
    EXPECT_EQ(prefs().getInt("Levels"), 1);
    frames(40);   // the home button shows 0.6 s after the start
    tap("Home Button");
    frames(1);
    EXPECT_EQ(scene().buildIndex(), 1);
    EXPECT_EQ(game::GameManager::instance, &gm) << "the configuration survives the visits";
    EXPECT_EQ(gm.AiLevel, 3);

    tap("Two Players");   // the two sides' customisation opens
    tap("Two Player Start");
    frames(2);
    EXPECT_EQ(scene().buildIndex(), 2);
    EXPECT_FALSE(gm.OnePlayer);
}
