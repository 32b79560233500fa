#include "platform/notice_window.hpp"

#include "platform/dialogs.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/sdl.hpp"
#include "platform/window.hpp"

namespace driftpop {
namespace {

/// Pixels, and overlay pixels as well, so that the text is drawn at the size that the game draws it.
constexpr Vec2 notice_size{960, 360};

void show_in_own_window(const std::string& text) {
    Window window(notice_size, false);
    Dialogs dialogs;
    dialogs.show_message(text);
    FramePacer pacer;
    while (dialogs.is_open() && !window.closed()) {
        pacer.wait();
        Input input = window.read_input(notice_size);
        dialogs.filter(input, notice_size);
        DrawList list{.view = {0, 0, notice_size.x, notice_size.y}, .overlay_size = notice_size};
        dialogs.draw(list);
        window.show(list);
    }
}

}  // namespace

void show_notice(const std::string& text) {
    // X11's box, for one, needs fonts that a machine may lack.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Driftpop", text.c_str(), nullptr) == 0) return;
    try {
        show_in_own_window(text);
    } catch (const std::runtime_error&) {
        // No display at all: the line on the console is all that can be said.
    }
}

}  // namespace driftpop
