// A spiked weight falls, waits, rises and is held at the ceiling: three kinds that replace each other.

#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

class HeldWeight : public Hazard {
public:
    void release() { set_timer(0, 1); }
    void on_timer(int id) override;
};

class FallingWeight : public Hazard {
public:
    void step() override;
    void on_timer(int id) override;

private:
    bool active_ = false;  ///< it has touched ground
};

/// Near the ceiling it releases every held weight, so the weights of a room take turns.
class RisingWeight : public Hazard {
public:
    void step() override;

private:
    bool active_ = false;  ///< it has released the others
};

constexpr int frames_before_rising = 60;
constexpr double rising_speed = 1;    // units a frame
constexpr double stem_length = 4;     // units of a held weight that lie inside the ceiling
constexpr double release_reach = 48;  // units below the ceiling

constexpr KindDef weight{.parent = &kind::trap_spine, .picture = &pic::spr_fall_weight, .depth = 210};
constexpr BodyDef heavy{.motion = Motion::falling, .shape = Rect{2, 6, 28, 26}};

constexpr KindOf<HeldWeight> trap_fall_hold_A{"trap_fall_hold_A", weight.with(trait::placeable)};
constexpr KindOf<FallingWeight> trap_fall{"trap_fall", weight.with(heavy).with(trait::placeable)};
constexpr KindOf<RisingWeight> trap_fall_up{"trap_fall_up", weight.with(drifting_body)};

void HeldWeight::on_timer(int /*id*/) {
    room().spawn(trap_fall, position(), depth);
    remove();
}

void FallingWeight::step() {
    // The diagonal starts in the stem, so for a weight let go by a ceiling the wait includes its fall.
    if (active_ || !room().meets(kind::block, Line{{x + 1, y}, {x + 30, y + 33}})) return;
    active_ = true;
    set_timer(0, frames_before_rising);
}

void FallingWeight::on_timer(int /*id*/) {
    room().spawn(trap_fall_up, position(), depth);
    remove();
}

void RisingWeight::step() {
    if (const Instance* ceiling = room().find(kind::block, across(x + 2, x + 30, y + stem_length))) {
        room().spawn(trap_fall_hold_A, {x, ceiling->box().bottom - stem_length}, depth);
        remove();
    }
    body().set_velocity_y(-rising_speed);
    if (active_ || !room().meets(kind::block, across(x + 8, x + 16, y - release_reach))) return;
    for (HeldWeight* held : room().all(trap_fall_hold_A)) {
        held->release();
        active_ = true;
    }
}

}  // namespace

void add_falling_weights(Catalog& catalog) {
    catalog.add(trap_fall_hold_A, trap_fall, trap_fall_up);
}

}  // namespace driftpop
