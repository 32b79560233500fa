/*
 * Spreads a hazard over level ground as two chains of short-lived segments, one each way. Each
 * segment's timer spawns the next of its own kind, so no object stands for the whole wave, and a
 * chain ends where the ground test fails.
 */
#include "enemies/bosses/shock_wave.hpp"

#include "baked/bosses.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "enemies/kinds.hpp"
#include "hero/hazard.hpp"

namespace driftpop {
namespace {

constexpr KindOf<OneShot> shock_dust{"object6271_ex", {.picture = &pic::spr_boss_buffter_wave_ex}};

/// One cell of the shock wave, with its origin at the floor on the cell's left edge.
class ShockSegment : public Hazard {
public:
    struct Constants {
        int direction;
    };

    explicit ShockSegment(const Constants& row) : direction_(row.direction) {}

    void create() override {
        play(snd::s_boss_buffter_wave, 10);
        set_timer(0, frames_a_cell);
    }

    void on_timer(int /*id*/) override {
        const double next_x = x + direction_ * cell;
        // The origin is on the left edge, so this is the next cell's middle in either direction.
        const Vec2 next_floor{next_x + cell / 2.0, y};
        // Ground must lie at that point with none half a cell higher, so a gap or a step up ends
        // the chain.
        const bool floor_goes_on = room().meets(kind::block, next_floor) &&
                                   !room().meets(kind::block, next_floor - Vec2{0, cell / 2.0});
        if (floor_goes_on) room().spawn(kind(), {next_x, y}, depth);
    }

    void on_animation_end() override {
        room().spawn(shock_dust, position(), depth);
        remove();
    }

private:
    static constexpr int frames_a_cell = 5;

    int direction_;
};

constexpr KindDef shock{.parent = &kind::trap_spine, .picture = &pic::spr_boss_buffter_wave, .depth = 9};
constexpr KindOf<ShockSegment> shock_left{"object6271_left", shock, {-1}};
constexpr KindOf<ShockSegment> shock_right{"object6271_right", shock, {+1}};

}  // namespace

void start_shock_wave(Room& room, Vec2 from) {
    // One cell to the left, so that the first two segments meet at from.x without overlapping.
    room.spawn(shock_left, {from.x - cell, from.y});
    room.spawn(shock_right, from);
}

void add_shock_wave(Catalog& catalog) {
    catalog.add(shock_left, shock_right, shock_dust);
}

}  // namespace driftpop
