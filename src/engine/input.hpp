#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async_result.hpp"
#include "engine/geometry.hpp"

namespace driftpop {

/// Letters and digits have the codes of their capital ASCII characters: 'A', '7'.
using KeyCode = unsigned char;
using KeySet = std::bitset<256>;
constexpr KeyCode back_key = 8;

/// Gamepad buttons. The numbers are stored in save files.
namespace pad_button {
enum : int {
    face_a = 32769,
    face_b,
    face_x,
    face_y,
    shoulder_left,
    shoulder_right,
    trigger_left,
    trigger_right,
    select,
    start,
    up = 32781,
    down,
    left,
    right,
};

/// The button's bit in `Pad::buttons`; 0 for a number that is no button.
constexpr std::uint16_t bit(int code) {
    return code >= face_a && code <= right ? static_cast<std::uint16_t>(1U << (code - face_a)) : 0;
}
}  // namespace pad_button

struct Pad {
    bool connected = false;
    std::string description;
    std::uint16_t buttons = 0;  ///< those held
};

constexpr int pad_slots = 4;

/// Everything that reaches the game in one frame. It tells what is held; presses and releases are
/// the differences between two snapshots, so a tap has to last at least one.
struct Input {
    KeySet keys;
    std::vector<Vec2> touches;  ///< fingers and the held mouse button in overlay pixels, oldest first
    std::optional<Vec2> hover;  ///< where a mouse is, in overlay pixels
    std::array<Pad, pad_slots> pads;
    std::vector<AsyncResult> results;
};

}  // namespace driftpop
