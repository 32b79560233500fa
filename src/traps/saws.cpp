/*
 * Runs saw blades to and fro between stop markers and drags paired blades along. Each frame a
 * running saw lets its StopMarkerLaw adjust the speed, gives its own body that velocity, and
 * passes it on, mirrored or copied, to the saws of its slave kind. Slaves are plain saws and
 * receive a velocity, not a position, so nothing here pulls one back into line with its master.
 * One table holds the axis, speeds and slave of each running kind, and registration finds the
 * slaves through it.
 */
#include "traps/saws.hpp"

#include <algorithm>

#include "baked/traps.hpp"
#include "traps/kinds.hpp"
#include "traps/stop_marker_law.hpp"

namespace driftpop {
namespace {

/// A saw that runs between stop markers. A master also moves every saw of its slave kind.
class RunningSaw : public Saw {
public:
    struct Constants {
        StopMarkerLaw start;
        // Null for a saw that runs alone.
        const Kind* slave = nullptr;
        int slave_sign = -1;  ///< -1 mirrors the master's motion, +1 copies it
    };

    // The law is copied out of the row, so saws of one kind share their constants but each keeps
    // its own speed and target.
    explicit RunningSaw(const Constants& row) : row_(row), law_(row.start) {}

    void step() override {
        // The law goes first, because both velocities set below are read from it.
        law_.step(room(), feelers());
        body().set_velocity(law_.velocity());
        if (!row_.slave) return;
        // Reaches all saws of the slave kind in the room, near or far. Two masters naming one kind
        // would both write here, and the later step would win.
        for (Instance* slave : room().all(*row_.slave)) {
            slave->body().set_velocity(law_.velocity() * row_.slave_sign);
        }
    }

private:
    /// Its box, lengthened for a fast saw. One that overshot a marker by more than its own length
    /// would meet the same marker again on the way back, and turn away from its track.
    Box feelers() const {
        const Box own = box();
        // At top speed 1 the overshoot is 1 * 0.975 / 0.05 = 19.5, so the lack is 19.5 + 1 - 31 =
        // -10.5 and the box stays as it is. At top speed 2 the overshoot is 79, the lack is 50,
        // and each end gains 25 units.
        const double lack = law_.overshoot() + law_.top_speed - (own.right - own.left);
        const Vec2 more = along(law_.axis, std::max(0.0, std::ceil(lack / 2)));
        return {own.left - more.x, own.top - more.y, own.right + more.x, own.bottom + more.y};
    }

    const Constants& row_;
    StopMarkerLaw law_;
};

constexpr KindDef blade{.parent = &kind::trap_spine,
                        .picture = &pic::spr_saw,
                        .box = Box{-16, -16, 15, 15},
                        .depth = 210,
                        .traits = trait::placeable,
                        .body = drifting_body};
// Its picture is not spr_saw, so Saw::draw gives it no hub.
constexpr KindDef star = blade.with(pic::spr_saw_star);

constexpr KindOf<Saw> trap_saw_stay{"trap_saw_stay", star};

// The slaves, which move only as their masters tell them.
constexpr KindOf<Saw> trap_saw_go_right{"trap_saw_go_right", blade};
constexpr KindOf<Saw> trap_saw_go_right2{"trap_saw_go_right2", blade};
constexpr KindOf<Saw> trap_saw_go_down_slave{"trap_saw_go_down_slave", blade};
constexpr KindOf<Saw> trap_saw_go_down_slave1{"trap_saw_go_down_slave1", blade};
constexpr KindOf<Saw> trap_saw_go_down_slave2{"trap_saw_go_down_slave2", blade};
constexpr KindOf<Saw> trap_saw_go_down_slave3{"trap_saw_go_down_slave3", blade};
constexpr KindOf<Saw> trap_saw_go_down1{"trap_saw_go_down1", star};
constexpr KindOf<Saw> trap_saw_go_down2{"trap_saw_go_down2", star};
constexpr KindOf<Saw> trap_saw_go_down3{"trap_saw_go_down3", star};
// Shares depth 100 with its master, trap_saw_go_left1.
constexpr KindOf<Saw> trap_saw_go_right1{"trap_saw_go_right1", star.at_depth(100)};
constexpr KindOf<Saw> trap_saw_go_right3{"trap_saw_go_right3", star};
constexpr KindOf<Saw> trap_saw_go_left_pair_slave{"trap_saw_go_left_pair_slave", blade};

// clang-format off
constexpr KindOf<RunningSaw> running_saws[] = {
    //                                               axis     first  top slave
    {"trap_saw_go_up",         blade,              {{Axis::y, -1,    1}}},
    {"trap_saw_go_down",       blade,              {{Axis::y, +1,    1}}},
    {"trap_saw_go_up_room6",   blade,              {{Axis::y, -2,    2}}},
    {"trap_saw_go_down_room_6", blade,             {{Axis::y, +1.25, 1.25}}},
    {"trap_saw_go_left",       blade,              {{Axis::x, -1,    1}, &trap_saw_go_right}},
    {"trap_saw_go_left2",      blade,              {{Axis::x, -1,    1}, &trap_saw_go_right2}},
    {"trap_saw_go_up_master",  blade,              {{Axis::y, -1,    1}, &trap_saw_go_down_slave}},
    {"trap_saw_go_up_master1", blade,              {{Axis::y, -1,    1}, &trap_saw_go_down_slave1}},
    {"trap_saw_go_up_master2", blade,              {{Axis::y, -1,    1}, &trap_saw_go_down_slave2}},
    {"trap_saw_go_up_master3", blade,              {{Axis::y, -1,    1}, &trap_saw_go_down_slave3}},
    {"trap_saw_go_up1",        star,               {{Axis::y, -1,    1}, &trap_saw_go_down1}},
    {"trap_saw_go_up2",        star,               {{Axis::y, -1,    1}, &trap_saw_go_down2}},
    {"trap_saw_go_up3",        star,               {{Axis::y, -1,    1}, &trap_saw_go_down3}},
    {"trap_saw_go_left1",      star.at_depth(100), {{Axis::x, -1,    1}, &trap_saw_go_right1}},
    {"trap_saw_go_left3",      star,               {{Axis::x, -1,    1}, &trap_saw_go_right3}},
    {"trap_saw_go_left_pair",  blade,              {{Axis::x, -1.2,  1}, &trap_saw_go_left_pair_slave, +1}},
};
// clang-format on

}  // namespace

void Saw::draw(Canvas& canvas) {
    draw_self(canvas);
    // Drawn after the blade so that it lies on top, and with a fixed frame 0 while the blade
    // animates.
    if (picture == &pic::spr_saw) canvas.picture(pic::sprite431, 0, position());
}

void add_saws(Catalog& catalog) {
    catalog.add(trap_saw_stay, running_saws);
    // A slave is registered only through the row that names it; one that no row names would be
    // left out of the catalog.
    for (const auto& saw : running_saws) {
        if (saw.constants.slave) catalog.add(*saw.constants.slave);
    }
}

}  // namespace driftpop
