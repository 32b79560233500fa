/*
 * Reads legends, which map a character to a symbol, and works out where a kind lands for a point,
 * a cell or a rectangle. A symbol carries its own seating, read by the same code that serves
 * listed placements. All three ways of placing end in at_point, which adds the offset and copies
 * the remaining settings. Lookup goes through the legend's own characters first and then outward
 * through the chain.
 */
#include "engine/loader/legend.hpp"

#include "engine/kind.hpp"

namespace driftpop::loader {
namespace {

constexpr double half_cell = cell / 2.0;

/// The position relative to the cell's top left of a kind with this box.
Vec2 seat(Anchor anchor, const Box& box) {
    // A box that starts at or right of the origin belongs to a kind drawn from its left edge, so
    // that edge goes on the cell's.
    const double x = box.left >= 0 ? 0 : half_cell;
    switch (anchor) {
        case Anchor::corner: return {};
        case Anchor::centre: return {half_cell, half_cell};
        case Anchor::feet: return {half_cell, cell};
        // The box's bottom edge ends up one unit above the cell's: with a bottom of 5 the origin
        // sits 6 units above the cell's lower edge.
        case Anchor::stand: return {x, cell - 1 - box.bottom};
        case Anchor::hang: return {x, -box.top};
        case Anchor::automatic: break;
    }
    // The automatic anchor goes by where the origin lies in the box: at or above its top means the
    // cell's top, at or below its bottom means the cell's floor, and inside means the middle.
    if (box.top >= 0) return {x, 0};
    return {x, box.bottom <= 0 ? cell : half_cell};
}

Symbol read_symbol(Value entry) {
    // The short form gives kinds alone. With neither terrain nor layer, such a symbol counts as a
    // thing and takes on its surroundings.
    if (!entry.is_table()) return {.kinds = entry.texts()};

    entry.allow({"terrain", "layer", "kind", "prop", "merge", "anchor", "offset", "size", "facing", "depth"});
    Symbol symbol{.prop = entry.find("prop"), .seating = Seating::read(entry), .merge = entry.flag("merge")};
    if (const auto kind = entry.find("kind")) symbol.kinds = kind->texts();
    if (const auto layer = entry.find("layer")) symbol.layer = layer->text();
    if (const auto terrain = entry.find("terrain")) {
        symbol.terrain = terrain->choice<Terrain>({{"air", Terrain::air},
                                                   {"ground", Terrain::ground},
                                                   {"platform", Terrain::platform},
                                                   {"water", Terrain::water},
                                                   {"wall", Terrain::wall}});
    }
    return symbol;
}

}  // namespace

Seating Seating::read(Value table) {
    Seating seating;
    if (const auto anchor = table.find("anchor")) {
        seating.anchor = anchor->choice<Anchor>({{"corner", Anchor::corner},
                                                 {"centre", Anchor::centre},
                                                 {"feet", Anchor::feet},
                                                 {"stand", Anchor::stand},
                                                 {"hang", Anchor::hang}});
    }
    if (const auto offset = table.find("offset")) seating.offset = offset->point();
    if (const auto size = table.find("size")) seating.size = size->size();
    if (const auto facing = table.find("facing")) seating.facing = facing->facing();
    if (const auto depth = table.find("depth")) seating.depth = depth->integer();
    return seating;
}

Placement Seating::at_point(const Kind& kind, Vec2 at, int line) const {
    return {.kind = &kind, .at = at + offset, .size = size, .facing = facing, .depth = depth, .line = line};
}

Placement Seating::in_cell(const Kind& kind, Cell at, int line) const {
    return at_point(kind, at.corner() + seat(anchor, kind.box()), line);
}

Placement Seating::over(const Kind& kind, const CellRect& rect, int line) const {
    // Stretching scales the box about the origin, so an origin inside the box moves with it.
    const Box box = kind.box();
    const Vec2 area = rect.size();
    // A box from -4 to 4 stretched over 24 units puts the origin 4 * 24 / 8 = 12 units in, so the
    // stretched left edge meets the rectangle's.
    const Vec2 origin{-box.left * area.x / box.width(), -box.top * area.y / box.height()};
    Placement placement = at_point(kind, rect.corner() + origin, line);
    // Set last, because the rectangle's size overrides one given in the seating. The anchor plays
    // no part here.
    placement.size = area;
    return placement;
}

Legend::Legend(Value owner, const Legend* outer) : outer_(outer) {
    const auto table = owner.find("legend");
    if (!table) return;
    for (const auto& [key, entry] : table->entries()) {
        // A space could never be used, as sketches skip it before looking anything up.
        if (key.size() != 1 || key == " ") entry.fail("a legend's key is one character, and not the space");
        symbols_.emplace(key.front(), read_symbol(entry));
    }
}

// The result points into the map, so it holds only as long as the legend that owns the symbol.
// Outer legends must outlive inner ones.
const Symbol* Legend::find(char character) const {
    if (const auto found = symbols_.find(character); found != symbols_.end()) return &found->second;
    return outer_ ? outer_->find(character) : nullptr;
}

}  // namespace driftpop::loader
