// Buttons: a click needs a press and a release over the same interactable button.

#include "UiFixture.h"

#include "engine/ui/Button.h"

namespace {

// Touches one real button with a finger and checks the click counter, the pressed state and the
// image's colour together. SetUp builds the button afresh for each test, so the counter starts at
// 0, and each press, drag or release runs one frame, so the checks after it see the event already
// handled. The button spans x 540 to 740 and y 320 to 400, and the touch points are chosen against
// those edges.
class ButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        auto* c = canvas();
        obj = element(c, "Play", {640, 360}, {200, 80});
        obj->getComponent<eng::Image>()->color = kColour;
        button = &obj->addComponent<eng::Button>([this] { ++clicks; });
        lay();
    }
    static constexpr eng::Color kColour{0.5f, 1.0f, 0.25f, 0.9f};
    eng::SceneObject* obj;
    eng::Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickOnReleaseOverTheButtonWithImageDimmedWhileHeld) {
    press(1, {640, 360});
    EXPECT_TRUE(button->pressed());
    eng::Color held = obj->getComponent<eng::Image>()->color;
    EXPECT_LT(held.r, kColour.r);
    EXPECT_LT(held.g, kColour.g);
    EXPECT_FLOAT_EQ(held.a, kColour.a) << "dimming keeps the alpha";
    EXPECT_EQ(clicks, 0) << "the press alone is not a click";
    // Still inside, as 700 < 740 and 370 < 400: moving within the button must not cost the click.
    drag(1, {700, 370});
    release(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(obj->getComponent<eng::Image>()->color, kColour);
}

TEST_F(ButtonTest, ReleaseOffTheButtonDoesNotClick) {
    press(1, {640, 360});
    drag(1, {640, 100});
    release(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(obj->getComponent<eng::Image>()->color, kColour);
}

TEST_F(ButtonTest, NotInteractableOrDisabledDoesNotClick) {
    button->interactable = false;
    press(1, {640, 360});
    EXPECT_EQ(obj->getComponent<eng::Image>()->color, kColour) << "no pressed look when not interactable";
    release(1);
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    press(1, {640, 360});
    button->setEnabled(false);   // hidden while held: colour back, no click
    EXPECT_EQ(obj->getComponent<eng::Image>()->color, kColour);
    release(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ClickThatDestroysTheButtonIsSafe) {
    button->onClick = [this] {
        ++clicks;
        rt.scene().destroy(obj);
    };
    press(1, {640, 360});
    release(1);
    // The same spot again, with the button gone: the count has to stay at 1.
    press(1, {640, 360});
    release(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(obj->isDestroyed());
}

TEST_F(ButtonTest, ColourSetByTheGameWhileHeldIsKept) {
    press(1, {640, 360});
    // The image no longer has the dimmed colour, so the release must not write kColour over it.
    obj->getComponent<eng::Image>()->color = eng::Color::black();
    release(1);
    EXPECT_EQ(obj->getComponent<eng::Image>()->color, eng::Color::black());
    EXPECT_EQ(clicks, 1);
}

} // namespace
