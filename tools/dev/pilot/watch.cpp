/*
 * Brings the watch up to date after a frame: first the flags, then any mishap, then the hero's
 * motion, and last the ground under him. Bounces are recognised by comparing new values with those
 * kept from the frame before. The order of the steps therefore matters, and no frame may be
 * skipped.
 */
#include "dev/pilot/watch.hpp"

#include "core/level_kinds.hpp"
#include "dev/session.hpp"
#include "dev/threats.hpp"
#include "hero/exit_hole.hpp"
#include "hero/hero.hpp"

namespace driftpop::pilot {
namespace {

// Units a frame upward. Only a bounce is faster than the first, and a stomp lies between the two.
constexpr double bounce_speed = 3.9;
constexpr double stomp_speed = 3.4;
constexpr double settling_speed = 0.3;  // units a frame by which he may outrun the ground and still stand

}  // namespace

Box Watch::box() const {
    return Hero::own_box.moved(position);
}

void Watch::update(Session& session) {
    Room& room = session.room();
    const Globals& globals = session.game().globals;
    const Hero* hero = find_hero(room);
    ++frame;
    has_star = hero && globals.char_get_star;
    in_control = hero && !hero->is_parked() && globals.char_controll;
    if (!hero || has_left) return;

    has_left = hero->is_parked() && room.has(kind::char_black_hole_ex);
    const bool hurt = hero->death || hero->get_hit || session.hearts_lost() > 0;
    if (hurt && mishap.empty()) mishap = threats::name_of(threats::first_touching(room, box()));
    if (hero->is_parked()) return;

    const double fall_before = fall;
    position = hero->position();
    fall = hero->body().velocity().y;
    facing = hero->facing();
    // `ground` still holds the last frame's answer here. Going from falling at 2 to rising at 3.6
    // counts as a rebound only; rising at 4.2 counts as a bounce too.
    if (!ground && fall_before > 0 && fall < -stomp_speed) ++rebounds;
    if (fall_before > 0 && fall < -bounce_speed && ++bounces > most_bounces && mishap.empty()) {
        mishap = "a third bounce";
    }

    const Box own = box();
    const Instance* under =
        room.find(kind::block, across(own.left + 1, own.right, own.bottom + 1), [&](const Instance& block) {
            // On ground that sinks at 1 unit a frame, he stands as long as he falls faster than
            // 0.7.
            return block.body().is_on() && fall > block.body().velocity().y - settling_speed;
        });
    ground = under ? std::optional(under->box()) : std::nullopt;
    ground_velocity = under ? under->body().velocity() : Vec2{};
    if (under) bounces = 0;
}

}  // namespace driftpop::pilot
