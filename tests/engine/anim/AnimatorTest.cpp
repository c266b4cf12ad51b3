// The animator: tracks posed by their paths, smooth and stepped keys, events (in order, once
// per pass, at a state's start, across skipped loops), transitions on parameters and exit
// times, a receiver that plays another state from its event, and what enabling does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace {

using namespace eng;

// Writes down the events it gets; can play a state from one.
class Recorder : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> got;
    // Both stay empty unless a test fills them in. No event here has an empty name, so until then
    // the recorder just records.
    std::string playOn, stateToPlay;
    void onAnimationEvent(std::string_view f) override {
        // Recorded before play() runs, because play() fires the new state's events at time 0
        // straight back into this method. With playOn "top" the list ends "top", "openTHeWeapon";
        // recording afterwards would swap the two.
        got.emplace_back(f);
        if (f == playOn) getComponent<Animator>()->play(stateToPlay);
    }
};

AnimTrack track(std::string path, AnimProperty p, std::vector<AnimKey> keys, bool stepped = false) {
    AnimTrack t;
    t.path = std::move(path);
    t.property = p;
    t.keys = std::move(keys);
    t.stepped = stepped;
    return t;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Track paths start below the animator's own object: it sits on Preview, so the arm is
    // "Body/Arm". The controller and the recorder are both in place before commit(), since the
    // entry state starts there and sends "begin" at once.
    void SetUp() override {
        root = rt.scene().createObject("Preview");
        body = rt.scene().createObject("Body", root);
        arm = rt.scene().createObject("Arm", body);
        auto c = std::make_shared<AnimatorController>();
        AnimState idle{"Idle", {}, 1};
        idle.clip.length = 1;
        idle.clip.loop = true;
        idle.clip.tracks = {track("Body", AnimProperty::PositionY, {{0, 0}, {0.5f, 1}, {1, 0}})};
        idle.clip.events = {{0, "begin"}, {0.5f, "top"}};
        AnimState swing{"Swing", {}, 2};   // plays at twice its speed
        swing.clip.length = 1;
        // A stepped Active track reads as a switch: 1 is on, and the 0 key at 0.75 turns the arm
        // off.
        swing.clip.tracks = {track("Body/Arm", AnimProperty::Angle, {{0, 0}, {1, 90}}),
                             track("Body/Arm", AnimProperty::Active, {{0, 1}, {0.75f, 0}}, true)};
        swing.clip.events = {{0, "openTHeWeapon"}, {0.5f, "playPart"}};
        AnimState hold{"Idle2", {}, 1};
        hold.clip.tracks = {track("Body/Arm", AnimProperty::ScaleX, {{0, 2}})};
        c->states = {idle, swing, hold};
        c->parameters = {{"Idle2", false}, {"Back", false}};
        // Fields are source state, target, conditions and exit time. An empty source matches any
        // state, and nullopt means no waiting for an exit time.
        c->transitions = {{"Swing", "Idle2", {{"Idle2", true}}, 1.0f}, {"", "Idle", {{"Back", true}}, std::nullopt}};
        c->entry = "Idle";
        controller = c;
        anim = &root->addComponent<Animator>();
        anim->controller = controller;
        rec = &root->addComponent<Recorder>();
        rt.scene().commit();
    }

    // Owns the scene, and with it the objects and components the raw pointers below refer to.
    Runtime rt;
    SceneObject *root, *body, *arm;
    std::shared_ptr<const AnimatorController> controller;
    Animator* anim;
    Recorder* rec;
};

TEST_F(AnimatorTest, EnablingStartsTheEntryStateAndItsEventsAtZero) {
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(rec->got, (std::vector<std::string>{"begin"}));
}

TEST_F(AnimatorTest, TracksPoseTheObjectsOnTheirPathsWithSmoothKeys) {
    anim->advance(0.25f);
    EXPECT_NEAR(body->transform().localPosition().y, 0.5f, 1e-5) << "halfway to the top key, eased";
    anim->advance(0.1f);
    // At 0.35 the playhead is 0.7 of the way from the key at 0 to the key at 0.5. Smoothstep gives
    // 0.49 * 1.6 = 0.784, where a straight line would give 0.7; the halfway check above cannot
    // tell the two apart.
    float eased = 0.7f * 0.7f * (3 - 2 * 0.7f);
    EXPECT_NEAR(body->transform().localPosition().y, eased, 1e-5);
    anim->advance(0.65f + 0.5f);
    EXPECT_NEAR(body->transform().localPosition().y, 1, 1e-5) << "a looping clip starts again";
}

TEST_F(AnimatorTest, EventsFireInOrderOncePerPassAndForSkippedLoops) {
    rec->got.clear();
    anim->advance(0.4f);
    EXPECT_TRUE(rec->got.empty());
    anim->advance(0.1f);
    EXPECT_EQ(rec->got, (std::vector<std::string>{"top"})) << "an event exactly at the playhead fires";
    anim->advance(0.2f);
    EXPECT_EQ(rec->got.size(), 1u) << "not twice";
    rec->got.clear();
    anim->advance(2.0f);   // 0.7 -> 2.7: two loops in one long frame
    // The advance crosses 1.0, 1.5, 2.0 and 2.5; the event at 0 fires again each time the clip
    // wraps.
    EXPECT_EQ(rec->got, (std::vector<std::string>{"begin", "top", "begin", "top"}));
}

TEST_F(AnimatorTest, PlayStartsAStateAndStepsHoldTheirValue) {
    anim->play("Swing");
    EXPECT_EQ(rec->got.back(), "openTHeWeapon");
    anim->advance(0.25f);   // half the clip at speed 2
    EXPECT_NEAR(arm->transform().localAngle(), 45, 1e-4);
    EXPECT_EQ(rec->got.back(), "playPart");
    EXPECT_TRUE(arm->activeSelf()) << "stepped: the earlier key holds until 0.75";
    anim->advance(0.2f);
    EXPECT_FALSE(arm->activeSelf());
    // The arm is inactive by now, yet its angle track still has to reach the end.
    anim->advance(5);
    EXPECT_NEAR(arm->transform().localAngle(), 90, 1e-4) << "a clip that does not loop holds its end";
    EXPECT_EQ(anim->currentState(), "Swing") << "Idle2 is false: no way out";
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndExitTime) {
    anim->play("Swing");
    anim->setBool("Idle2", true);
    anim->advance(0.25f);
    EXPECT_EQ(anim->currentState(), "Swing") << "the exit time (the end of the clip) is not reached";
    // Two steps of 0.25 s at speed 2 bring the clip to exactly 1.0, so reaching the exit time is
    // enough to leave.
    anim->advance(0.25f);
    EXPECT_EQ(anim->currentState(), "Idle2");
    EXPECT_FLOAT_EQ(arm->transform().localScale().x, 2) << "the new state is posed at once";
    anim->setBool("Back", true);
    anim->advance(0.01f);
    EXPECT_EQ(anim->currentState(), "Idle") << "from any state";
    // Back is still true, so the any-state transition to Idle keeps qualifying while Idle plays.
    anim->advance(0.5f);
    EXPECT_EQ(anim->currentState(), "Idle") << "an any-state transition does not restart its own target";
    EXPECT_GT(anim->stateTime(), 0.4f);
}

TEST_F(AnimatorTest, AReceiverMayPlayAnotherStateFromItsEvent) {
    rec->playOn = "top";
    rec->stateToPlay = "Swing";
    // The frame passes "top" at 0.5 with 0.1 s to spare; that remainder is not played into Swing,
    // whose time stays 0.
    anim->advance(0.6f);
    EXPECT_EQ(anim->currentState(), "Swing");
    EXPECT_NEAR(anim->stateTime(), 0, 1e-6) << "the rest of the frame is the new state's";
    EXPECT_EQ(rec->got.back(), "openTHeWeapon");
}

TEST_F(AnimatorTest, UnknownNamesAreRefusedAndEnablingStartsOver) {
    anim->play("Dance");
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->setBool("Jump", true);
    EXPECT_FALSE(anim->getBool("Jump"));
    anim->setBool("Idle2", true);
    anim->play("Swing");
    anim->setEnabled(false);
    float angle = arm->transform().localAngle();
    // Left running, the animator would have played Swing (1 long, speed 2) to its end in this
    // frame.
    rt.frame(0.5f);
    EXPECT_EQ(arm->transform().localAngle(), angle) << "a disabled animator poses nothing";
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FALSE(anim->getBool("Idle2")) << "parameters back at their start values";
}

TEST_F(AnimatorTest, RunsOnTheScaledFrameTime) {
    rt.clock().setTimeScale(0.5f);
    rt.frame(0.5f);
    EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5);
    // A zero scale freezes the state where it is, at 0.5 s * 0.5 = 0.25.
    rt.clock().setTimeScale(0);
    rt.frame(0.5f);
    EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5);
}

} // namespace
