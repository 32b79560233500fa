#pragma once

#include <string_view>

#include "engine/draw_list.hpp"
#include "engine/layer.hpp"

namespace driftpop {

enum class Align { left, centre };

struct TextStyle {
    Align align = Align::left;
    Colour colour = colour::white;
    int wrap_width = 0;  ///< 0 breaks lines only at line feeds
    int line_pitch = 0;  ///< 0 is the font's height
};

/// What draw handlers draw on. It leaves out whatever lies outside its visible area.
class Canvas {
public:
    /// Without `commands` nothing is recorded. `clock` counts frames and moves the scenery's animations.
    Canvas(std::vector<drawn::Command>* commands, Rect visible, int clock)
        : commands_(commands), visible_(visible), clock_(clock) {}

    /// False while nobody looks. A handler may then skip costly drawing, but never its game logic.
    bool is_recording() const { return commands_ != nullptr; }
    /// The view, or the overlay space.
    const Rect& visible() const { return visible_; }

    /// The frame wraps round.
    void picture(const Picture& picture, int frame, Vec2 at, Style style = {});
    void rectangle(const Rect& area, Colour colour, double alpha = 1);
    /// Covers all that is visible but for a round hole.
    void iris(const Circle& hole, Colour colour);
    void disc(const Circle& circle, Colour colour);
    /// `at` is the top of the first line.
    void text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style = {});
    /// `shift` moves it from its place; `shader_alpha` is the opacity of all of it.
    void layer(const Layer& layer, Vec2 shift = {}, double shader_alpha = 1);

private:
    bool shows(const Rect& area) const;
    void backdrop(const LayerData& data, Vec2 origin, const Style& style);
    void tiles(const TileGrid& grid, Vec2 origin, const Style& style);

    std::vector<drawn::Command>* commands_;
    Rect visible_;
    int clock_;
};

}  // namespace driftpop
