/*
 * Runs controls, room, any pending room change and audio in that order each frame, and reseeds the
 * generator for every room entered.
 */
#include "engine/engine.hpp"

#include <utility>

namespace driftpop {

Engine::Engine(RoomSource rooms, std::vector<std::string> songs, std::uint64_t seed)
    : seed(seed), rooms_(std::move(rooms)), audio_(std::move(songs)), random_(seed) {}

void Engine::enter(const std::string& room_name) {
    std::shared_ptr<const RoomData> data = rooms_(room_name);
    room_.reset();  // first, so that two levels never take up memory at once
    controls_.remove_touch_keys();
    random_ = Random(seed);
    room_ = std::make_unique<Room>(*this, std::move(data));
    room_->start();
}

void Engine::frame(const Input& input) {
    controls_.update(input);
    room_->run_frame(input, records_drawing ? &draw_list_ : nullptr);
    // The request is emptied before entering, so a go_to made while the new room starts is kept
    // until the next frame's end.
    if (const auto next = std::exchange(next_room_, std::nullopt)) enter(*next);
    audio_.end_frame();
}

}  // namespace driftpop
