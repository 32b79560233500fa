#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/input.hpp"
#include "platform/sdl.hpp"

namespace driftpop {

/// Only message boxes and questions listen to it.
constexpr KeyCode enter_key = 13;

/// Gathers the events of the keyboard, the mouse, fingers and gamepads into one snapshot a frame.
class InputDevices {
public:
    void handle(const SDL_Event& event);

    /// What is held now, and what was tapped since the last snapshot. The overlay fills the middle
    /// of a window of the given size.
    Input snapshot(Vec2 window_size, Vec2 overlay_size);

private:
    /// A finger, or the mouse while its button is down.
    struct Touch {
        SDL_TouchID device;
        SDL_FingerID finger;
        Vec2 at;  ///< the mouse in window coordinates, a finger from 0 to 1 across the window
        bool lifted = false;
        bool reported = false;
    };
    struct Gamepad {
        sdl::Owned<SDL_GameController> controller;
        SDL_JoystickID id = -1;
        std::uint16_t buttons = 0;
        std::uint16_t axes = 0;  ///< the buttons that the triggers and the left stick stand for
        std::uint16_t tapped = 0;
    };

    void handle_key(const SDL_KeyboardEvent& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    void handle_pad_button(const SDL_ControllerButtonEvent& event);
    void handle_pad_axis(const SDL_ControllerAxisEvent& event);
    void move_touch(SDL_TouchID device, SDL_FingerID finger, Vec2 to, bool lifted);
    void plug_in(int device_index);
    Gamepad* find_pad(SDL_JoystickID id);
    void release_everything();

    sdl::Subsystem gamepad_system_{SDL_INIT_GAMECONTROLLER};
    std::map<SDL_Scancode, KeyCode> held_keys_;
    KeySet tapped_keys_;
    std::vector<Touch> touches_;
    std::optional<Vec2> mouse_;
    std::array<Gamepad, pad_slots> pads_;
};

}  // namespace driftpop
