/*
 * Builds the list of layers that make up a room's look, from the room's and the world's tables and
 * the sketched plan. One maker object gathers them in steps, while loose props wait in lists by
 * depth until the last step turns each list into a layer. The room's declared layers must come
 * before the terrain, since an overlay looks for a layer of its own name among those already
 * there. Covers are tiled by comparing the real ground with the ground as it would look with every
 * cover solid.
 */
#include "engine/loader/scenery.hpp"

#include <algorithm>

#include "engine/catalog.hpp"
#include "engine/kind.hpp"
#include "engine/loader/scatter.hpp"
#include "engine/loader/tiling.hpp"

namespace driftpop::loader {
namespace {

// Ground hides the traps that slide into it, and the actors at depth 0 walk in front of its grass.
constexpr int ground_depth = 5;
constexpr int platform_depth = 6;
constexpr int prop_depth = 300;
constexpr int wall_depth = 400;
constexpr int backdrop_depth = 1000;

// An unknown key fails in `allow` before anything is read. Without `depth` the layer lies with the
// backdrops at 1000, and without `picture` it has no backdrop of its own.
LayerData read_layer(Value table, const Catalog& catalog) {
    table.allow({"name", "depth", "picture", "offset", "follow", "repeat_vertically", "hidden"});
    LayerData layer{.name = table["name"].text(),
                    .depth = table.find("depth") ? table["depth"].integer() : backdrop_depth,
                    .drawn_by_room = !table.flag("hidden"),
                    .repeat_vertically = table.flag("repeat_vertically")};
    if (const auto picture = table.find("picture")) layer.backdrop = &picture->picture(catalog);
    if (const auto offset = table.find("offset")) layer.offset = offset->point();
    if (const auto follow = table.find("follow")) layer.follow = follow->point();
    return layer;
}

TileSet read_tile_set(Value table, const Catalog& catalog) {
    table.allow({"edge", "sunken", "inner", "deep", "finds", "wall", "platform", "crack", "pattern"});
    const auto picture = [&](std::string_view key) { return &table[key].picture(catalog); };
    const TileSet tiles{picture("edge"),     picture("sunken"), picture("inner"),
                        picture("deep"),     picture("finds"),  picture("wall"),
                        picture("platform"), picture("crack"),  table["pattern"].cell()};
    // A pattern of [3, 2] needs sheets of 3 * 2 * 16 = 96 frames. The row is tested on its own
    // because [-3, -2] gives the same product. The sheets left out below do not follow the
    // pattern.
    const int frames = tiles.pattern.column * tiles.pattern.row * corner_shapes;
    for (const Picture* sheet : {tiles.edge, tiles.sunken, tiles.inner, tiles.wall}) {
        if (tiles.pattern.row < 1 || sheet->frames != frames) {
            table["pattern"].fail("the pattern does not fit its pictures");
        }
    }
    return tiles;
}

CellMask mask_of(const std::vector<Cell>& cells, const CellRect& area) {
    CellMask mask(area);
    for (const Cell at : cells) mask.set(at, true);
    return mask;
}

/// The cells that hold something other than terrain. Stretched instances, such as zones, take none.
CellMask taken_cells(const Plan& plan, const std::vector<Placement>& placements) {
    CellMask taken(plan.area());
    for (const Plan::Thing& thing : plan.things()) taken.set(thing.at, true);
    for (const Placement& placement : placements) {
        if (placement.size) continue;
        // The middle of the kind's box picks the cell, because the placement's own point need not
        // lie in the cell that the box fills.
        const Vec2 middle = (placement.at + placement.kind->box().middle()) / cell;
        taken.set({static_cast<int>(middle.x), static_cast<int>(middle.y)}, true);
    }
    return taken;
}

// Collects the layers of one room and is used up by `finish`. It keeps references to the plan and
// the catalog, so both must outlive it.
class SceneryMaker {
public:
    SceneryMaker(const Plan& plan, const Catalog& catalog)
        : plan_(plan), catalog_(catalog), ground_(plan.cells_of(Terrain::ground)), covered_(plan.area()) {
        for (const auto& [name, overlay] : plan.overlays()) {
            for (const Cell at : overlay.ground) covered_.set(at, true);
        }
    }

    void add_layers(const std::vector<Value>& tables) {
        for (const Value table : tables) layers_.push_back(read_layer(table, catalog_));
    }

    /// In a mood, each shows the picture that has the mood's name after its own.
    void add_backdrops(const std::vector<Value>& tables, const std::optional<Value>& mood) {
        for (const Value table : tables) {
            LayerData& layer = layers_.emplace_back(read_layer(table, catalog_));
            // With the mood `night`, a backdrop `hills` becomes `hills_night`; a layer without a
            // picture stays as it is.
            if (!mood || !layer.backdrop) continue;
            layer.backdrop = catalog_.picture(std::string(layer.backdrop->name) + "_" + mood->text());
            if (!layer.backdrop) mood->fail("this world has no such mood");
        }
    }

    void add_terrain(const TileSet& tiles) {
        const CellRect& area = plan_.area();
        // These two are copies for the covers to widen. `ground_` must stay the real ground, since
        // the real tiles, the finds and the doorsteps are worked out from it.
        CellMask walls = plan_.walls();
        CellMask seeming_ground = ground_;
        area.each([&](Cell at) {
            if (!covered_[at]) return;
            // A wall's stones reach beyond their cell, and would peep out of the secret's mouth.
            if (around(at).all([this](Cell near) { return !is_outside(near); })) walls.set(at, true);
            seeming_ground.set(at, true);
        });
        const CellMask water = plan_.cells_of(Terrain::water);
        const GroundTiler real(ground_, water, tiles);
        layers_.push_back({.name = "wall",
                           .depth = wall_depth,
                           .offset = corner_tile_offset,
                           .grid = tile_walls(walls, ground_, tiles)});
        layers_.push_back({.name = "platforms",
                           .depth = platform_depth,
                           .props = platform_props(plan_.cells_of(Terrain::platform), tiles, {})});
        layers_.push_back({.name = "ground",
                           .depth = ground_depth,
                           .offset = corner_tile_offset,
                           .grid = real.grid(corners_of(area), [](Cell) { return true; })});
        layers_.push_back({.name = "finds", .depth = ground_depth, .props = bury(*tiles.finds, ground_)});
        if (plan_.overlays().empty()) return;

        const GroundTiler seeming(std::move(seeming_ground), water, tiles);
        for (const auto& [name, overlay] : plan_.overlays()) add_overlay(name, overlay, real, seeming, tiles);
    }

    void add_scattered(const std::vector<Value>& rules, const std::vector<Placement>& placements,
                       const std::vector<Value>& clearings) {
        CellMask taken = taken_cells(plan_, placements);
        for (const Value rect : clearings) taken.fill(rect.cell_rect(), true);
        for (const Prop& prop : scatter(plan_, covered_, std::move(taken), rules, catalog_)) {
            add_prop(prop, prop_depth);
        }
    }

    void add_sketched_props() {
        // A symbol without a prop is passed over here, though `taken_cells` still counts its cell
        // as taken.
        for (const auto& [symbol, at, line] : plan_.things()) {
            if (symbol->prop) add_seated(prop_in_cell(symbol->prop->picture(catalog_), at), symbol->seating);
        }
    }

    // Both keys may be given, and each takes one pair or a list of pairs. `at` is used as the
    // prop's position, while `cell` goes through `prop_in_cell` to find the floor or ceiling. All
    // the spots share one seating. An empty list passes the check for missing keys and adds
    // nothing.
    void add_listed_props(Value table) {
        table.allow({"picture", "at", "cell", "offset", "facing", "depth"});
        if (!table.find("at") && !table.find("cell")) table.fail("missing key 'at' or 'cell'");
        const Picture& picture = table["picture"].picture(catalog_);
        const Seating seating = Seating::read(table);
        for (const Value at : table.tuples("at")) add_seated({&picture, at.point()}, seating);
        for (const Value at : table.tuples("cell")) add_seated(prop_in_cell(picture, at.cell()), seating);
    }

    // Callable only on an rvalue, as it empties the maker. The map runs in rising order of depth,
    // and the layers get names such as `props300`.
    std::vector<LayerData> finish() && {
        for (auto& [depth, props] : props_) {
            layers_.push_back(
                {.name = "props" + std::to_string(depth), .depth = depth, .props = std::move(props)});
        }
        return std::move(layers_);
    }

private:
    void add_prop(const Prop& prop, int depth) { props_[depth].push_back(prop); }

    void add_seated(Prop prop, const Seating& seating) {
        prop.at = prop.at + seating.offset;
        prop.facing = seating.facing;
        add_prop(prop, seating.depth.value_or(prop_depth));
    }

    static std::vector<Prop> platform_props(const CellMask& platforms, const TileSet& tiles,
                                            Vec2 layer_offset) {
        // The piece serves as the frame number, so this order must match the platform picture. A
        // run of three cells gives 0, 1, 2 and a lone cell gives 3.
        enum Piece { left_end, middle, right_end, single };
        std::vector<Prop> props;
        platforms.area().each([&](Cell at) {
            if (!platforms[at]) return;
            const bool left = platforms[at.moved(-1, 0)];
            const bool right = platforms[at.moved(1, 0)];
            const Piece piece = left ? (right ? middle : right_end) : (right ? left_end : single);
            // The layer's offset is taken off because it shifts the props along with the grid. An
            // overlay is offset by minus half a cell, so its platforms are stored half a cell
            // further right and down, and land on their cells.
            props.push_back({tiles.platform, at.corner() - layer_offset, piece});
        });
        return props;
    }

    /// A cover is the ground as it would look with every cover solid. It takes in the real tiles around
    /// it that would look different then, or their edges would outline the secret.
    void add_overlay(const std::string& name, const Plan::Overlay& overlay, const GroundTiler& real,
                     const GroundTiler& seeming, const TileSet& tiles) {
        const CellRect& area = plan_.area();
        const CellMask own = mask_of(overlay.ground, area);
        CellMask near(area);
        for (const Cell at : overlay.ground) near.fill(around(at), true);
        // A corner that touches one of the overlay's own cells belongs. Any other must touch a
        // cell beside the overlay but no covered cell, as such a corner falls to another overlay,
        // and its tile must change. Only the inside can change there: a ground cell next to a
        // cover may have ground all around it once the cover counts as solid, and then it loses
        // its lit rim.
        const auto belongs = [&](Cell corner) {
            if (shape_at(own, corner) != 0) return true;
            return shape_at(near, corner) != 0 && shape_at(covered_, corner) == 0 &&
                   real.tile(corner) != seeming.tile(corner);
        };

        // A layer that the room declares as well is its own look for what stands there, such as ground
        // of another kind: the room draws it, and it marks no way in.
        const auto declared = std::ranges::find(layers_, name, &LayerData::name);
        // Settled before `emplace_back`, which may move the vector's storage and leave `declared`
        // dangling.
        const bool is_cover = declared == layers_.end();
        LayerData& layer =
            is_cover ? layers_.emplace_back(LayerData{.name = name, .drawn_by_room = false}) : *declared;
        // A declared layer keeps its depth and picture, but its offset, grid and props are
        // replaced.
        layer.offset = corner_tile_offset;
        layer.grid = seeming.grid(corners_of(bounds(overlay.ground).grown(1).clipped(area)), belongs);
        layer.props = platform_props(mask_of(overlay.platforms, area), tiles, layer.offset);
        if (!is_cover) return;
        for (const Cell at : overlay.ground) {
            if (is_doorstep(at)) layer.props.push_back({tiles.crack, at.corner() - layer.offset});
        }
    }

    bool is_outside(Cell at) const { return !ground_[at] && !covered_[at]; }

    /// Whether a covered cell is the lowest, or the leftmost, of an opening to the outside.
    bool is_doorstep(Cell at) const {
        // Rows grow downward. Take three covered cells stacked in a wall at rows 4 to 6, open only
        // to the left: rows 4 and 5 have a covered cell below them, so row 6 alone is the
        // doorstep. An opening in a floor or ceiling is thinned out the same way, down to the cell
        // with no covered one on its left.
        const bool in_wall = is_outside(at.moved(-1, 0)) || is_outside(at.moved(1, 0));
        const bool in_floor = is_outside(at.moved(0, -1)) || is_outside(at.moved(0, 1));
        return !ground_[at] &&
               ((in_wall && !covered_[at.moved(0, 1)]) || (in_floor && !covered_[at.moved(-1, 0)]));
    }

    const Plan& plan_;
    const Catalog& catalog_;
    CellMask ground_;
    CellMask covered_;
    std::vector<LayerData> layers_;
    std::map<int, std::vector<Prop>> props_;  ///< by depth
};

}  // namespace

std::vector<LayerData> make_scenery(Value room, Value world, const Plan& plan,
                                    const std::vector<Placement>& placements, const Catalog& catalog) {
    world.allow({"backdrops", "tiles", "scatter"});
    SceneryMaker maker(plan, catalog);
    maker.add_layers(room.list("layer"));
    if (room.flag("level") || room.flag("backdrop")) {
        maker.add_backdrops(world.list("backdrops"), room.find("mood"));
    }
    // A world without tiles, or a blank plan, gets neither terrain nor scattered props, while
    // `bare` leaves out only the scattered ones. Sketched and listed props are added in either
    // case.
    if (const auto tiles = world.find("tiles"); tiles && !plan.blank()) {
        maker.add_terrain(read_tile_set(*tiles, catalog));
        if (!room.flag("bare")) {
            maker.add_scattered(world.list("scatter"), placements, room.list("clearings"));
        }
    }
    maker.add_sketched_props();
    for (const Value table : room.list("prop")) maker.add_listed_props(table);
    return std::move(maker).finish();
}

}  // namespace driftpop::loader
