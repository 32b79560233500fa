/*
 * Draws start places, a ruler, paths and outlines of instances over a picture of a room. Positions
 * come in room units and are turned into overlay pixels before anything is drawn, so line widths
 * and dot gaps do not grow with the scale. All labels of one call share a list of taken areas, and
 * the first to claim a spot keeps it. The order of drawing therefore ranks the labels: start,
 * ruler, paths, then instances.
 */
#include "dev/room_marks.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/level_kinds.hpp"
#include "dev/labels.hpp"
#include "hero/one_way_platform.hpp"
#include "hero/water.hpp"

namespace driftpop {
namespace {

constexpr int ruler_step = 128;  // units

constexpr Colour start_colour{90, 255, 120};
constexpr Colour path_colour{255, 160, 60};
constexpr Colour zone_colour{255, 110, 255};
constexpr Colour ground_colour{120, 230, 255};
constexpr Colour terrain_colour{120, 230, 255, 80};
constexpr Colour ruler_colour{128, 128, 160, 130};

/// The tiles already tell what these are.
bool is_terrain(const Kind& kind) {
    // Compares for the exact kind, unlike is() below: other kinds that count as a block still get
    // their own colour and a name.
    return kind == kind::block || kind == kind::block_jump_on || kind == kind::watter_a;
}

Colour colour_of(const Kind& kind) {
    // Has to come first, since a plain block would also pass the next test.
    if (is_terrain(kind)) return terrain_colour;
    if (kind.is(kind::block)) return ground_colour;
    if (kind.is(kind::secret_parent)) return zone_colour;
    return kind.is(kind::block_stop_trap) ? path_colour : colour::yellow;
}

/// Draws in overlay pixels, so that lines and labels stay thin at every scale.
class Marker {
public:
    // The scale is taken from the widths and used for heights too, so the view and the overlay
    // must have the same proportions.
    explicit Marker(DrawList& list)
        : canvas_(&list.overlay, {0, 0, list.overlay_size.x, list.overlay_size.y}, 0),
          area_(list.view),
          scale_(list.overlay_size.x / list.view.width) {}

    /// Each line is labelled in units and, after a slash, in cells.
    void ruler() {
        // The first multiple of the step at or after the edge of the view: 300 gives 3 * 128 =
        // 384, and -100 gives 0.
        const auto first = [](double from) {
            return static_cast<int>(std::ceil(from / ruler_step)) * ruler_step;
        };
        const auto text = [](int at) { return fmt::format("{}/{}", at, at / cell); };
        for (int x = first(area_.x); x < area_.right(); x += ruler_step) {
            const Vec2 top = pixel({1.0 * x, area_.y});
            canvas_.rectangle({top.x, 0, 1, canvas_.visible().height}, ruler_colour);
            label(text(x), top, colour::white);
        }
        for (int y = first(area_.y); y < area_.bottom(); y += ruler_step) {
            const Vec2 left = pixel({area_.x, 1.0 * y});
            canvas_.rectangle({0, left.y, canvas_.visible().width, 1}, ruler_colour);
            label(text(y), left, colour::white);
        }
    }

    void path(const PathData& path) {
        constexpr int dot_pitch = 4;  // pixels
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            const Vec2 from = pixel(path.points[i - 1]);
            const Vec2 to = pixel(path.points[i]);
            // Measured in pixels, as both ends are already converted. A segment of 10 pixels gets
            // dots at 0, 4 and 8; its end is left to the next segment, which starts there.
            for (int way = 0; way < distance(from, to); way += dot_pitch) {
                canvas_.disc({from + step_toward(from, to, way), 1}, path_colour);
            }
        }
        if (!path.points.empty()) label(path.name, pixel(path.points.front()), path_colour);
    }

    /// An empty name leaves out the label.
    void outline(const Box& box, std::string_view name, Colour colour) {
        const Vec2 corner = pixel({box.left, box.top});
        const Rect area{corner.x, corner.y, box.width() * scale_, box.height() * scale_};
        // A box wholly out of view must not reach label(): its name would be pushed to the edge of
        // the picture and take space there.
        if (!meet(area, canvas_.visible())) return;
        // One pixel back from the far edge keeps the line inside the box: from 10 to 30, the lines
        // are at 10 and 29.
        for (const double x : {area.x, area.right() - 1}) {
            canvas_.rectangle({x, area.y, 1, area.height}, colour);
        }
        for (const double y : {area.y, area.bottom() - 1}) {
            canvas_.rectangle({area.x, y, area.width, 1}, colour);
        }
        // Held at the top and left edges, so that a box partly out of view still shows its name.
        const Vec2 above{std::max(area.x, 0.0), std::max(area.y - label_area(name, {}).height, 0.0)};
        if (!name.empty()) label(name, above, colour);
    }

private:
    static bool meet(const Rect& a, const Rect& b) {
        // Strict comparisons: areas that only share an edge do not meet, so labels may stand side
        // by side.
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }

    Vec2 pixel(Vec2 in_room) const { return (in_room - area_.corner()) * scale_; }

    /// A label that would lie on another is left out.
    void label(std::string_view text, Vec2 at, Colour colour) {
        const Rect area = label_area(text, at);
        if (std::ranges::any_of(labels_, [&](const Rect& other) { return meet(area, other); })) return;
        labels_.push_back(area);
        draw_label(canvas_, text, at, colour);
    }

    Canvas canvas_;
    Rect area_;
    double scale_;
    std::vector<Rect> labels_;
};

}  // namespace

void draw_room_marks(DrawList& list, Room& room, Marks marks) {
    Marker marker(list);
    constexpr Box around_start{-cell / 2.0, -cell / 2.0, cell / 2.0 - 1, cell / 2.0 - 1};
    for (const Placement& placed : room.data().placements) {
        // Read from the room's data, not from its instances, so the mark does not depend on what
        // is awake.
        if (placed.kind->is(kind::start_marker)) {
            marker.outline(around_start.moved(placed.at), "start", start_colour);
        }
    }
    if (marks == Marks::start_only) return;

    marker.ruler();
    for (const PathData& path : room.data().paths) marker.path(path);
    for (const Instance* instance : room.awake_instances()) {
        const Kind& kind = instance->kind();
        // Both are needed: an instance that has a picture but is hidden still gets its outline.
        const bool shows_itself = instance->visible && instance->picture;
        if (shows_itself || kind.is(kind::start_marker) || instance->box().width() <= 1) continue;
        marker.outline(instance->box(), is_terrain(kind) ? "" : kind.name(), colour_of(kind));
    }
}

}  // namespace driftpop
