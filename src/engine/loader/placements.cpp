/*
 * Builds the list of instances for a room from its settings, its plan and its place tables. One
 * Placer appends to one list, so the order of the calls in make_placements is the order of the
 * result. Terrain cells are first merged into rectangles, each of which becomes one stretched
 * instance. Each placement keeps the line of the room file it came from and a pointer to its kind,
 * not a copy.
 */
#include "engine/loader/placements.hpp"

#include <set>

namespace driftpop::loader {
namespace {

// In cells. Few blocks keep contact tests quick; a limit lets zones put far ground to sleep.
constexpr int widest_block = 32;
constexpr int tallest_block = 16;

constexpr double platform_thickness = 8;  // units

/// Zones reach this many cells beyond the room, for what flies or is thrown past its border.
constexpr int zone_margin = 16;

// Holds references to the plan and the catalog, so both must outlive it.
class Placer {
public:
    Placer(Value roles, const Plan& plan, const Catalog& catalog)
        : roles_(roles), plan_(plan), catalog_(catalog) {}

    void add_level_parts(Value room) {
        const bool level = room.flag("level");
        if (level) all_.push_back({.kind = &role("controller"), .line = room["level"].line()});
        for (const Value zone : room.list("zones")) cover("zone", zone.cell_rect(), zone.line());
        // Only a level without a `zones` key gets this zone. For a room of 40 by 20 cells it
        // starts at (-16, -16) and measures 72 by 52.
        if (level && !room.find("zones")) {
            cover("zone", plan_.area().grown(zone_margin), room["level"].line());
        }
    }

    void add_terrain() {
        // A solid 40 by 20 area becomes four blocks: 32 by 16, 8 by 16, 32 by 4 and 8 by 4.
        for (const CellRect& rect :
             merge_across(plan_.cells_of(Terrain::ground), widest_block, tallest_block)) {
            cover("ground", rect, plan_.line(rect));
        }
        // With a limit of one row, stacked platforms stay separate, while a run across the room is
        // one instance.
        for (const CellRect& rect :
             merge_across(plan_.cells_of(Terrain::platform), plan_.area().columns, 1)) {
            // Built directly because cover() would stretch the platform to the full height of its
            // cells.
            all_.push_back({.kind = &role("platform"),
                            .at = rect.corner(),
                            .size = Vec2{rect.size().x, platform_thickness},
                            .line = plan_.line(rect)});
        }
        // Water draws a surface along its top, so each rectangle reaches from the surface to the bed.
        for (const CellRect& rect : merge_down(plan_.cells_of(Terrain::water))) {
            cover("water", rect, plan_.line(rect));
        }
    }

    void add_things() {
        std::set<const Symbol*> merged;
        for (const auto& [symbol, at, line] : plan_.things()) {
            if (!symbol->merge) {
                for (const Value kind : symbol->kinds) {
                    all_.push_back(symbol->seating.in_cell(kind.kind(catalog_), at, line));
                }
            } else if (merged.insert(symbol).second) {
                add_merged(*symbol);
            }
        }
    }

    void add_listed(Value table) {
        table.allow({"kind", "at", "cell", "rect", "anchor", "offset", "size", "facing", "depth"});
        // The three keys may appear together, but without one of them the table would place
        // nothing.
        if (!table.find("at") && !table.find("cell") && !table.find("rect")) {
            table.fail("missing key 'at', 'cell' or 'rect'");
        }
        const Seating seating = Seating::read(table);
        // Every kind goes to every position: two kinds and three cells make six placements. The
        // anchor affects only `cell`, and a `rect` replaces the size.
        for (const Value name : table["kind"].texts()) {
            const Kind& kind = name.kind(catalog_);
            for (const Value at : table.tuples("at")) {
                all_.push_back(seating.at_point(kind, at.point(), at.line()));
            }
            for (const Value at : table.tuples("cell")) {
                all_.push_back(seating.in_cell(kind, at.cell(), at.line()));
            }
            for (const Value at : table.tuples("rect")) {
                all_.push_back(seating.over(kind, at.cell_rect(), at.line()));
            }
        }
    }

    // Gives the list away, so the placer is used up afterwards.
    std::vector<Placement> finish() && { return std::move(all_); }

private:
    const Kind& role(std::string_view name) const { return roles_[name].kind(catalog_); }

    void cover(std::string_view role_name, const CellRect& rect, int line) {
        // A default seating adds no offset, so the box fills exactly the rectangle.
        all_.push_back(Seating{}.over(role(role_name), rect, line));
    }

    void add_merged(const Symbol& symbol) {
        const CellRect& area = plan_.area();
        CellMask cells(area);
        for (const Plan::Thing& thing : plan_.things()) {
            if (thing.symbol == &symbol) cells.set(thing.at, true);
        }
        // The limits are the room's own size, so they never cut a rectangle short.
        for (const CellRect& rect : merge_across(std::move(cells), area.columns, area.rows)) {
            for (const Value kind : symbol.kinds) {
                all_.push_back(symbol.seating.over(kind.kind(catalog_), rect, plan_.line(rect)));
            }
        }
    }

    Value roles_;
    const Plan& plan_;
    const Catalog& catalog_;
    std::vector<Placement> all_;
};

}  // namespace

std::vector<Placement> make_placements(Value room, Value roles, const Plan& plan, const Catalog& catalog) {
    Placer placer(roles, plan, catalog);
    placer.add_level_parts(room);
    placer.add_terrain();
    placer.add_things();
    for (const Value table : room.list("place")) placer.add_listed(table);
    return std::move(placer).finish();
}

}  // namespace driftpop::loader
