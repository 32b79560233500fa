#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/picture.hpp"

namespace driftpop {

/// How a picture is drawn.
struct Style {
    Vec2 scale{1, 1};  ///< about the origin; negative mirrors
    double angle = 0;  ///< degrees clockwise about the origin
    double alpha = 1;  ///< above 1 is opaque, below 0 invisible
    Colour tint = colour::white;
    bool shader_white = false;  ///< draws a plain white silhouette
    /// Draws only what lies left of this x.
    std::optional<double> shader_postion_x;
    /// Draws only what lies above this y.
    std::optional<double> shader_postion;
    /// Draws only what lies below this y.
    std::optional<double> shader_postion_down;
};

namespace drawn {

struct Image {
    const Picture* picture;
    int frame;
    Vec2 at;
    Style style;  ///< its alpha lies in (0, 1]
};
struct Rectangle {
    Rect area;
    Colour colour;
    std::optional<Circle> shader_draw_circle_alpha;  ///< a round hole that stays clear
};
struct Disc {
    Circle circle;
    Colour colour;
};
/// One line, already aligned.
struct Text {
    const Font* font;
    std::string text;
    Vec2 top_left;
    Colour colour;
};

using Command = std::variant<Image, Rectangle, Disc, Text>;

}  // namespace drawn

/// One frame's picture, back to front. Both the view and the overlay fill the whole screen.
struct DrawList {
    Rect view;                            ///< the part of the room that is shown, in units
    Vec2 overlay_size;                    ///< in overlay pixels
    std::vector<drawn::Command> room;     ///< in room coordinates, over black
    std::vector<drawn::Command> overlay;  ///< in overlay pixels
};

}  // namespace driftpop
