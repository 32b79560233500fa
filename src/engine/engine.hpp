#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio.hpp"
#include "engine/controls.hpp"
#include "engine/random.hpp"
#include "engine/room.hpp"

namespace driftpop {

/// Overlay pixels to a unit of the standard view.
constexpr int pixels_per_unit = 3;

/// Gives the room of a name, or throws.
using RoomSource = std::function<std::shared_ptr<const RoomData>(const std::string& name)>;

/// The simulation: a frame takes an input snapshot and gives a draw list and mixer commands.
/// It reads no clock, so the same seed and input always give the same run.
class Engine {
public:
    Engine(RoomSource rooms, std::vector<std::string> songs, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Starts a room at once. For the first room; from inside a frame use `go_to`.
    void enter(const std::string& room_name);
    /// Changes the room at the end of this frame.
    void go_to(std::string room_name) { next_room_ = std::move(room_name); }
    void restart_room() { go_to(room_->name()); }

    void frame(const Input& input);
    /// What the last frame drew and asked of the mixer.
    const DrawList& draw_list() const { return draw_list_; }
    const std::vector<mixer::Command>& mixer_commands() const { return audio_.frame_commands(); }

    Room& room() { return *room_; }
    Controls& controls() { return controls_; }
    Audio& audio() { return audio_; }
    Random& random() { return random_; }

    /// In overlay pixels. A new room's view is a third of it.
    Vec2 overlay_size{1104, 576};
    /// Off, the draw handlers still run but the draw list is not made.
    bool records_drawing = true;
    /// Every room starts the generator from it.
    std::uint64_t seed;

private:
    RoomSource rooms_;
    Controls controls_;
    Audio audio_;
    Random random_;
    DrawList draw_list_;
    std::unique_ptr<Room> room_;
    std::optional<std::string> next_room_;
};

}  // namespace driftpop
