// The named layers, which the room leaves to secret zones, erasers and reveals to draw.

#include <algorithm>

#include "dev/check/reveals.hpp"
#include "dev/check/rules.hpp"
#include "pickups/brick_group.hpp"
#include "pickups/secret_zone.hpp"

namespace driftpop::check {
namespace {

// Refers to a thing of the survey without owning it, so a list of owners must not outlive the
// level.
struct Owner {
    const Thing& thing;
    std::string_view layer;
};

// Keeps the order of the level's things, which decides who counts as the first owner. A thing
// whose kind fits more than one of the tests is listed once for each.
std::vector<Owner> owners_in(const Survey& level) {
    std::vector<Owner> owners;
    for (const Thing& thing : level.things()) {
        if (const auto* zone = SecretZone::row_of(*thing.kind)) owners.push_back({thing, zone->layer});
        if (const auto* eraser = TileEraser::row_of(*thing.kind)) owners.push_back({thing, eraser->layer});
        if (const auto* reveal = reveal_of(level, thing)) owners.push_back({thing, reveal->layer});
    }
    return owners;
}

/// Ground tiles are centred on the corners of cells. This is a point in the cell of that corner.
Vec2 cell_of(const Box& tile) {
    // A tile centred on corner 4,3 ends just short of 4.5,3.5, counted in cells, and that point
    // lies in cell 4,3.
    return {tile.right, tile.bottom};
}

/// Where a layer shows something. Its platforms are props.
std::vector<Box> tiles_of(const LayerData& layer) {
    const TileGrid& grid = layer.grid;
    std::vector<Box> tiles;
    // The tiles are stored row by row: with 10 columns, index 23 is row 2, column 3, to which the
    // grid's first row and column are added. Sheet 0 marks an empty place. A prop counts as one
    // cell, whatever its size.
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
        const int row = i / grid.columns;
        const Vec2 place(grid.first_column + i % grid.columns, grid.first_row + row);
        if (grid.tiles[i].sheet != 0) tiles.push_back(one_cell.moved(place * cell + layer.offset));
    }
    for (const Prop& prop : layer.props) tiles.push_back(one_cell.moved(prop.at + layer.offset));
    return tiles;
}

}  // namespace

void owners_have_their_layers(Survey& level, Report& report) {
    for (const auto& [thing, name] : owners_in(level)) {
        const Layer* layer = level.room().layer(name);
        if (!layer) {
            report.about(thing, fmt::format("needs the layer \"{}\"", name));
        } else if (tiles_of(*layer->data).empty() && !layer->data->backdrop) {
            // A backdrop is something to draw even when the layer has no tiles or props.
            report.about(thing, fmt::format("has nothing to draw: the layer \"{}\" is empty", name));
        }
    }
}

void layers_have_one_owner(Survey& level, Report& report) {
    const std::vector<Owner> owners = owners_in(level);
    const auto first_of = [&](std::string_view layer) {
        return std::ranges::find(owners, layer, &Owner::layer);
    };
    for (const auto& [thing, layer] : owners) {
        // Always finds an owner, as the name comes from the same list. Kinds are compared, not
        // things, so several things of one kind may share a layer.
        const Thing& first = first_of(layer)->thing;
        if (first.kind != thing.kind) {
            report.about(thing, fmt::format("owns the layer \"{}\", and so does {}", layer, first.name()));
        }
    }
    for (const LayerData& layer : level.data().layers) {
        // Skips layers that the room draws itself or that have an owner. An empty one is passed
        // over below, since nothing is lost by not drawing it.
        if (layer.drawn_by_room || first_of(layer.name) != owners.end()) continue;
        const std::vector<Box> tiles = tiles_of(layer);
        if (tiles.empty()) continue;
        report.at(cell_of(tiles.front()),
                  fmt::format("the layer \"{}\" is never drawn: place the kind that owns it", layer.name));
    }
}

void owners_are_awake_with_their_layers(Survey& level, Report& report) {
    for (const Owner& owner : owners_in(level)) {
        const Layer* layer = level.room().layer(owner.layer);
        // A missing layer is left to owners_have_their_layers(), so that it is not reported twice.
        if (!layer || SecretZone::row_of(*owner.thing.kind)) continue;  // secret zones are never suspended
        const std::vector<Box> zones = level.zones_of(owner.thing);
        for (const Box& tile : tiles_of(*layer->data)) {
            // Different tiles may be reached by different zones. An owner without zones fails at
            // its first tile, and the break keeps it to one report.
            if (std::ranges::any_of(zones, [&](const Box& zone) { return overlap(zone, tile); })) continue;
            report.about(owner.thing,
                         fmt::format("shares no activation zone with cell {} of its layer \"{}\"",
                                     cell_at(cell_of(tile)), owner.layer));
            break;
        }
    }
}

}  // namespace driftpop::check
