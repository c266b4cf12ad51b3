// Press, drag and release routed from the frame's touches to UI elements.

#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
using uitest::Recorder;

// Checks pointer handling in two stages. The RaycastTest cases ask the UI system directly which
// element lies under a point, with no touch involved. The RoutingTest cases feed finger input
// through whole frames and read the Recorder logs to see which handler got which events, in what
// order and with what positions. Both need lay() to have run first, since elements reach their
// asked places only there.
class RaycastTest : public uitest::UiFixture {};

TEST_F(RaycastTest, TopmostElementUnderThePointerWins) {
    auto* c = canvas();
    // Spans x 200 to 600 and y 150 to 450, so it lies behind every probe below except (1000, 600)
    // and is the answer whenever the element in front is skipped.
    auto* back = element(c, "back", {400, 300}, {400, 300});
    auto* child = element(back, "child", {400, 300}, {50, 50});
    auto* later = element(c, "later", {550, 300}, {100, 100});   // overlaps back's right part
    auto* hidden = element(c, "hidden", {300, 300});
    hidden->setActive(false);
    auto* ghost = element(c, "ghost", {250, 250});
    ghost->getComponent<eng::Image>()->raycastTarget = false;
    auto* off = element(c, "off", {500, 200}, {40, 40});
    off->getComponent<eng::Image>()->setEnabled(false);
    auto* label = rt.scene().createObject("label", c);
    label->addComponent<eng::RectTransform>().sizeDelta = {80, 80};
    label->addComponent<eng::Text>("hi");
    lay();
    // The label was not made by element(), so lay() does not place it. It is moved by hand after
    // the layout frame and then covers x 260 to 340, y 360 to 440.
    label->transform().setPosition({300, 400, 0});

    auto& ui = rt.ui();
    EXPECT_EQ(ui.raycast({400, 300}), child) << "a child is drawn over its parent";
    EXPECT_EQ(ui.raycast({560, 300}), later) << "a later sibling is drawn over an earlier one";
    EXPECT_EQ(ui.raycast({300, 300}), back) << "inactive objects are not hit";
    EXPECT_EQ(ui.raycast({250, 250}), back) << "raycastTarget off lets the pointer through";
    EXPECT_EQ(ui.raycast({500, 200}), back) << "a disabled image is not hit";
    EXPECT_EQ(ui.raycast({300, 400}), back) << "texts are not targets unless asked";
    label->getComponent<eng::Text>()->raycastTarget = true;
    EXPECT_EQ(ui.raycast({300, 400}), label);
    EXPECT_EQ(ui.raycast({1000, 600}), nullptr);
    // Edges belong to the rectangle.
    EXPECT_EQ(ui.raycast({600, 450}), back);
}

TEST_F(RaycastTest, TurnedElementIsHitWhereItIsDrawn) {
    auto* c = canvas();
    auto* diamond = element(c, "diamond", {640, 360}, {100, 100});
    lay();
    diamond->transform().setAngle(45);
    // 65 up is outside the unturned square, which ends at 50, so a hit here proves that the
    // rotation is used.
    EXPECT_EQ(rt.ui().raycast({640, 360 + 65}), diamond);   // inside the top corner (70.7 up)
    // Each offset of 45 is within the bounding box's 70.7, but together they make 90, past the
    // diamond's slanted edge.
    EXPECT_EQ(rt.ui().raycast({640 + 45, 360 + 45}), nullptr) << "the corner of its bounding box is empty";
}

TEST_F(RaycastTest, CanvasSortingOrderThenCreationOrder) {
    // Created first, yet expected on top: the sorting order 5 outranks the later canvases at 0.
    auto* high = canvas("high", 5);
    auto* a = element(high, "a", {640, 360});
    auto* low = canvas("low", 0);
    element(low, "b", {640, 360});
    auto* low2 = canvas("low2", 0);
    auto* c = element(low2, "c", {700, 360});
    lay();
    EXPECT_EQ(rt.ui().raycast({640, 360}), a);
    EXPECT_EQ(rt.ui().raycast({730, 360}), c) << "between equal orders the later canvas is on top";
    // No frame runs before the next raycast, so the mode has to be read at the time of the call.
    high->getComponent<eng::Canvas>()->renderMode = eng::CanvasRenderMode::WorldSpace;
    EXPECT_NE(rt.ui().raycast({640, 360}), a) << "world-space canvases are not raycast";
}

class RoutingTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        auto* c = canvas();
        // The handler sits on the panel; the press lands on its child, which has none.
        panel = element(c, "panel", {300, 300}, {200, 200});
        rec = &panel->addComponent<Recorder>();
        // Made after the panel so that lay(), which works in creation order, moves the parent
        // first and then sets the knob's own position.
        knob = element(panel, "knob", {300, 300}, {50, 50});
        other = element(c, "other", {900, 300}, {200, 200});
        otherRec = &other->addComponent<Recorder>();
        lay();
    }
    SceneObject *panel, *knob, *other;
    Recorder *rec, *otherRec;
};

TEST_F(RoutingTest, DragStaysWithThePressedHandlerAndReleaseArrivesOnce) {
    press(1, {300, 300});
    ASSERT_EQ(rec->kinds(), "down") << "the nearest handler up from the hit element gets the press";
    EXPECT_FLOAT_EQ(rec->events[0].data.pressPosition.x, 300);
    EXPECT_EQ(rec->events[0].data.pressEventCamera, nullptr);

    drag(1, {320, 310});
    drag(1, {900, 300});   // onto the other element: still the pressed handler's drag
    rt.frame(0.02f);       // a still finger sends nothing
    ASSERT_EQ(rec->kinds(), "down drag drag");
    EXPECT_FLOAT_EQ(rec->events[1].data.delta.x, 20);
    EXPECT_FLOAT_EQ(rec->events[1].data.delta.y, 10);
    // 900 - 320 = 580: the delta counts from the previous drag, while pressPosition stays at 300.
    EXPECT_FLOAT_EQ(rec->events[2].data.delta.x, 580);
    EXPECT_FLOAT_EQ(rec->events[2].data.position.x, 900);
    EXPECT_FLOAT_EQ(rec->events[2].data.pressPosition.x, 300);
    EXPECT_TRUE(otherRec->events.empty());

    release(1);
    // One more frame, to show that the release is not sent twice.
    rt.frame(0.02f);
    EXPECT_EQ(rec->kinds(), "down drag drag up") << "released elsewhere: no click";
    EXPECT_TRUE(otherRec->events.empty());
    EXPECT_EQ(rt.ui().captureCount(), 0);
}

TEST_F(RoutingTest, ReleaseOverThePressedHandlerClicks) {
    press(1, {300, 300});
    // The panel reaches 400 on both axes and the knob only 325. The click depends on the handler
    // found at the release, not on hitting the same element.
    drag(1, {380, 380});   // off the knob but still on the panel
    release(1);
    EXPECT_EQ(rec->kinds(), "down drag up click");
}

TEST_F(RoutingTest, TapWithinOneFrameStillPressesAndClicks) {
    // Input is set directly because press() would run a frame between the two calls. The release
    // is held back one frame, so the handler sees down first, then up and click.
    rt.input().pressFinger(0, {900, 300});
    rt.input().releaseFinger(0);
    rt.frame(0.02f);
    EXPECT_EQ(otherRec->kinds(), "down");
    rt.frame(0.02f);
    EXPECT_EQ(otherRec->kinds(), "down up click");
}

TEST_F(RoutingTest, TwoFingersDriveTwoHandlers) {
    // Both fingers change before a single frame, so their events are dispatched together. Only
    // finger 2 is lifted, which is why the first log ends at its drag.
    rt.input().pressFinger(1, {300, 300});
    rt.input().pressFinger(2, {900, 300});
    rt.frame(0.02f);
    rt.input().moveFinger(1, {250, 300});
    rt.input().moveFinger(2, {950, 300});
    rt.frame(0.02f);
    release(2);
    EXPECT_EQ(rec->kinds(), "down drag");
    EXPECT_EQ(otherRec->kinds(), "down drag up click");
    EXPECT_EQ(otherRec->events[1].data.pointerId, 2);
    EXPECT_FLOAT_EQ(rec->events[1].data.delta.x, -50);
}

TEST_F(RoutingTest, ElementWithoutHandlerOnTopBlocksThePress) {
    // A later sibling with an image but no handler. The search for a handler goes up through
    // parents, so it does not reach the element behind.
    element(rt.scene().find("Canvas"), "cover", {900, 300}, {300, 300});
    lay();
    press(1, {900, 300});
    release(1);
    EXPECT_TRUE(otherRec->events.empty());
}

TEST_F(RoutingTest, HandlerDestroyingItsObjectMidDragIsSafe) {
    rec->onEvent = [&](Recorder& r, const std::string& kind) {
        // The recorder logs an event before calling this, so the first drag is still in the log;
        // the second drag and the release must add nothing.
        if (kind == "drag") r.scene().destroy(&r.object());
    };
    press(1, {300, 300});
    drag(1, {310, 300});
    drag(1, {320, 300});
    release(1);
    EXPECT_TRUE(panel->isDestroyed());
    EXPECT_EQ(rec->kinds(), "down drag");
    EXPECT_EQ(rt.ui().captureCount(), 0);
    EXPECT_EQ(rt.ui().raycast({300, 300}), nullptr);
}

TEST_F(RoutingTest, ElementQueuedForDestructionIsNotPressed) {
    // Finger 1's press destroys the other handler before finger 2's press comes to it.
    rec->onEvent = [&](Recorder&, const std::string& kind) {
        if (kind == "down") rt.scene().destroy(other);
    };
    rt.input().pressFinger(1, {300, 300});
    rt.input().pressFinger(2, {900, 300});
    rt.frame(0.02f);
    release(2);
    EXPECT_EQ(rec->kinds(), "down");
    EXPECT_TRUE(otherRec->events.empty());
    EXPECT_TRUE(other->isDestroyed());
}

TEST_F(RoutingTest, InactiveHandlerGetsNoCallsUntilActiveAgain) {
    press(1, {300, 300});
    panel->setActive(false);
    // This move is not delivered but still updates the pointer's last position, so the next delta
    // is 320 - 310 = 10, not 20. The capture survives too, hence the up and click.
    drag(1, {310, 300});
    panel->setActive(true);
    drag(1, {320, 300});
    release(1);
    EXPECT_EQ(rec->kinds(), "down drag up click");
    EXPECT_FLOAT_EQ(rec->events[1].data.delta.x, 10) << "delta since the pointer's last event";
}

TEST_F(RoutingTest, ResetDropsCapturesAndCanceledTouchesReleaseWithoutClick) {
    press(1, {300, 300});
    rt.ui().reset();
    // With the capture gone, lifting the finger reaches no handler, not even as an up.
    release(1);
    EXPECT_EQ(rec->kinds(), "down");

    // Canceled touches (focus lost) release without a click.
    press(2, {900, 300});
    // The finger is still over the element, where an ordinary release would also have clicked.
    rt.input().cancelAllTouches();
    rt.frame(0.02f);
    rt.frame(0.02f);
    EXPECT_EQ(otherRec->kinds(), "down up");
}

TEST_F(RoutingTest, ScreenSpaceCameraCanvasReportsItsCamera) {
    auto* camObj = rt.scene().createObject("Main Camera");
    auto& cam = camObj->addComponent<eng::Camera>();
    auto& cv = *rt.scene().find("Canvas")->getComponent<eng::Canvas>();
    cv.renderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
    cv.worldCamera = &cam;
    // The camera object is new and has to be committed before the press, whose event must then
    // carry it instead of the null seen in the drag test.
    rt.scene().commit();
    press(1, {300, 300});
    ASSERT_EQ(rec->kinds(), "down");
    EXPECT_EQ(rec->events[0].data.pressEventCamera, &cam);
}

} // namespace
