/*
 * Turns drawing calls into a list of commands, dropping what cannot be seen. Backdrops, tiles and
 * props all pass through `picture`, so their culling, the limit on opacity and the wrapping of
 * frames happen in one place.
 */
#include "engine/canvas.hpp"

#include <algorithm>

#include "engine/reals.hpp"

namespace driftpop {
namespace {

/// The area that a picture covers; for a turned one, all that it can reach.
Rect extent(const Picture& picture, Vec2 at, const Style& style) {
    const Vec2 a{-picture.origin.x * style.scale.x, -picture.origin.y * style.scale.y};
    const Vec2 b = a + Vec2{picture.width * style.scale.x, picture.height * style.scale.y};
    if (style.angle != 0) {
        // No corner is farther from `at` than the origin's distance plus the diagonal. A 30 by 40
        // picture turned about its middle gets 25 + 50 = 75, more than it needs but never too
        // little.
        const double reach = length(a) + distance(a, b);
        return {at.x - reach, at.y - reach, 2 * reach, 2 * reach};
    }
    // A negative scale mirrors the picture, so `b` can lie left of `a`: width 20, origin 5 and
    // scale -1 give 5 and -15, hence an area that starts at -15 and is 20 wide.
    return {at.x + std::min(a.x, b.x), at.y + std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// How much of a word that is wider than `width` on its own, such as a long path, goes on one line:
/// up to its last '/' that keeps the line within, or else as much as fits, but never nothing.
std::size_t broken_word(const Font& font, std::string_view word, int width) {
    // Starting at one keeps `text` moving on even if a single character is too wide.
    std::size_t fits = 1;
    while (fits < word.size() && font.width(word.substr(0, fits + 1)) <= width) ++fits;
    // With "data/levels" and room for 8 characters the slash at 4 gives "data/". A slash at the
    // very start does not count, as it would stand alone on its line.
    const std::size_t slash = word.substr(0, fits).rfind('/');
    return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits;
}

/// The length of the first line: up to a line feed, or to the last blank that keeps it within `width`.
std::size_t first_line(const Font& font, std::string_view text, int width) {
    std::size_t end = std::min(text.find('\n'), text.size());
    while (width > 0 && font.width(text.substr(0, end)) > width) {
        const std::size_t blank = text.substr(0, end).rfind(' ');
        if (blank == std::string_view::npos) return broken_word(font, text.substr(0, end), width);
        end = blank;
    }
    return end;
}

int cell_at(double coordinate) {
    // Rounds down, not towards zero: half a cell left of the grid is column -1, not 0.
    return static_cast<int>(std::floor(coordinate / cell));
}

}  // namespace

bool Canvas::shows(const Rect& area) const {
    return area.right() > visible_.x && area.x < visible_.right() && area.bottom() > visible_.y &&
           area.y < visible_.bottom();
}

void Canvas::picture(const Picture& picture, int frame, Vec2 at, Style style) {
    if (!commands_ || at_most(style.alpha, 0) || !shows(extent(picture, at, style))) return;
    style.alpha = at_least(style.alpha, 1) ? 1 : style.alpha;
    // `%` keeps the sign in C++, so frame -1 of 4 gives -1 at first and 3 after the second step.
    const int wrapped = (frame % picture.frames + picture.frames) % picture.frames;
    commands_->emplace_back(drawn::Image{&picture, wrapped, at, style});
}

void Canvas::rectangle(const Rect& area, Colour colour, double alpha) {
    if (!commands_ || at_most(alpha, 0) || !shows(area)) return;
    colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * std::min(alpha, 1.0)));
    commands_->emplace_back(drawn::Rectangle{area, colour});
}

void Canvas::iris(const Circle& hole, Colour colour) {
    if (commands_) commands_->emplace_back(drawn::Rectangle{visible_, colour, hole});
}

void Canvas::disc(const Circle& circle, Colour colour) {
    const auto& [centre, radius] = circle;
    if (!commands_ || radius <= 0 || !shows({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius})) {
        return;
    }
    commands_->emplace_back(drawn::Disc{circle, colour});
}

void Canvas::text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style) {
    while (commands_ && !text.empty()) {
        const std::string_view line = text.substr(0, first_line(font, text, style.wrap_width));
        const int indent = style.align == Align::centre ? font.width(line) / 2 : 0;
        commands_->emplace_back(drawn::Text{&font, std::string(line), {at.x - indent, at.y}, style.colour});
        // The blank or line feed at which it was broken is not shown.
        const bool at_break =
            line.size() < text.size() && (text[line.size()] == ' ' || text[line.size()] == '\n');
        // An empty line, as from two line feeds in a row, still uses up its break, so the loop
        // moves on.
        text.remove_prefix(line.size() + (at_break ? 1 : 0));
        at.y += style.line_pitch > 0 ? style.line_pitch : font.height();
    }
}

void Canvas::layer(const Layer& layer, Vec2 shift, double shader_alpha) {
    if (!commands_ || at_most(shader_alpha, 0)) return;
    const LayerData& data = *layer.data;
    // A follow of 0 fixes the layer in the room and 1 ties it to the view. At 0.5 a view at 300
    // shifts it by 150, so it seems to scroll at half speed.
    const Vec2 origin = layer.offset + shift + Vec2{visible_.x * data.follow.x, visible_.y * data.follow.y};
    const Style style{.alpha = shader_alpha};
    if (data.backdrop) backdrop(data, origin, style);
    tiles(data.grid, origin, style);
    for (const Prop& prop : data.props) {
        const int frame = prop.frame + static_cast<int>(clock_ * prop.picture->speed);
        picture(*prop.picture, frame, origin + prop.at,
                {.scale = {static_cast<double>(prop.facing), 1}, .alpha = shader_alpha});
    }
}

void Canvas::backdrop(const LayerData& data, Vec2 origin, const Style& style) {
    const Picture& repeated = *data.backdrop;
    const auto first = [](double start, double edge, int period) {
        // The last copy that starts at or before the edge: start 10, edge 100 and period 32 give
        // 10 + 32 * 2 = 74.
        return start + period * std::floor((edge - start) / period);
    };
    const int frame = static_cast<int>(clock_ * repeated.speed);
    Vec2 corner{0, data.repeat_vertically ? first(origin.y, visible_.y, repeated.height) : origin.y};
    do {
        for (corner.x = first(origin.x, visible_.x, repeated.width); corner.x < visible_.right();
             corner.x += repeated.width) {
            // `picture` puts the origin at the given point, while `corner` is the top left.
            picture(repeated, frame, corner + repeated.origin, style);
        }
        corner.y += repeated.height;
    } while (data.repeat_vertically && corner.y < visible_.bottom());
}

void Canvas::tiles(const TileGrid& grid, Vec2 origin, const Style& style) {
    const Vec2 corner = origin + Vec2{1.0 * grid.first_column, 1.0 * grid.first_row} * cell;
    const int first_column = std::max(0, cell_at(visible_.x - corner.x));
    // A grid wholly to one side of the view makes the last index smaller than the first, and the
    // loop does not run.
    const int last_column = std::min(grid.columns - 1, cell_at(visible_.right() - corner.x));
    const int last_row = std::min(grid.rows - 1, cell_at(visible_.bottom() - corner.y));
    for (int row = std::max(0, cell_at(visible_.y - corner.y)); row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const TileGrid::Tile tile = grid.tiles[row * grid.columns + column];
            // Sheet 0 marks an empty cell, so sheets are numbered from 1.
            if (tile.sheet == 0) continue;
            picture(*grid.sheets[tile.sheet - 1], tile.frame, corner + Vec2{1.0 * column, 1.0 * row} * cell,
                    style);
        }
    }
}

}  // namespace driftpop
