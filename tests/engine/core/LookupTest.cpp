// Look-ups by name, tag and type, and the transform hierarchy.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {
// Builds small scenes and checks what the look-ups return and how a transform's local and world
// values relate. Marker and Other are empty components, there only as two distinct types to search
// for. The tests that need a scene each create their own Runtime, so names and tags do not carry
// over from one to the next. The look-up tests commit their objects before asking, while the
// conversion test reads poses without a commit.
class Marker : public Component {};
class Other : public Component {};
} // namespace

TEST(Lookup, ByNameFindsActiveObjectsOnly) {
    Runtime rt;
    Scene& s = rt.scene();
    SceneObject* a = s.createObject("Tete");
    SceneObject* hidden = s.createObject("Hidden");
    hidden->setActive(false);
    s.commit();
    EXPECT_EQ(s.find("Tete"), a);
    EXPECT_EQ(s.find("Hidden"), nullptr);
    EXPECT_EQ(s.findIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(s.find("Nobody"), nullptr);
}

TEST(Lookup, ByTagAndByTypeWithOrWithoutInactive) {
    Runtime rt;
    Scene& s = rt.scene();
    SceneObject* a = s.createObject("a");
    a->setTag("membre");
    a->addComponent<Marker>();
    SceneObject* b = s.createObject("b");
    b->setTag("membre");
    b->addComponent<Marker>();
    b->setActive(false);
    s.createObject("c")->addComponent<Other>();
    s.commit();
    EXPECT_EQ(s.findAllWithTag("membre").size(), 1u);
    EXPECT_EQ(s.findWithTag("membre"), a);
    EXPECT_EQ(s.findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(s.findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(s.findObjectOfType<Other>(), s.find("c")->getComponent<Other>());
}

TEST(Transform, LocalAndWorldConversionsFollowParents) {
    Runtime rt;
    Scene& s = rt.scene();
    SceneObject* p = s.createObject("P");
    SceneObject* c = s.createObject("C", p);
    p->transform().setPosition({10, 5, 0});
    p->transform().setAngle(90);
    p->transform().setLocalScale({2, 2, 1});
    c->transform().setLocalPosition({1, 0, 0});
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then
    // moved by (10, 5), which gives (10, 7).
    EXPECT_NEAR(w.y, 7, 1e-5);
    EXPECT_NEAR(c->transform().angle(), 90, 1e-4);
    c->transform().setPosition({0, 0, 0});
    // Setting the world position has to undo the parent's move, turn and scale: (-10, -5), then
    // (-5, 10), then a local position of (-2.5, 5). The parent maps that back to the origin.
    Vec3 back = p->transform().transformPoint(c->transform().localPosition());
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // Re-parenting keeps the world pose.
    c->transform().setParent(nullptr);
    EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform().angle(), 90, 1e-4);
    EXPECT_EQ(p->transform().childCount(), 0);
}

TEST(Transform, RotationQuaternionLeansWithTheSignOfTheAngle) {
    // The balance code reads the z of the quaternion: +sin(a/2) for a lean of a degrees.
    struct Case { float angle; float z; };
    // At 350 degrees the half angle is 175, with sine +0.087 and a negative cosine. A quaternion
    // and its negation are the same rotation, so the form with w >= 0 is expected: z becomes
    // -0.087, as for a lean of -10.
    for (Case k : {Case{90, 0.70710678f}, Case{-90, -0.70710678f}, Case{0, 0}, Case{350, -0.08715574f},
                   Case{-350, 0.08715574f}}) {
        Quat q = Quat::fromAngle(k.angle);
        EXPECT_NEAR(q.z, k.z, 1e-6) << k.angle;
        EXPECT_GE(q.w, 0) << k.angle;
    }
}

TEST(Transform, ChildOrderAndActiveInHierarchy) {
    Runtime rt;
    Scene& s = rt.scene();
    SceneObject* p = s.createObject("P");
    SceneObject* c0 = s.createObject("first", p);
    SceneObject* c1 = s.createObject("second", p);
    s.commit();
    EXPECT_EQ(&p->transform().child(0).object(), c0);
    EXPECT_EQ(&p->transform().child(1).object(), c1);
    EXPECT_EQ(p->transform().find("second"), &c1->transform());
    p->setActive(false);
    EXPECT_TRUE(c1->activeSelf());
    EXPECT_FALSE(c1->activeInHierarchy());
}
