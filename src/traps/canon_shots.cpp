/*
 * Moves the canons' shots and ends them in a burst at a wall, at another sort of hazard or when
 * delete_ is set. A new shot ignores walls and hazards until its timer sets pass_thought, while
 * delete_ counts from the first step.
 */
#include "traps/canon_shots.hpp"

#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

// At a speed of 1.5 a shot covers about 30 units in this time.
constexpr int unstoppable_frames = 20;
constexpr double reach = 6;  // units round its position
constexpr int impact_depth = -3;
constexpr int hit_depth = -99;

/// What is left of a shot.
constexpr KindOf<OneShot> object167{
    "object167", {.picture = &pic::spr_canon_burst}, {&snd::s_canon_explo, 10, OneShot::Heard::on_screen}};

constexpr KindDef shot{.parent = &kind::trap_spine, .picture = &pic::spr_canon_shot, .body = drifting_body};

bool is_shot(const Instance& hazard) {
    return hazard.kind() == kind::trap_fire_ball || hazard.kind() == kind::trap_fire_ball1;
}

}  // namespace

namespace kind {
constinit const KindOf<CanonShot> trap_fire_ball{"trap_fire_ball", shot, {.axis = {1, 0}}};
constinit const KindOf<CanonShot> trap_fire_ball1{
    "trap_fire_ball1", shot, {.axis = {0, 1}, .burst_offset = {-1, 0}}};
}  // namespace kind

void CanonShot::create() {
    set_timer(0, unstoppable_frames);
    play_alone_at(position(), snd::s_canon_shot, 10);
}

// Each ending that holds in a step leaves a burst of its own.
void CanonShot::step() {
    if (pass_thought) {
        const Circle around{position(), reach};
        if (room().meets(kind::block, around)) burst(position() + row_.burst_offset, impact_depth);

        // A shot descends from trap_spine too, so without the test it would find itself.
        const Hazard* met =
            room().find(kind::trap_spine, exact(around), [&](const Hazard& other) { return &other != this; });
        if (met && !is_shot(*met)) burst(position(), impact_depth);
    }
    // The canon sets the speed after the spawn, too late for create(). Its sign gives the
    // direction: -1.5 on the axis {0, 1} makes {0, -1.5}.
    body().set_velocity(row_.axis * speed);
    if (delete_) burst(position() + row_.burst_offset, hit_depth);
}

void CanonShot::burst(Vec2 at, int burst_depth) {
    room().spawn(object167, at, burst_depth).face(facing());
    remove();
}

void add_canon_shots(Catalog& catalog) {
    catalog.add(kind::trap_fire_ball, kind::trap_fire_ball1, object167);
}

}  // namespace driftpop
