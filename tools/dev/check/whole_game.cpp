/*
 * Checks what no level can show by itself: completeness, chest keys, and sums of points and coins
 * over the whole game. Each rule walks the levels anew and appends to one shared list of findings,
 * so a broken rule does not keep the later ones from running. The levels have to come in playing
 * order, because the order of the characters is judged by it.
 */
#include "dev/check/whole_game.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/characters.hpp"
#include "core/room_numbers.hpp"
#include "core/traits.hpp"
#include "dev/check/treasure.hpp"
#include "pickups/chest.hpp"

namespace driftpop::check {
namespace {

// Stands where a level's name would, in findings that belong to no single level.
constexpr std::string_view game = "the game";

void every_level_exists(const Levels& levels, Findings& findings) {
    std::set<int> missing;
    for (int number = 1; number <= level_count; ++number) missing.insert(number);
    // Erasing a number that is not in the set does nothing, so duplicates and rooms without a
    // level number do no harm.
    for (const auto& level : levels) missing.erase(level_of_room(level->name));
    if (!missing.empty()) {
        Report(findings, game, "levels").about_room(fmt::format("lacks level {}", fmt::join(missing, ", ")));
    }
}

void every_placeable_kind_is_placed(const Levels& levels, const Catalog& catalog, Findings& findings) {
    std::set<std::string_view> unused;
    for (const auto& [name, kind] : catalog.kinds()) {
        if (kind->has(trait::placeable)) unused.insert(name);
    }
    for (const auto& level : levels) {
        for (const Placement& placement : level->placements) unused.erase(placement.kind->name());
    }
    if (unused.empty()) return;
    Report(findings, game, "kinds")
        .about_room(fmt::format("{} kinds stand in no level: {}", unused.size(), fmt::join(unused, " ")));
}

// The key is made from the position alone, without the level, so chests in two different levels
// can clash.
void chest_keys_are_distinct(const Levels& levels, Findings& findings) {
    std::map<std::string, std::string> holders;
    for (const auto& level : levels) {
        for (const Hoard::Chest& chest : hoard_of(*level).chests) {
            // emplace keeps the entry that is already there, so a third chest with the same key is
            // also reported against the first.
            const auto [holder, is_new] = holders.emplace(
                chest_key(chest.at), fmt::format("{} at {}", level->name, cell_at(chest.seat())));
            if (is_new) continue;
            Report(findings, level->name, "chest keys")
                .at(chest.seat(),
                    fmt::format("the chest has the saved key of the one in {}: move it", holder->second));
        }
    }
}

void characters_get_their_points(const Levels& levels, Findings& findings) {
    constexpr int points_a_character = 20;
    std::map<int, int> points;
    for (const auto& level : levels) {
        for (const Hoard::Chest& chest : hoard_of(*level).chests) points[chest.character] += chest.points;
    }
    // Character 1 is not held to the sum. Looking up a character without chests yields 0, so it is
    // reported too. The sum must match exactly: chests of 8, 7 and 5 points pass, while 19 or 21
    // in all do not.
    for (int character = 2; character <= character_count; ++character) {
        if (points[character] == points_a_character) continue;
        Report(findings, game, "characters")
            .about_room(fmt::format("character {} gets {} points, not {}", character, points[character],
                                    points_a_character));
    }
}

void characters_come_one_after_another(const Levels& levels, Findings& findings) {
    int latest = 0;
    for (const auto& level : levels) {
        // Compared with the state before this level: if earlier levels reached character 3, a
        // chest for 2 is reported here and one for 3 is not, even when this level also has one for
        // 4.
        const int begun = latest;  // within a level any order will do
        for (const Hoard::Chest& chest : hoard_of(*level).chests) {
            latest = std::max(latest, chest.character);
            if (chest.character >= begun) continue;
            Report(findings, level->name, "characters")
                .at(chest.seat(),
                    fmt::format("the chest is for character {}, but an earlier level has begun on {}",
                                chest.character, begun));
        }
    }
}

void coins_pay_for_the_fairy(const Levels& levels, Findings& findings) {
    constexpr int price = 3500;  // of all three tiers
    int coins = 0;
    for (const auto& level : levels) coins += hoard_of(*level).coins();
    // Exactly the price is enough.
    if (coins < price) {
        Report(findings, game, "coins")
            .about_room(fmt::format("has {} coins; the fairy costs {}", coins, price));
    }
}

}  // namespace

Findings check_whole_game(const Levels& levels, const Catalog& catalog) {
    Findings findings;
    every_level_exists(levels, findings);
    every_placeable_kind_is_placed(levels, catalog, findings);
    chest_keys_are_distinct(levels, findings);
    characters_get_their_points(levels, findings);
    characters_come_one_after_another(levels, findings);
    coins_pay_for_the_fairy(levels, findings);
    return findings;
}

}  // namespace driftpop::check
