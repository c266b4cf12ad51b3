// A late callback holds its asker's liveness token and does nothing once the asker is gone:
// destroyed (before its onDestroy runs), or freed with its scene.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Liveness.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Follows a liveness token through three ways its source can end: a component destroyed by its
// scene, a scene cleared, and a Liveness ended by hand. Asker keeps a copy of its own token, and
// its onDestroy records whether that copy still reads alive at that moment. The flag starts true,
// so a hook that never ran would fail the check as well.
class Asker : public Component {
public:
    bool aliveInOnDestroy = true;
    LiveToken kept;

protected:
    void onDestroy() override { aliveInOnDestroy = kept.alive(); }
};

TEST(Liveness, ATokenDiesWhenItsComponentIsDestroyed) {
    Runtime rt;
    auto& a = rt.scene().createObject("asker")->addComponent<Asker>();
    rt.scene().commit();
    const LiveToken token = a.liveToken();
    a.kept = token;
    int calls = 0;
    // The wrapped call adds its argument, so calls stays at 1 when the second late(1) is swallowed
    // and would reach 2 if it got through.
    auto late = guarded(token, [&calls](int n) { calls += n; });
    late(1);
    EXPECT_TRUE(token.alive());
    rt.scene().destroy(&a.object());
    EXPECT_TRUE(token.alive()) << "destroying waits for the end of the frame";
    rt.step();
    EXPECT_FALSE(token.alive());
    EXPECT_FALSE(a.aliveInOnDestroy) << "dead already when its onDestroy runs";
    late(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a.liveToken().alive()) << "a token asked for afterwards is born dead";
}

TEST(Liveness, ATokenOutlivesTheSceneThatFreedItsComponent) {
    // Declared outside the block, so that it can still be asked after the Runtime is destroyed.
    LiveToken token;
    EXPECT_FALSE(token.alive()) << "a token of nothing";
    {
        Runtime rt;
        auto& a = rt.scene().createObject("asker")->addComponent<Asker>();
        rt.scene().commit();
        token = a.liveToken();
        EXPECT_TRUE(token.alive());
        rt.scene().clear();
        EXPECT_FALSE(token.alive());
    }
    EXPECT_FALSE(token.alive()) << "and after the runtime is gone";
}

TEST(Liveness, ALivenessOfItsOwnEndsWhenAsked) {
    Liveness l;
    LiveToken t = l.token();
    EXPECT_TRUE(t.alive());
    EXPECT_FALSE(l.ended());
    l.end();
    EXPECT_FALSE(t.alive());
    EXPECT_TRUE(l.ended());
}

} // namespace
