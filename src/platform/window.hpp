#pragma once

#include "platform/input_devices.hpp"
#include "platform/renderer.hpp"

namespace driftpop {

/// The game's window, with the devices that play in it. F11 switches to full screen and back.
class Window {
public:
    /// Throws when there is no display.
    Window(Vec2 size, bool fullscreen);

    /// Handles the events that have come, and gives the input for one frame.
    Input read_input(Vec2 overlay_size);
    void show(const DrawList& list);

    bool closed() const { return closed_; }

private:
    void handle(const SDL_Event& event);
    bool has_flag(Uint32 flag) const { return (SDL_GetWindowFlags(window_.get()) & flag) != 0; }

    sdl::Subsystem video_{SDL_INIT_VIDEO};
    sdl::Owned<SDL_Window> window_;
    sdl::Owned<SDL_Renderer> sdl_renderer_;
    Renderer renderer_;
    InputDevices devices_;
    bool closed_ = false;
};

}  // namespace driftpop
