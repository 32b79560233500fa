#pragma once

#include <array>

#include "core/actor.hpp"

namespace driftpop {

constexpr KeyCode left_key = 'A';
constexpr KeyCode right_key = 'D';
constexpr KeyCode jump_key = 'K';
constexpr KeyCode shoot_key = 'J';

/// Where the four movement keys lie along the bottom of the screen. All is in overlay pixels.
class KeyLayout {
public:
    static constexpr std::array<KeyCode, 4> codes{left_key, right_key, jump_key, shoot_key};

    KeyLayout() = default;
    /// The layout that the globals hold.
    explicit KeyLayout(const Globals& globals);
    void store_in(Globals& globals) const;

    /// What the key's picture covers.
    Rect square(KeyCode code) const;
    /// What counts as touching it: more than the picture, since a thumb is not aimed.
    Rect touch_area(KeyCode code) const;
    /// Moves a key sideways, but not off the screen.
    void slide(KeyCode code, double by);
    void draw(Canvas& canvas, KeyCode code, bool lit) const;

private:
    double screen_width_ = 0;
    double side_ = 0;
    double button_Y = 0;   ///< the bottom of the pictures
    double button_Ax = 0;  ///< from the left edge
    double button_Dx = 0;
    double button_Kx = 0;  ///< from the right edge
    double button_Jx = 0;
};

}  // namespace driftpop
