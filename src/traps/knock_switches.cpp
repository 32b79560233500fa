/*
 * Lets a bumped block open and close other blocks of the room. The switch finds its slaves by kind
 * and changes only their active flag; each slave carries that flag over to its block, and to its
 * own picture, in its step. Each colour has its own two kinds of slave, so the switches do not
 * touch each other's sets.
 */
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/kinds.hpp"
#include "traps/knock_block.hpp"
#include "traps/switchable.hpp"

namespace driftpop {
namespace {

/// Switches the `block_knock` that it stands on, and shows its state.
class KnockSlave : public Actor {
public:
    struct Constants {
        bool starts_solid;
    };

    explicit KnockSlave(const Constants& row) : active(row.starts_solid) {}

    // Slaves that start open begin here as well: their step finds frame 0 instead of 2 and plays
    // the opening.
    void create() override { hold_frame(solid_frame); }

    void step() override {
        // Tried again each step while the handle is empty, so the slave does not need its block to
        // exist first.
        if (!am_) am_ = room().find(kind::block_knock, box().middle());
        // Starts only from rest. A flip during the animation lets it run out, and on_animation_end
        // then holds the frame that fits the new state.
        if (image_speed == 0 && frame() != resting_frame()) image_speed = active ? -1 : 1;
        if (am_) set_solid(*am_, active);
    }

    void on_animation_end() override { hold_frame(resting_frame()); }

    bool active;  ///< its block is solid

private:
    static constexpr int solid_frame = 0;
    static constexpr int open_frame = 2;

    int resting_frame() const { return active ? solid_frame : open_frame; }

    Handle<> am_;  ///< its block
};

/// Each bump opens the solid slaves of its set and closes the open ones.
class KnockSwitch : public KnockBlock {
public:
    struct Constants {
        const KindOf<KnockSlave>* starts_solid;
        const KindOf<KnockSlave>* starts_open;
    };

    explicit KnockSwitch(const Constants& row) : KnockBlock(lock_frames), row_(row) {}

private:
    static constexpr int lock_frames = 10;

    void on_bump() override {
        flip(*row_.starts_solid);
        flip(*row_.starts_open);
    }

    void flip(const KindOf<KnockSlave>& slaves) {
        const KnockSlave* first = room().first(slaves);
        if (!first) return;
        // The first slave decides for its whole kind, as flipping each by itself would keep any
        // difference between them. On the first bump gold_a goes from true to false and gold_b
        // from false to true.
        const bool solid = !first->active;
        for (KnockSlave* slave : room().all(slaves)) slave->active = solid;
    }

    const Constants& row_;
};

constexpr KindDef slave{.depth = 50, .traits = trait::placeable | trait::never_suspended};
constexpr KindDef knock = slave.under(kind::block).with(fixed_body);

constexpr KindOf<KnockSlave> gold_a{"trap_knockA_slaveA", slave.with(pic::spr_knock_gold_a), {true}};
constexpr KindOf<KnockSlave> gold_b{"trap_knockA_slaveB", slave.with(pic::spr_knock_gold_b), {false}};
constexpr KindOf<KnockSlave> purple_a{"trap_knockA_slaveA1", slave.with(pic::spr_knock_purple_a), {true}};
constexpr KindOf<KnockSlave> purple_b{"trap_knockA_slaveB1", slave.with(pic::spr_knock_purple_b), {false}};
constexpr KindOf<KnockSlave> green_a{"trap_knockA_slaveA2", slave.with(pic::spr_knock_green_a), {true}};
constexpr KindOf<KnockSlave> green_b{"trap_knockA_slaveB2", slave.with(pic::spr_knock_green_b), {false}};

constexpr KindOf<KnockSwitch> knock_switches[] = {
    {"trap_knockA", knock.with(pic::spr_knock_gold), {&gold_a, &gold_b}},
    {"trap_knockA1", knock.with(pic::spr_knock_purple), {&purple_a, &purple_b}},
    {"trap_knockA2", knock.with(pic::spr_knock_green), {&green_a, &green_b}},
};

}  // namespace

void add_knock_switches(Catalog& catalog) {
    catalog.add(knock_switches, gold_a, gold_b, purple_a, purple_b, green_a, green_b);
}

}  // namespace driftpop
