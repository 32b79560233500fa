// Kinds that do not work alone.

#include <algorithm>
#include <optional>

#include "dev/check/needs.hpp"
#include "dev/check/rules.hpp"
#include "hero/one_way_platform.hpp"
#include "pickups/secret_zone.hpp"

namespace driftpop::check {
namespace {

// Serves as an open end for search boxes: a strip from a thing's edge to `far` runs to the room's
// border and past it.
constexpr double far = 1e6;  // units: beyond any room

/// An area that a partner has to meet.
struct Search {
    // May have no width or no height: the searches overhead are upright lines, those aside are
    // level ones, and the one for the same cell is a single point.
    Box area;
    // Ends the sentence "needs a partner ...", so it has to read as a place.
    std::string words;
};

/// Whether a layer that an instance draws (a cover, an eraser's or a reveal's) has a tile in the cell.
bool is_under_a_cover(const RoomData& data, int column, int row) {
    // Layers that the room draws itself do not count. A grid starts at its own first cell, so the
    // room's cell is shifted first: column 7 in a grid that starts at column 5 is x = 2.
    return std::ranges::any_of(data.layers, [&](const LayerData& layer) {
        const TileGrid& grid = layer.grid;
        const int x = column - grid.first_column;
        const int y = row - grid.first_row;
        if (layer.drawn_by_room || x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) return false;
        // Tiles lie row after row: in a grid of 10 columns, x = 2 and y = 3 is tile 32. The bounds
        // have to be tested before this, as an x of -1 would otherwise pick the last tile of the
        // row above. A default Tile means an empty cell.
        return grid.tiles[static_cast<std::size_t>(y * grid.columns + x)] != TileGrid::Tile{};
    });
}

/// The first cell in the area that is neither ground nor under a cover.
std::optional<Box> first_uncovered_air(const Survey& level, const Box& area) {
    // Goes row by row from the top, and from the left within a row. An area that ends right on a
    // border between cells does not take in the cell beyond it, while a cell it covers in part is
    // tested as a whole.
    for (int row = static_cast<int>(area.top / cell); row * cell < area.bottom; ++row) {
        for (int column = static_cast<int>(area.left / cell); column * cell < area.right; ++column) {
            const Box inside = cell_box(column, row);
            if (!level.meets_ground(inside) && !is_under_a_cover(level.data(), column, row)) return inside;
        }
    }
    return std::nullopt;
}

/// Each of them has to find one.
std::vector<Search> searches(const Thing& thing, Where where) {
    const Box& box = thing.box;
    const Vec2 middle = box.middle();
    // A line without width that ends at the thing's position; y grows downward, so the reach is
    // subtracted.
    const auto overhead = [&](double x, int reach) { return Box{x, thing.at.y - reach, x, thing.at.y}; };
    const auto aside = [&](int cells) {
        // For 0 cells the difference would be -1 and turn the box inside out, hence the floor of
        // 0, which leaves the middle point. For one-cell things in a row, aside(1) passes the
        // neighbour's near edge at half a cell and stops before the next one's at one and a half.
        // Partners nearer than the reach are met too.
        const double reach = std::max(cells * cell - 1, 0);  // just short of one that is a cell further off
        return Box{middle.x - reach, middle.y, middle.x + reach, middle.y};
    };
    const Search left{{-far, box.top, box.left, box.bottom}, "to its left, in its row"};
    const Search right{{box.right, box.top, far, box.bottom}, "to its right, in its row"};
    const Search up{{box.left, -far, box.right, box.top}, "above it"};
    const Search down{{box.left, box.bottom, box.right, far}, "below it"};
    switch (where) {
        case Where::in_zone:
        case Where::in_zone_alone: return {{{-far, -far, far, far}, "in the room"}};
        case Where::same_cell: return {{aside(0), "in its cell"}};
        case Where::next_cell: return {{aside(1), "in the next cell"}};
        case Where::two_cells_aside: return {{aside(2), "2 cells to its left or right"}};
        // Two searches, each of which needs its own partner: a saw with a stop marker just on its
        // left still gets a finding for the right.
        case Where::both_sides: return {left, right};
        case Where::above_and_below: return {up, down};
        case Where::above: return {up};
        case Where::anchor_above:
            return {{overhead(thing.at.x, anchor_reach), fmt::format("at most {} above it", anchor_reach)}};
        case Where::winch_above:
            // The middle of the rightmost cell: on a body two cells wide, one and a half cells
            // from its left edge.
            return {{overhead(box.right - cell / 2.0, winch_reach),
                     fmt::format("at most {} above its right cell", winch_reach)}};
    }
    return {};
}

// Joins a list for a message: "star obj_coin" becomes "star or obj_coin". Wildcards are shown as
// written.
std::string either(std::string_view names) {
    std::string text;
    for (const std::string& name : words(names)) text += (text.empty() ? "" : " or ") + name;
    return text;
}

/// A body that is larger, or that has ground beside it in the cell, would open too much or nothing.
void check_own_body(const Survey& level, const Thing& thing, const std::vector<const Thing*>& bodies,
                    Report& report) {
    // The caller passes the bodies it found, at least one, since front() needs it.
    const Thing& body = *bodies.front();
    if (body.box.width() > cell || body.box.height() > cell) {
        report.about(thing,
                     fmt::format("needs a one-cell {} of its own, not a part of a larger one", body.name()));
    } else if (bodies.size() > 1 || level.meets_ground(core_of(body.box))) {
        report.about(thing, "can never open: there is other ground in its cell");
    }
}

// Narrows the candidates in two steps, first by place and then by shared activation zone, so that
// the finding can tell a missing partner from one that stands right but sleeps in another zone.
void check_need(const Survey& level, std::string_view kinds, std::string_view partners, Where where,
                Report& report) {
    const auto things = level.all(kinds);
    if (things.empty()) return;
    const auto candidates = level.all(partners);
    for (const Thing* thing : things) {
        for (const Search& search : searches(*thing, where)) {
            // A fresh copy for each search, as the erasing below would otherwise rob the next side
            // or the next thing of its candidates.
            auto found = candidates;
            // A thing is never its own partner. Rows such as trap_srow_line name the same kind on
            // both sides and would be met by every single one without this test.
            std::erase_if(found,
                          [&](const Thing* one) { return one == thing || !overlap(one->box, search.area); });
            if (found.empty()) {
                report.about(*thing, fmt::format("needs a {} {}", either(partners), search.words));
                continue;
            }
            // Taken before the second erase, which may empty the list. The list holds pointers, so
            // the thing itself stays valid for the message.
            const Thing& first = *found.front();
            std::erase_if(found, [&](const Thing* one) { return !level.share_a_zone(*thing, *one); });
            if (found.empty()) {
                report.about(*thing, fmt::format("shares no activation zone with the {} at {}", first.name(),
                                                 cell_at(first.box.middle())));
            } else if (where == Where::in_zone_alone && found.size() > 1) {
                // Checked after the zone filter, so two masters in the room are fine while just
                // one shares a zone with the slave.
                report.about(*thing,
                             fmt::format("has more than one master in its zone: {} at {} and at {}", partners,
                                         cell_at(found[0]->box.middle()), cell_at(found[1]->box.middle())));
            } else if (where == Where::same_cell && found.front()->kind->is(kind::block)) {
                check_own_body(level, *thing, found, report);
            }
        }
    }
}

}  // namespace

void kinds_have_their_partners(Survey& level, Report& report) {
    for (const Need& need : needs()) {
        check_need(level, need.kinds, need.partners, need.where, report);
        // Swaps the lists but keeps the place, which suits places that read the same from both
        // ends. The mutual rows use in_zone, same_cell and two_cells_aside; a one-way place such
        // as above would search on the wrong side of the partner.
        if (need.mutual) check_need(level, need.partners, need.kinds, need.where, report);
    }
}

void tongues_have_a_wall(Survey& level, Report& report) {
    constexpr int reach = 128;  // units
    for (const Thing* head : level.all("trap_toung trap_toung_right")) {
        const Vec2 mouth = head->at + Vec2(head->facing * cell, 2);
        // One unit past the reach, so that a wall whose face lies exactly 128 units away still
        // meets the line.
        const Vec2 end = head->at + Vec2(head->facing * (reach + 1), 2);
        if (meets_wall(level.room(), Line{mouth, end})) continue;
        report.about(*head, fmt::format("needs ground at most {} to its {}, in its row", reach,
                                        head->facing < 0 ? "left" : "right"));
    }
}

/// Blocks fall and floats rise, so the trap may start at any height.
void gated_secrets_have_their_trap(Survey& level, Report& report) {
    for (const Thing& secret : level.things()) {
        const auto* row = SecretZone::row_of(*secret.kind);
        // The row is null for kinds that are no secret zone, and many a zone may have no gate;
        // both need nothing here.
        if (!row || !row->gate) continue;
        const std::string_view trap = row->gate->trap().name();
        // As wide as the secret and open above and below, so the trap's column counts and its
        // height does not.
        const Box columns{secret.box.left, -far, secret.box.right, far};
        if (std::ranges::none_of(level.all(trap),
                                 [&](const Thing* one) { return overlap(one->box, columns); })) {
            report.about(secret, fmt::format("needs a {} in its box", trap));
        }
    }
}

void blockers_lie_on_a_secret(Survey& level, Report& report) {
    for (const Thing* blocker : level.all("on_sreen_check_block")) {
        if (!level.room().meets(kind::secret_parent, blocker->box)) {
            report.about(*blocker, "overlaps no secret zone's own rect, so it would hide its area for good");
        }
    }
}

void blockers_hide_only_what_is_covered(Survey& level, Report& report) {
    for (const Thing* blocker : level.all("on_sreen_check_block")) {
        // What stands in the open there is in plain sight, yet the game would take it for hidden.
        if (const std::optional<Box> open = first_uncovered_air(level, blocker->box)) {
            // Names the first open cell alone, so a blocker that reaches into several gets one
            // finding, and the next cell shows up once this one is covered.
            report.about(*blocker, fmt::format("reaches open air at {}, which no cover hides: keep it to the "
                                               "cover and the ground",
                                               cell_at(open->middle())));
        }
    }
}

}  // namespace driftpop::check
