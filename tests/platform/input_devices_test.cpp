/*
 * Pushes made-up SDL events, lets the fixture drain them into one InputDevices, and checks the
 * Input that its snapshot gives. What is held carries over from one call of frame() to the next,
 * so the order of pushes and frames is part of each test. Positions go in as window pixels, or as
 * shares of the window for fingers, and come out in overlay units.
 */
#include "platform/input_devices.hpp"

#include <gtest/gtest.h>

namespace driftpop {
namespace {

/// Events go through SDL's own queue. The window is half the overlay's size, with 10 pixels of
/// black bar above and below.
class InputDevicesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The hint must stand before a fixture starts the video subsystem, hence the suite's
        // set-up.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // No window has the focus here, and SDL would otherwise drop what the virtual gamepad
        // sends.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }

    Input frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event);
        return devices.snapshot({400, 220}, {800, 400});
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void key(Uint32 type, SDL_Scancode place, SDL_Keycode symbol) {
        push({.key = {.type = type, .keysym = {place, symbol}}});
    }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }
    static void click(Uint32 type, Sint32 x, Sint32 y, Uint32 device = 0) {
        push({.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    // Declared before the devices, so that SDL's video starts first and stops last.
    sdl::Subsystem video{SDL_INIT_VIDEO};
    InputDevices devices;
};

using Points = std::vector<Vec2>;

TEST_F(InputDevicesTest, ATapShorterThanAFrameLastsOne) {
    key(SDL_KEYDOWN, SDL_SCANCODE_K, SDLK_k);
    key(SDL_KEYUP, SDL_SCANCODE_K, SDLK_k);
    click(SDL_MOUSEBUTTONDOWN, 30, 50);
    click(SDL_MOUSEBUTTONUP, 30, 50);
    const Input tapped = frame();
    EXPECT_EQ(tapped.keys, KeySet().set('K'));
    // The bar of 10 comes off before doubling: (30, 50) becomes (30 * 2, (50 - 10) * 2), which is
    // (60, 80).
    EXPECT_EQ(tapped.touches, (Points{{60, 80}}));

    const Input after = frame();
    EXPECT_TRUE(after.keys.none());
    EXPECT_TRUE(after.touches.empty());
    EXPECT_EQ(after.hover, (Vec2{60, 80}));
}

TEST_F(InputDevicesTest, KnowsBothBackKeysAndOtherAlphabets) {
    // The symbol is no Latin letter, so the 'D' expected below can come only from the place of the
    // key.
    constexpr SDL_Keycode cyrillic_ve = 0x432;
    key(SDL_KEYDOWN, SDL_SCANCODE_D, cyrillic_ve);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    frame();
    // Backspace is still down, so the shared back_key has to outlast the release of Escape.
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_EQ(frame().keys, KeySet().set('D').set(back_key));
}

TEST_F(InputDevicesTest, FollowsTwoFingers) {
    finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
    // SDL makes such mouse events out of touches. This one lies on finger 7's point and must not
    // count as a third touch.
    click(SDL_MOUSEBUTTONDOWN, 100, 110, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.75F, 0.5F);
    EXPECT_EQ(frame().touches, (Points{{200, 200}, {600, 200}}));

    finger(SDL_FINGERMOTION, 8, 0.5F, 0.5F);
    finger(SDL_FINGERUP, 7, 0.25F, 0.5F);
    EXPECT_EQ(frame().touches, (Points{{400, 200}}));
}

TEST_F(InputDevicesTest, LosingTheFocusLeavesNothingHeld) {
    key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
    finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
    click(SDL_MOUSEBUTTONDOWN, 30, 50);
    frame();
    ASSERT_EQ(frame().touches.size(), 2U);

    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    const Input input = frame();
    EXPECT_TRUE(input.keys.none());
    EXPECT_TRUE(input.touches.empty());
}

TEST_F(InputDevicesTest, AGamepadComesAndGoes) {
    if (frame().pads[0].connected) GTEST_SKIP() << "a real gamepad is plugged in";
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // This frame handles the arrival, which has to open the pad: SDL_JoystickFromInstanceID finds
    // only opened joysticks.
    ASSERT_TRUE(frame().pads[0].connected);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    const auto move = [&](int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); };
    // A virtual axis starts at 0, which for a trigger is half pulled; at rest it stands at the
    // minimum.
    move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    frame();

    using namespace pad_button;
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    move(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    // Too small a tilt to count: neither up nor down is expected beside left.
    move(SDL_CONTROLLER_AXIS_LEFTY, 5000);
    move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_EQ(frame().pads[0].buttons, bit(face_b) | bit(left) | bit(trigger_right));
    move(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(frame().pads[0].buttons, bit(face_b) | bit(right) | bit(trigger_right));

    SDL_JoystickDetachVirtual(device);
    // B and the right trigger were not released, so the detaching itself has to clear them.
    const Pad gone = frame().pads[0];
    EXPECT_FALSE(gone.connected);
    EXPECT_EQ(gone.buttons, 0);
}

}  // namespace
}  // namespace driftpop
