/*
 * Carries out the statements that draw on a layer or retouch it. `apply_brush` finds the verb in a
 * table and calls its function, which reads the geometry, then the paint, and builds a mask. Most
 * brushes pass that mask to `paint`, which shades it and hands it to `lay_down` for the outline
 * and the stamp; grids and texts go through a `Placement` instead, which can also scale, turn and
 * recolour. Positional words are used up as they are read, so the order of the reads is the syntax
 * of the statement.
 */
#include "bake/brushes.hpp"

#include <algorithm>

#include "bake/shading.hpp"
#include "bake/shapes.hpp"

namespace driftpop::bake {
namespace {

constexpr std::string_view default_outline = "0";

constexpr std::pair<std::string_view, Form> forms[] = {{"ball", Form::ball},
                                                       {"bevel", Form::bevel},
                                                       {"sunken", Form::sunken},
                                                       {"column", Form::column},
                                                       {"log", Form::log}};

// The order of these options decides which wins. `on` starts from an empty set and adds its inks,
// with the eraser standing for clear pixels; `inside` then takes clear out; `behind` replaces the
// whole set with clear alone, whatever the other two said.
Blend read_blend(Arguments& arguments, const Palette& palette) {
    Blend blend{.erases = arguments.flag("erase"), .dither = arguments.number("dither", 1)};
    if (const auto list = arguments.option("on")) {
        blend.over.reset();
        for (const Ink ink : palette.tones(*list)) blend.over.set(ink == eraser ? clear : ink);
    }
    if (arguments.flag("inside")) blend.over.reset(clear);
    if (arguments.flag("behind")) blend.over = std::bitset<256>().set(clear);
    return blend;
}

std::optional<Ink> read_outline(Arguments& arguments, const Palette& palette) {
    const auto word = arguments.option("outline");
    return word ? std::optional(palette.colour(*word)) : std::nullopt;
}

// `form` is the brush's own default, which `shade=` overrides.
Shading read_shading(Arguments& arguments, Form form, const Bounds& body) {
    if (const auto name = arguments.option("shade")) {
        const auto found = std::ranges::find_if(forms, [&](const auto& row) { return row.first == *name; });
        if (found == std::end(forms)) throw Mistake("unknown shading " + cite(*name));
        form = found->second;
    }
    return {form, whole(arguments.number("depth", 0)), body};
}

// Reads a place and a size, and returns edges: `2 3 10 5` becomes {2, 3, 12, 8}, with right and
// bottom just outside. The braces guarantee that the width is read before the height.
Bounds read_bounds(Arguments& arguments) {
    const int x = arguments.integer();
    const int y = arguments.integer();
    return {x, y, x + arguments.integer(), y + arguments.integer()};
}

// Takes pairs while two words are left, so that a single last word remains for the paint: `0 0 5 5
// red` gives two points and leaves `red`. Below `fewest` it reads on regardless, and `word` throws
// when there is nothing left.
std::vector<Vec2> read_points(Arguments& arguments, std::size_t fewest) {
    std::vector<Vec2> points;
    while (arguments.words_left() >= 2 || points.size() < fewest) points.push_back(arguments.point());
    return points;
}

/// What only erases needs no paint.
Tones read_paint(const Stroke& s) {
    // Asks with `has` rather than `flag`, because `read_blend` must still find `erase` later on.
    if (s.arguments.words_left() == 0 && s.arguments.has("erase")) return {eraser};
    return s.palette.tones(s.arguments.word());
}

// The outline joins the drawing before the stamp, so the blend options govern it too.
void lay_down(const Stroke& s, Layer drawing) {
    if (const auto ink = read_outline(s.arguments, s.palette)) add_outline(drawing, {*ink});
    stamp(s.target, drawing, read_blend(s.arguments, s.palette));
}

void paint(const Stroke& s, const Layer& mask, Form form = Form::bevel, std::optional<Bounds> body = {}) {
    const Tones tones = read_paint(s);
    // Several tones are spread over the part of the mask that is drawn. A caller that knows
    // better, as for a sector, passes its own body.
    if (!body) body = tones.size() > 1 ? mask.drawn_bounds() : mask.bounds();
    lay_down(s, shaded(mask, tones, read_shading(s.arguments, form, *body)));
}

void paint_ellipse(const Stroke& s, Ellipse ellipse) {
    ellipse.angle = s.arguments.number("rotate", 0);
    // Kept aside until the body has been measured. For a ring the default is the border that
    // `draw_ring` passed in.
    const double border = s.arguments.number("border", ellipse.border);
    const auto arc = s.arguments.pair("arc");
    // A sector is lit as a piece of the whole ball.
    const auto body = arc ? std::optional(ellipse_mask(ellipse).drawn_bounds()) : std::nullopt;
    ellipse.border = border;
    ellipse.arc = arc.value_or(ellipse.arc);
    paint(s, ellipse_mask(ellipse), border > 0 ? Form::bevel : Form::ball, body);
}

void draw_disc(const Stroke& s) {
    const Vec2 centre = s.arguments.point();
    const double radius = s.arguments.number();
    paint_ellipse(s, {centre, {radius, radius}});
}

void draw_ellipse(const Stroke& s) {
    // Centre first, then the two radii: braces evaluate from left to right, which a call's
    // parentheses would not promise.
    paint_ellipse(s, {s.arguments.point(), s.arguments.point()});
}

void draw_ring(const Stroke& s) {
    const Vec2 centre = s.arguments.point();
    const double radius = s.arguments.number();
    constexpr double thinnest = 1e-6;  // a border of 0 would fill it
    paint_ellipse(s, {centre, {radius, radius}, 0, std::max(s.arguments.number(), thinnest)});
}

void draw_rect(const Stroke& s) {
    const Bounds bounds = read_bounds(s.arguments);
    paint(s, rect_mask(bounds, s.arguments.number("round", 0), whole(s.arguments.number("border", 0))));
}

void draw_fill(const Stroke& s) {
    // A page is filled from edge to edge, any other layer just within the box around what is drawn
    // on it so far.
    paint(s, rect_mask(s.target.is_page() ? s.target.bounds() : s.target.drawn_bounds(), 0, 0));
}

void draw_pixels(const Stroke& s) {
    const std::vector<Vec2> points = read_points(s.arguments, 1);
    Layer mask(Bounds::around(points, 0));
    for (const Vec2 point : points) mask.set(whole(point.x), whole(point.y), 1);
    paint(s, mask);
}

void draw_line(const Stroke& s) {
    const std::vector<Vec2> points = read_points(s.arguments, 2);
    // `width=3` passes 3 for both widths, and `width=3,1` passes 3 and 1.
    const Vec2 widths = s.arguments.pair("width").value_or(Vec2{1, 1});
    paint(s, line_mask(s.arguments.flag("smooth") ? smoothed(points, false) : points, widths.x, widths.y));
}

void draw_polygon(const Stroke& s) {
    const std::vector<Vec2> corners = read_points(s.arguments, 3);
    paint(s, polygon_mask(s.arguments.flag("smooth") ? smoothed(corners, true) : corners));
}

// The corner function is a template argument, so that `star` and `gear` each get a plain function
// that fits the table of brushes.
template <auto corners_of>
void draw_spiked(const Stroke& s) {
    // Positional words are read in separate statements, as the order of evaluation within a call
    // is not fixed. The named `rotate` can be read inside the call, since its place does not
    // matter.
    const Vec2 centre = s.arguments.point();
    const double outer = s.arguments.number();
    const double inner = s.arguments.number();
    const int spikes = s.arguments.integer();
    paint(s, polygon_mask(corners_of(centre, outer, inner, spikes, s.arguments.number("rotate", 0))));
}

void draw_gradient(const Stroke& s) {
    const Bounds bounds = read_bounds(s.arguments);
    Direction direction = Direction::down;
    // With both flags given, `radial` wins, and both are used up.
    if (s.arguments.flag("across")) direction = Direction::across;
    if (s.arguments.flag("radial")) direction = Direction::radial;
    // In a gradient, "." is see-through rather than an eraser.
    Tones tones = read_paint(s);
    std::ranges::replace(tones, eraser, clear);
    lay_down(s, gradient(bounds, tones, direction, s.arguments.number("blend", 0.5)));
}

void draw_speckles(const Stroke& s) {
    const Bounds bounds = read_bounds(s.arguments);
    const double density = s.arguments.number();
    const Tones tones = read_paint(s);
    // Without `seed=`, the first ink serves as the seed, so a change of that ink can move the
    // speckles too.
    lay_down(s, speckles(bounds, tones, density, s.arguments.number("seed", tones.front())));
}

void draw_grid(const Stroke& s) {
    const std::vector<std::string>& rows = s.statement.rows;
    if (rows.empty()) throw Mistake("a grid needs rows indented below it");
    Layer drawing;
    for (int y = 0; y < std::ssize(rows); ++y) {
        const int width = std::ssize(rows[y]);
        // Grows the drawing row by row, so rows may differ in length.
        drawing.cover({0, 0, width, static_cast<int>(rows.size())});
        blaming(s.statement.file, s.statement.line + 1 + y, [&] {
            for (int x = 0; x < width; ++x) drawing.set(x, y, s.palette.key(rows[y][x]));
        });
    }
    if (const auto kind = s.arguments.option("mirror")) {
        if (!kind->empty() && *kind != "odd") throw Mistake("expected 'mirror' or 'mirror=odd'");
        // Five columns become ten with `mirror`. With `mirror=odd` the axis is 4.5 and they become
        // nine, the fifth being the middle that both halves share.
        mirror(drawing, drawing.bounds().right - (kind->empty() ? 0 : 0.5));
    }
    // Without a place, the grid's own 0,0 lands on the target's 0,0. No origin is passed, so turns
    // and flips go about the middle of the drawn part unless `pivot=` says otherwise.
    const Vec2 place = s.arguments.words_left() > 0 ? s.arguments.point() : Vec2{};
    Placement(s.arguments, s.palette).put(s.target, drawing, {}, place);
}

void draw_text(const Stroke& s) {
    const Vec2 place = s.arguments.point();
    std::string text = s.arguments.word();
    std::erase(text, '"');
    const Tones tones = read_paint(s);
    const Layer mask = s.typeface.write(text, 1, s.arguments.flag("bold"));

    const std::string align = s.arguments.option("align").value_or("left");
    if (align != "left" && align != "centre" && align != "right") {
        throw Mistake("cannot align " + cite(align));
    }
    const int width = mask.bounds().width();
    // Whole division keeps the anchor on a pixel: a text 7 wide is centred on column 3, so at x =
    // 20 it starts at 17.
    const double anchor = align == "left" ? 0 : align == "right" ? width : width / 2;
    const Layer drawing = shaded(mask, tones, read_shading(s.arguments, Form::log, mask.drawn_bounds()));
    Placement(s.arguments, s.palette).put(s.target, drawing, Vec2{anchor, 0}, place);
}

void retouch_outline(const Stroke& s) {
    // `add_outline` writes its ink as it is, so the eraser has to become clear here. Together with
    // `inner`, that trims the drawing's edge.
    const Ink ink = s.palette.colour(s.arguments.words_left() > 0 ? s.arguments.word() : default_outline);
    add_outline(s.target,
                {ink == eraser ? clear : ink, s.arguments.flag("corners"), s.arguments.flag("inner")});
}

// Shades again what is already drawn in the given tones. The map keeps those inks and turns the
// others into 0, so the mask follows the existing pixels and the stamp leaves the rest of the
// target alone.
void retouch_shade(const Stroke& s) {
    const Tones tones = read_paint(s);
    InkMap only_these{};
    for (const Ink ink : tones) only_these[ink] = ink;
    const Layer mask = recoloured(s.target, only_these);
    stamp(s.target, shaded(mask, tones, read_shading(s.arguments, Form::bevel, mask.drawn_bounds())));
}

void retouch_swap(const Stroke& s) {
    s.target = recoloured(s.target, s.palette.swaps(s.arguments.word()));
}

void retouch_mirror(const Stroke& s) {
    // A page is mirrored about its middle, another layer about x = 0, unless the statement gives
    // an axis.
    const double middle = s.target.is_page() ? s.target.bounds().middle().x : 0;
    mirror(s.target, s.arguments.words_left() > 0 ? s.arguments.number() : middle);
}

struct Brush {
    std::string_view verb;
    void (*apply)(const Stroke&);
};

constexpr Brush brushes[] = {
    {"grid", draw_grid},
    {"pixel", draw_pixels},
    {"rect", draw_rect},
    {"disc", draw_disc},
    {"ellipse", draw_ellipse},
    {"ring", draw_ring},
    {"line", draw_line},
    {"poly", draw_polygon},
    {"star", draw_spiked<star_corners>},
    {"gear", draw_spiked<gear_corners>},
    {"fill", draw_fill},
    {"gradient", draw_gradient},
    {"speckle", draw_speckles},
    {"text", draw_text},
    {"outline", retouch_outline},
    {"shade", retouch_shade},
    {"swap", retouch_swap},
    {"mirror", retouch_mirror},
};

}  // namespace

bool apply_brush(const Stroke& stroke) {
    const auto brush = std::ranges::find(brushes, stroke.statement.verb, &Brush::verb);
    // Nothing has been read from the arguments yet, so the caller can still try the statement
    // elsewhere.
    if (brush == std::end(brushes)) return false;
    brush->apply(stroke);
    return true;
}

Placement::Placement(Arguments& arguments, const Palette& palette)
    : pivot_(arguments.pair("pivot")),
      scale_(arguments.pair("scale").value_or(Vec2{1, 1})),
      angle_(arguments.number("rotate", 0)),
      outline_(read_outline(arguments, palette)),
      blend_(read_blend(arguments, palette)) {
    // Flips multiply with the scale: `scale=2 flipx` gives {-2, 2}.
    if (arguments.flag("flipx")) scale_.x = -scale_.x;
    if (arguments.flag("flipy")) scale_.y = -scale_.y;
    if (const auto list = arguments.option("swap")) swaps_ = palette.swaps(*list);
    if (const auto word = arguments.option("silhouette")) {
        if (!swaps_) swaps_ = palette.swaps("");
        // Works on the results of `swap`, not on the inks before it: an ink swapped for clear
        // stays clear and leaves a gap in the silhouette.
        std::ranges::replace_if(*swaps_, is_drawn, palette.colour(*word));
    }
}

// The order matters. Recolouring comes first, since it can clear pixels and so move the middle
// that serves as the last choice of pivot. The outline comes after the transform, so it stays one
// pixel wide at any scale and keeps its own ink. An origin of 4,4 put at 20,10 moves the drawing
// by 16,6.
void Placement::put(Layer& target, Layer drawing, std::optional<Vec2> origin, Vec2 place) const {
    if (swaps_) drawing = recoloured(drawing, *swaps_);
    const Vec2 pivot = pivot_ ? *pivot_ : origin ? *origin : drawing.drawn_bounds().middle();
    drawing = transformed(drawing, {pivot, scale_, angle_, place - origin.value_or(Vec2{})});
    if (outline_) add_outline(drawing, {*outline_});
    stamp(target, drawing, blend_);
}

}  // namespace driftpop::bake
