#pragma once

/// The platform layer is the only part of the game that knows SDL and the operating system. It may
/// depend on every other folder; none of them depends on it.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace driftpop::sdl {

struct Deleter {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Deleter>;

/// Throws SDL's last error, after the words for what was being done.
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes over what an SDL function has made, or throws when it has made nothing.
template <class Object>
Owned<Object> own(Object* object, const char* what) {
    if (!object) fail(what);
    return Owned<Object>(object);
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace driftpop::sdl
