/*
 * Loads the named rooms, or every room of the game, and prints what breaks the rules. Each level
 * is examined by itself as it is loaded and also kept, so that a run over everything can end with
 * the rules for the whole game. Findings are printed as they turn up and only counted here; a
 * count above zero becomes one exception at the end.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "core/room_numbers.hpp"
#include "dev/check/rules.hpp"
#include "dev/check/treasure.hpp"
#include "dev/check/whole_game.hpp"
#include "dev/commands.hpp"
#include "engine/room_file.hpp"

namespace driftpop::command {
namespace {

std::vector<std::string> all_rooms() {
    std::vector<std::string> names;
    for (int number = room_number::boot; number <= room_number::last; ++number) {
        names.push_back(room_name(number));
    }
    return names;
}

/// Any room but the game's own menus, so that a draft is checked under whatever name.
bool is_level(const RoomData& room) {
    return level_of_room(room.name) > 0 || number_of_room(room.name) < 0;
}

std::size_t print(const check::Findings& findings) {
    for (const std::string& finding : findings) fmt::print("{}\n", finding);
    return findings.size();
}

/// Prints the level's findings and counts them; for a level without any, its summary.
std::size_t examine(const Assets& assets, const std::shared_ptr<const RoomData>& room) {
    check::Survey level(assets, room);
    // Without findings, print gives 0 and the summary follows.
    if (const std::size_t findings = print(check::check_level(level))) return findings;
    const check::Hoard hoard = check::hoard_of(*room);
    fmt::print("{}: ok, {} x {} cells, {} coins, {} chests, {} instances\n", room->name, room->size.x / cell,
               room->size.y / cell, hoard.coins(), hoard.chests.size(),
               level.room().awake_instances().size());
    return 0;
}

}  // namespace

void check_rooms(const CheckRoomsRequest& request) {
    const Assets assets;
    // Named rooms are too few to judge the whole game by, so its rules run only when none is
    // named.
    const bool whole_game = request.rooms.empty();
    check::Levels levels;
    std::size_t findings = 0;
    for (const std::string& name : whole_game ? all_rooms() : request.rooms) {
        try {
            const auto room = load_room_argument(assets, name);
            if (is_level(*room)) {
                levels.push_back(room);
                findings += examine(assets, room);
            } else {
                fmt::print("{}: ok, no level\n", room->name);
            }
        } catch (const RoomError& error) {
            // A room that cannot be loaded counts as one finding and the loop goes on. It is
            // missing from the levels, so the rules of the whole game may report its absence as
            // well.
            findings += print({error.what()});
        }
    }
    if (whole_game) findings += print(check::check_whole_game(levels, assets.catalog()));
    // The findings have to be out before main writes the closing count to the error stream.
    std::fflush(stdout);
    if (findings > 0) {
        throw Findings(fmt::format("{} finding{}", findings, findings == 1 ? "" : "s"));
    }
}

}  // namespace driftpop::command
