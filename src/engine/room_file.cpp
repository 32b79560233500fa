/*
 * Turns a room's TOML text into RoomData. Both load_room and parse_room end in build_room, which
 * reads the shared legend and worlds, lays out a plan in cells, and derives placements and then
 * scenery from it. Paths and the checks for repeated names come last. The two entry points differ
 * in where the text and the common folder come from.
 */
#include "engine/room_file.hpp"

#include <cmath>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/loader/paths.hpp"
#include "engine/loader/placements.hpp"
#include "engine/loader/scenery.hpp"

namespace driftpop {
namespace {

using loader::Value;
namespace fs = std::filesystem;

/// In units each way. It keeps a slip of the finger from asking for gigabytes of cells.
constexpr double largest_room = 16384;

fs::path source_common_folder() {
    return fs::path(DRIFTPOP_ROOMS_DIR) / "common";
}

loader::CellRect cells_in(Value size) {
    const Vec2 units = size.size();
    // A side of exactly largest_room still passes. The check comes before the size is turned into
    // a count of cells.
    if (units.x > largest_room || units.y > largest_room) size.fail("the room is too large");
    // Walls, sketches and scenery are laid in whole cells, and a part cell would reach out of the room.
    if (std::fmod(units.x, cell) != 0 || std::fmod(units.y, cell) != 0) {
        size.fail(fmt::format("a room's size is a whole number of cells, {} units each", cell));
    }
    return {0, 0, static_cast<int>(units.x / cell), static_cast<int>(units.y / cell)};
}

Value world_of(Value room, Value worlds) {
    const Value name = room.find("world").value_or(worlds["default"]);
    const auto world = worlds.find(name.text());
    // The `default` entry is itself a name and not a table, so a room that asks for a world called
    // "default" is refused too. fail() must not return, since the world is dereferenced next.
    if (!world || !world->is_table()) name.fail(fmt::format("unknown world '{}'", name.text()));
    return *world;
}

void require_distinct_names(const auto& things, Value room, std::string_view what) {
    std::set<std::string_view> names;
    for (const auto& thing : things) {
        // Room::layer returns the first layer of a name, so a second one could not be reached. The
        // views point into `things`, which must not change meanwhile.
        if (!names.insert(thing.name).second) {
            room.fail(fmt::format("two {} are named '{}'", what, thing.name));
        }
    }
}

RoomData build_room(const toml::table& document, std::string name, const fs::path& common_folder,
                    const Catalog& catalog) {
    const Value room(document);
    room.allow({"size", "world", "mood", "level", "backdrop", "bare", "clearings", "base", "walls", "zones",
                "route", "legend", "sketch", "fill", "place", "prop", "layer", "path"});
    const toml::table common = loader::read_document(common_folder / "legend.toml");
    const toml::table worlds = loader::read_document(common_folder / "worlds.toml");
    const loader::Legend legend{Value(common), nullptr};
    // The plan comes first because placements, scenery and stamped_over all draw on it. Scenery
    // also takes the finished placements, so these two calls cannot be swapped.
    const loader::Plan plan(room, cells_in(room["size"]), legend);

    RoomData data{.name = std::move(name), .size = room["size"].size()};
    data.placements = loader::make_placements(room, Value(common)["roles"], plan, catalog);
    data.layers = loader::make_scenery(room, world_of(room, Value(worlds)), plan, data.placements, catalog);
    for (const Value path : room.list("path")) data.paths.push_back(loader::read_path(path));
    data.stamped_over = plan.stamped_over();
    require_distinct_names(data.layers, room, "layers");
    require_distinct_names(data.paths, room, "paths");
    return data;
}

}  // namespace

RoomData load_room(const std::string& path, const Catalog& catalog) {
    const fs::path beside = fs::path(path).parent_path() / "common";
    std::error_code absent;
    // legend.toml alone decides for the whole folder, so the legend and the worlds come from the
    // same place. With the error code, a failed lookup counts as absent and does not throw.
    const fs::path common = fs::exists(beside / "legend.toml", absent) ? beside : source_common_folder();
    return build_room(loader::read_document(path), fs::path(path).stem(), common, catalog);
}

RoomData parse_room(std::string_view text, const std::string& name, const Catalog& catalog) {
    // There is no file to look beside, so the common folder is the source tree's.
    return build_room(loader::parse_document(text, name), name, source_common_folder(), catalog);
}

}  // namespace driftpop
