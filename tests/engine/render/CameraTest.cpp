/*
 * Checks the conversions between screen pixels, viewport fractions and world positions, and the
 * choice of a scene's main camera. The parameterised test sends points from screen to world and
 * back, then through the viewport and out again, so a mistake in one direction shows up as a
 * mismatch with the other. Fixed expected values in the later tests pin down the origin and the
 * scale, which a round trip alone cannot do.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "support/CaseNames.h"

namespace eng {
namespace {

// The size is half the visible height in world units; the visible width follows from it and the
// screen's aspect ratio.
struct CameraCase {
    float size;
    Vec3 position;
    float angle;
    int screenW, screenH;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenWorldAndViewportAgree) {
    const CameraCase& c = GetParam();
    RuntimeOptions o;
    o.screenWidth = c.screenW;
    o.screenHeight = c.screenH;
    Runtime rt(o);
    SceneObject* obj = rt.scene().createObject("Main Camera");
    obj->transform().setLocalPosition(c.position);
    obj->transform().setLocalAngle(c.angle);
    auto& cam = obj->addComponent<Camera>();
    cam.orthographicSize = c.size;
    rt.scene().commit();

    // The screen centre sees the camera's position; the top edge is `size` above it.
    Vec3 centre = cam.screenToWorldPoint({c.screenW * 0.5f, c.screenH * 0.5f, 0});
    EXPECT_NEAR(centre.x, c.position.x, 1e-4);
    EXPECT_NEAR(centre.y, c.position.y, 1e-4);
    Vec3 top = cam.viewportToWorldPoint({0.5f, 1, 0});
    // A distance is compared rather than a y difference because a turned camera's top edge no
    // longer lies straight above its centre in the world.
    EXPECT_NEAR(distance(top.xy(), c.position.xy()), c.size, 1e-3);
    EXPECT_NEAR(cam.aspect(), float(c.screenW) / float(c.screenH), 1e-5);

    for (Vec3 s : {Vec3{0, 0, 0}, Vec3{float(c.screenW), float(c.screenH), 0}, Vec3{13.5f, 200.25f, 10},
                   Vec3{float(c.screenW) * 0.3f, float(c.screenH) * 0.9f, 4}}) {
        Vec3 w = cam.screenToWorldPoint(s);
        EXPECT_NEAR(w.z, c.position.z + s.z, 1e-4) << "z is the camera's plus the screen depth";
        Vec3 back = cam.worldToScreenPoint(w);
        // The tolerance grows with the screen: 2e-3 of 1280 pixels is 2.56 pixels. The world
        // checks below scale with the camera size for the same reason.
        EXPECT_NEAR(back.x, s.x, 2e-3 * c.screenW);
        EXPECT_NEAR(back.y, s.y, 2e-3 * c.screenH);
        Vec3 vp = cam.worldToViewportPoint(w);
        EXPECT_NEAR(vp.x, s.x / float(c.screenW), 1e-3);
        EXPECT_NEAR(vp.y, s.y / float(c.screenH), 1e-3);
        // The third argument is the depth from the camera, so the original s.z goes in, not the
        // world z held in w.
        Vec3 again = cam.viewportToWorldPoint({vp.x, vp.y, s.z});
        EXPECT_NEAR(again.x, w.x, 1e-3 * c.size);
        EXPECT_NEAR(again.y, w.y, 1e-3 * c.size);
    }
}

// The cases cover landscape, portrait and very wide screens, sizes from 0.75 to 12, a camera at z
// = 0 and a turned one.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(CameraCase{5, {0, 0, -10}, 0, 1280, 720},
                                           CameraCase{2.5f, {3, -1.5f, -10}, 0, 640, 480},
                                           CameraCase{12, {-40, 7, 0}, 0, 720, 1280},
                                           CameraCase{0.75f, {0.1f, 0.2f, -5}, 0, 333, 111},
                                           CameraCase{6, {2, 3, -10}, 30, 1920, 1080}),
                         [](const ::testing::TestParamInfo<CameraCase>& i) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so a size such as 2.5 cannot go in with its decimal
                             // point.
                             const CameraCase& c = i.param;
                             return "Size" + testsupport::number(c.size) +
                                    (c.angle != 0 ? "Turned" + testsupport::number(c.angle) : std::string()) + "On" +
                                    std::to_string(c.screenW) + "x" + std::to_string(c.screenH);
                         });

TEST(Camera, ScreenOriginIsBottomLeft) {
    Runtime rt;   // 1280 x 720
    SceneObject* obj = rt.scene().createObject("Main Camera");
    auto& cam = obj->addComponent<Camera>();
    cam.orthographicSize = 5;
    rt.scene().commit();
    Vec3 bl = cam.screenToWorldPoint({0, 0, 0});
    // Starting with 5.0f keeps the arithmetic in floating point and gives about -8.89; 1280 / 720
    // on its own would be integer division and yield 1.
    EXPECT_NEAR(bl.x, -5.0f * 1280 / 720, 1e-4);
    EXPECT_NEAR(bl.y, -5, 1e-4);
    Vec3 br = cam.viewportToWorldPoint({1, 0, 10});
    EXPECT_NEAR(br.x, 5.0f * 1280 / 720, 1e-4);
    EXPECT_NEAR(br.y, -5, 1e-4);
    EXPECT_NEAR(br.z, 10, 1e-5);
    // The screen follows the runtime's size as the app changes it.
    rt.setScreenSize(720, 720);
    // The height stays fixed by the camera size and only the width adapts: at aspect 1 the left
    // edge moves from about -8.89 to -5.
    EXPECT_NEAR(cam.screenToWorldPoint({0, 0, 0}).x, -5, 1e-4);
}

TEST(Camera, MainIsTheTaggedActiveCameraElseTheFirstActive) {
    Runtime rt;
    Scene& s = rt.scene();
    EXPECT_EQ(Camera::main(s), nullptr);
    // The untagged camera is created first, so the tagged one below can only win through its tag,
    // not through its place in the scene.
    auto& first = s.createObject("Other")->addComponent<Camera>();
    SceneObject* tagged = s.createObject("Main Camera");
    tagged->setTag("MainCamera");
    auto& mainCam = tagged->addComponent<Camera>();
    s.commit();
    EXPECT_EQ(Camera::main(s), &mainCam);
    tagged->setActive(false);
    EXPECT_EQ(Camera::main(s), &first);
    tagged->setActive(true);
    // A camera drops out either when its object is inactive or when the component itself is
    // disabled. Both ways are tried, and each must fall back to the other camera.
    mainCam.setEnabled(false);
    EXPECT_EQ(Camera::main(s), &first);
    first.object().setActive(false);
    EXPECT_EQ(Camera::main(s), nullptr);
}

} // namespace
} // namespace eng
