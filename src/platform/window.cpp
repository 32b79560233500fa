/*
 * Opens the window and its renderer, then serves the frame loop: `read_input` drains the SDL event
 * queue and returns the input, and `show` draws and presents. Each event first changes the
 * window's own state, such as the closed flag or full screen, and then reaches the input devices.
 * The members are built in order of declaration, since the window needs the video subsystem
 * running and the renderer needs the window.
 */
#include "platform/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "baked/pictures.hpp"
#include "platform/icon.hpp"

namespace driftpop {
namespace {

constexpr int smallest_side = 128;  // pixels

/// Where it finds no display, SDL falls back on a driver that shows nothing.
bool has_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so even one that shows nothing is accepted.
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

sdl::Owned<SDL_Window> open_window(const sdl::Subsystem& video, Vec2 size, bool fullscreen) {
    // Has to come first: without a running video subsystem SDL reports no driver name, and
    // `has_display` would build a string view from null.
    if (!video.running()) sdl::fail("cannot open a window");
    if (!has_display()) throw std::runtime_error("cannot open a window: there is no display");

    if (SDL_Rect desk; SDL_GetDisplayUsableBounds(0, &desk) == 0 && (size.x > desk.w || size.y > desk.h)) {
        size = fit(size, Vec2(desk.w, desk.h)).size();
    }
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto window = sdl::own(SDL_CreateWindow("Driftpop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(size.x), static_cast<int>(size.y), flags),
                           "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), smallest_side, smallest_side);
    // SDL keeps its own copy of the icon, so the temporary surface may go at the end of this
    // statement.
    SDL_SetWindowIcon(window.get(), paint_icon().get());
    // With text input on, an input method or an on-screen keyboard would take the keys.
    SDL_StopTextInput();
    return window;
}

sdl::Owned<SDL_Renderer> open_renderer(SDL_Window& window) {
    auto renderer = sdl::own(SDL_CreateRenderer(&window, -1, 0), "cannot draw in the window");
    // Without a GPU, SDL only imitates the monitor's beat with a timer, which would fight the frame pacer.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    if (info.flags & SDL_RENDERER_ACCELERATED) SDL_RenderSetVSync(renderer.get(), 1);
    return renderer;
}

}  // namespace

Window::Window(Vec2 size, bool fullscreen)
    : window_(open_window(video_, size, fullscreen)),
      sdl_renderer_(open_renderer(*window_)),
      renderer_(*sdl_renderer_, palette()) {}

Input Window::read_input(Vec2 overlay_size) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    int width = 0;
    int height = 0;
    // Read after the events, so that a resize among them already counts in this frame.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return devices_.snapshot(Vec2(width, height), overlay_size);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.forget_textures();
    // Key repeats are ignored, or holding F11 would keep switching back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        SDL_SetWindowFullscreen(window_.get(),
                                has_flag(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    devices_.handle(event);
}

void Window::show(const DrawList& list) {
    if (has_flag(SDL_WINDOW_MINIMIZED)) return;
    renderer_.draw(list);
    SDL_RenderPresent(sdl_renderer_.get());
}

}  // namespace driftpop
