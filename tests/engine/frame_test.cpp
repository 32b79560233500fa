/*
 * Drives a Stage frame by frame and checks what instances can rely on: the order of phases,
 * timers, creation and removal, suspension, drawing, input, contact and paths. Much of it rests on
 * Spy, which adds the name of each event to seen and can run a test's own code from react while a
 * phase is under way. Where whole strings are compared, an additional event fails the test just as
 * an absent one does.
 */
#include <gtest/gtest.h>

#include "engine/stage.hpp"

namespace driftpop::stage {

TEST(Frame, RunsThePhasesInOrderWithOrWithoutADrawList) {
    for (const bool recording : {true, false}) {
        Stage stage;
        stage.records_drawing = recording;
        Spy& one = stage.room().spawn(spy, {5000, 5000});
        one.set_timer(3, 1);
        one.image_index = 1.5;
        stage.input.results.emplace_back();
        stage.input.keys.set(back_key);
        stage.run();
        // The spawn gives create and the single run all the rest; the draw events come even when
        // nothing is recorded.
        EXPECT_EQ(one.seen, " create result back begin timer3 step end draw draw_end overlay late ");
        EXPECT_TRUE(stage.draw_list().room.empty()) << "it is out of view";
    }
}

TEST(Frame, ATimerRingsSoManyFramesLaterWhereverItWasSet) {
    for (const std::string phase : {"begin", "timer0", "step", "late"}) {
        Stage stage;
        Spy& setter = stage.room().spawn(spy, {});
        Spy& later = stage.room().spawn(spy, {});
        setter.set_timer(0, 1);
        setter.react = [&](const std::string& event) {
            // Frame 1 only, as a timer set anew in each frame would never ring. Set to 2 there, it
            // rings in frame 3, even if it was set in begin, ahead of that frame's timers.
            if (event == phase && stage.room().frame() == 1) later.set_timer(5, 2);
        };
        stage.run(2);
        EXPECT_FALSE(later.saw("timer5")) << phase;
        stage.run();
        EXPECT_TRUE(later.saw("timer5")) << phase;
    }
}

TEST(Frame, ANewInstanceJoinsInFromTheNextPhaseAndAlwaysDraws) {
    const std::pair<std::string, std::string> cases[] = {
        {"timer0", " create step draw draw_end overlay late "},
        {"step", " create draw draw_end overlay late "},
        {"draw", " create draw draw_end overlay late "},
    };
    for (const auto& [phase, expected] : cases) {
        Stage stage;
        Spy& maker = stage.room().spawn(spy, {});
        Handle<Spy> made;
        maker.set_timer(0, 1);
        maker.react = [&, &phase = phase](const std::string& event) {
            if (event == phase) made = stage.room().spawn(child, {});
        };
        stage.run();
        // The later the phase that makes it, the fewer events it still gets, but even one made
        // during draw is drawn in that same frame.
        EXPECT_EQ(made->seen, expected);
    }
}

TEST(Frame, ARoomPlacesEverythingBeforeAnyCreationHandlerAndLeavesWithoutRemoving) {
    static int neighbours_found = 0;
    static int removals = 0;
    struct Curious : Instance {
        void create() override { neighbours_found += room().has(spy) ? 1 : 0; }
        void on_remove() override { ++removals; }
    };
    static constexpr KindOf<Curious> curious{"curious"};
    neighbours_found = 0;

    // curious stands first in the list, yet its create() finds the spy, once at the start and once
    // after the restart, hence the 2 below.
    Stage stage({.name = "stage", .placements = {{&curious}, {&spy}}});
    const Handle<Spy> first = stage.room().first(spy);
    stage.restart_room();
    EXPECT_TRUE(first) << "the change waits for the end of the frame";
    stage.run();
    EXPECT_FALSE(first);
    EXPECT_EQ(neighbours_found, 2);
    EXPECT_EQ(removals, 0);
}

TEST(Frame, AnimationEndsAfterTheWrapInBothDirections) {
    Stage stage;
    Spy& forward = stage.room().spawn(spy, {});
    Spy& backward = stage.room().spawn(spy, {});
    // The counts fit a step of half a picture in a cycle of two: 0 reaches 2 on the fourth frame
    // and shows picture 0, while 1.99 falls to -0.01 and comes round to picture 1.
    backward.animate(bar, 1.99, -1);
    stage.run(3);
    EXPECT_FALSE(forward.saw("end") || backward.saw("end"));
    stage.run();
    EXPECT_TRUE(forward.saw("end") && backward.saw("end"));
    EXPECT_EQ(forward.frame(), 0);
    EXPECT_EQ(backward.frame(), 1);
}

TEST(Frame, HiddenInstancesLiveOnAndSuspendedOnesDoNot) {
    Stage stage;
    Spy& hidden = stage.room().spawn(spy, {});
    Spy& asleep = stage.room().spawn(child, {100, 0});
    hidden.visible = false;
    asleep.set_timer(0, 2);
    asleep.suspend();
    stage.run();
    EXPECT_EQ(hidden.seen, " create begin step overlay late ");
    EXPECT_TRUE(stage.room().meets(spy, Vec2{1, 1}));
    stage.run(5);
    EXPECT_EQ(asleep.seen, " create ");
    EXPECT_FALSE(stage.room().meets(spy, Vec2{101, 1}));

    // Waking by kind reaches the child too. Its timer stood at 2 and loses one in the next frame,
    // having lost none in the six before.
    stage.room().wake(spy);
    stage.run();
    EXPECT_TRUE(asleep.saw("draw"));
    EXPECT_EQ(asleep.timer(0), 1);
}

TEST(Frame, RemovalTakesEffectAtOnceButLetsTheHandlerFinish) {
    Stage stage;
    Spy& first = stage.room().spawn(spy, {});
    Spy& second = stage.room().spawn(spy, {});
    const Handle<Spy> handle = second;
    first.react = [&](const std::string& event) {
        if (event != "step") return;
        // The handle is empty and the room's list shorter at once, but the object itself lasts, so
        // second can still be read below. Removing it twice gives one event.
        second.remove();
        second.remove();
        EXPECT_FALSE(handle);
        EXPECT_EQ(stage.room().all(spy).size(), 1U);
        EXPECT_EQ(second.seen, " create begin remove ");
    };
    stage.run();
    EXPECT_EQ(stage.draw_list().room.size(), 1U);
}

TEST(Frame, DrawsLayersAndInstancesByDepthThenByAge) {
    // Greater depth is drawn first, and x tells the images apart: 40 has depth 9, 30 is the
    // layer's at 5, and 10 and 20 share 0, so the older goes first.
    Stage stage({.name = "stage", .layers = {{.depth = 5, .props = {{&bar, {30, 0}}}}}});
    stage.room().spawn(spy, {10, 0}, 0);
    stage.room().spawn(spy, {20, 0}, 0);
    Spy& mover = stage.room().spawn(spy, {40, 0}, 9);
    const auto order = [&] {
        stage.run();
        std::vector<double> xs;
        for (const auto& command : stage.draw_list().room) xs.push_back(std::get<drawn::Image>(command).at.x);
        return xs;
    };
    EXPECT_EQ(order(), (std::vector<double>{40, 30, 10, 20}));
    mover.depth = -1;
    EXPECT_EQ(order(), (std::vector<double>{30, 10, 20, 40}));
}

TEST(Frame, ATapIsAReleaseOverTheBoxInRoomCoordinates) {
    static constexpr KindOf<Spy> node{"node", {.box = Box{0, 0, 15, 15}, .tappable = true}};
    Stage stage;
    stage.room().view = {100, 0, 245, 128};
    Spy& target = stage.room().spawn(node, {200, 60});
    // Touches are in pixels, 4.5 to a unit: 105 units plus the view's left edge of 100 make 205,
    // inside the node's 200 to 215.
    stage.input.touches = {{105 * 4.5, 65 * 4.5}};
    stage.run();
    EXPECT_TRUE(target.saw("enter") && !target.saw("tap"));
    stage.input.touches.clear();
    stage.run(2);
    EXPECT_TRUE(target.saw("tap") && target.saw("leave"));
}

TEST(Frame, EachRoomStartsTheSameRandomNumbers) {
    Stage stage;
    const double first = stage.random().real(0, 1);
    EXPECT_NE(stage.random().real(0, 1), first);
    stage.enter("stage");
    EXPECT_EQ(stage.random().real(0, 1), first);
}

TEST(TouchKeys, RaiseTheirCodesLikeTheKeyboardAndEndWithoutARelease) {
    Stage stage;
    Controls& keys = stage.controls();
    TouchKey left = keys.add_touch_key('A', {0, 0, 50, 50});
    keys.add_touch_key('K', {100, 0, 50, 50});
    stage.input.touches = {{10, 10}, {110, 10}};
    stage.run();
    EXPECT_TRUE(keys.pressed('A') && keys.pressed('K'));
    stage.input.touches.pop_back();
    stage.run();
    EXPECT_TRUE(keys.held('A') && !keys.pressed('A') && keys.released('K'));

    // The finger is still down here, so A ends through the removal alone, and the second call must
    // change nothing.
    keys.remove_touch_key(left);
    keys.remove_touch_key(left);
    stage.run();
    EXPECT_FALSE(keys.held('A') || keys.released('A') || keys.released('K'));

    // Entering a room drops the touch keys, so a touch where K was no longer counts.
    stage.enter("stage");
    stage.input.touches = {{110, 10}};
    stage.run();
    EXPECT_FALSE(keys.held('K'));
}

TEST(Contact, EachFigureMeetsBoxesAndExactShapes) {
    // by_box is the answer for the whole box, by_shape for the drawn pixels. The circle at (16,
    // 16) has radius 3 but is about 4.2 from the corner (13, 13); the one at (16, 11) reaches the
    // right side but not column 10.
    struct Case {
        const char* what;
        Probe probe;
        bool by_box;
        bool by_shape;
    };
    // The instance covers 10..13 on both axes, and only its left column is drawn.
    const Case cases[] = {
        {"point on the column", Vec2{10, 12}, true, true},
        {"point beside it", Vec2{12, 12}, true, false},
        {"upright line", upright(13, 0, 50), true, false},
        {"level line given backwards", across(50, 0, 11), true, true},
        {"slanted line past the corner", Line{{0, 17}, {17, 0}}, false, false},
        {"slanted line through the far corner", Line{{20, 6}, {6, 20}}, true, false},
        {"circle off the corner", Circle{{16, 16}, 3}, false, false},
        {"circle on the clear side", Circle{{16, 11}, 3}, true, false},
        {"circle on the drawn side", Circle{{7, 11}, 3}, true, true},
    };
    Stage stage;
    Spy& target = stage.room().spawn(child, {10, 10});
    for (const Case& c : cases) {
        EXPECT_EQ(stage.room().meets(spy, c.probe), c.by_box) << c.what;
        EXPECT_EQ(stage.room().meets(spy, exact(c.probe)), c.by_shape) << c.what;
    }

    // Mirroring maps x to 19 - x: the box becomes 6 to 9 and the drawn column moves from 10 to 9.
    // Picture 1 is drawn on the opposite side, so there 6 is met and 9 is not.
    target.face(-1);
    EXPECT_EQ(target.box(), (Box{6, 10, 9, 13}));
    EXPECT_TRUE(stage.room().meets(spy, exact(Vec2{9, 11})));
    target.image_index = 1;
    EXPECT_TRUE(stage.room().meets(spy, exact(Vec2{6, 11})));
    EXPECT_FALSE(stage.room().meets(spy, exact(Vec2{9, 11})));
}

TEST(Path, AFollowerWrapsAtBothEndsAndRestsWhileSuspended) {
    Stage stage({.name = "stage", .paths = {{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}}});
    Spy& follower = stage.room().spawn(spy, {});
    // The square is 40 long: 0.75 starts at 30, and six frames of 2 lead to 42, which wraps to 2.
    // Going back, two frames lead to -2, which wraps to 38, the point (0, 2).
    follower.follow_path("square", 2, 0.75);
    stage.run(6);
    EXPECT_EQ(follower.position(), (Vec2{2, 0}));
    follower.path->speed = -2;
    stage.run(2);
    EXPECT_EQ(follower.position(), (Vec2{0, 2}));
    follower.suspend();
    stage.run(2);
    EXPECT_EQ(follower.position(), (Vec2{0, 2}));
}

}  // namespace driftpop::stage
