/*
 * Looks over a running game for states that no play should reach, and puts the first one into
 * words. The checks run in a fixed order, counters, instances, hero and drawing, and each returns
 * an empty optional when its part is sound. They only read the game, so the result depends on its
 * state at the time of the call.
 */
#include "dev/invariants.hpp"

#include <fmt/format.h>

#include "hero/hero.hpp"

namespace driftpop {
namespace {

using Finding = std::optional<std::string>;

constexpr int most_hearts = 4;
/// On top of those that the room is placed with. More than this is a leak.
constexpr std::size_t most_made_instances = 2000;

bool is_finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Finding check_counters(Game& game) {
    const double hearts = game.globals.char_hp.get();
    const double most = game.globals.char_hp_max.get();
    // No hearts at all is a valid state, but the maximum is tested too: 3 hearts of 5 is reported,
    // because 5 is more than a hero can have.
    if (hearts < 0 || hearts > most || most > most_hearts) {
        return fmt::format("{} hearts of {}", hearts, most);
    }
    if (game.globals.coins.get() < 0) return fmt::format("{} coins", game.globals.coins.get());
    return std::nullopt;
}

Finding check_instances(Game& game) {
    Room& room = game.room();
    if (!is_finite(room.view.corner())) return "the view is nowhere";
    const std::vector<Instance*> awake = room.awake_instances();
    for (const Instance* instance : awake) {
        if (!is_finite(instance->position())) return fmt::format("{} is nowhere", instance->kind().name());
    }
    // Suspended instances count as well, or a leak outside the awake zones would go unseen. A room
    // with 150 placements may hold 2150 instances; one more is reported.
    const std::size_t count = awake.size() + room.suspended_instances().size();
    if (count > room.data().placements.size() + most_made_instances) {
        // With everything suspended the awake list is empty, and back() on it would be undefined.
        return fmt::format("{} instances, the latest a {}", count,
                           awake.empty() ? "?" : awake.back()->kind().name());
    }
    return std::nullopt;
}

Finding check_hero(Game& game) {
    Room& room = game.room();
    const std::vector<Hero*> heroes = room.all(kind::char_);
    // No hero is fine; the loop below then has nothing to test.
    if (heroes.size() > 1) return fmt::format("{} heroes", heroes.size());
    for (const Hero* hero : heroes) {
        // The top is open: he may jump above the room.
        const bool inside = hero->x >= 0 && hero->x <= room.size().x && hero->y <= room.size().y;
        // A parked hero may be anywhere. The side and bottom edges themselves still count as
        // inside.
        if (!hero->is_parked() && !inside) {
            return fmt::format("the hero has left the room at {:.1f}, {:.1f}", hero->x, hero->y);
        }
    }
    return std::nullopt;
}

Finding check_drawing(Game& game) {
    for (const auto* commands : {&game.draw_list().room, &game.draw_list().overlay}) {
        for (const drawn::Command& command : *commands) {
            const auto* image = std::get_if<drawn::Image>(&command);
            // Borrows the test for points: angle and opacity are simply the two numbers to try.
            if (image && !is_finite({image->style.angle, image->style.alpha})) {
                return fmt::format("{} is drawn with an angle or opacity that is no number",
                                   image->picture->name);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> broken_invariant(Game& game) {
    for (const auto check : {check_counters, check_instances, check_hero, check_drawing}) {
        if (Finding finding = check(game)) return finding;
    }
    return std::nullopt;
}

}  // namespace driftpop
