#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/floor_button.hpp"
#include "traps/kinds.hpp"
#include "traps/switchable.hpp"

namespace driftpop {
namespace {

/// The unseen ground of a gate.
class GateBody : public Actor {
public:
    struct Constants {
        bool starts_closed;
    };

    explicit GateBody(const Constants& row) : closed_(row.starts_closed) {}

    void create() override { set_solid(*this, closed_); }
    /// The end of a pause wakes everything, open gates too.
    void begin_step() override { set_solid(*this, closed_); }

    void set_closed(bool closed) {
        closed_ = closed;
        set_solid(*this, closed_);
    }

private:
    bool closed_;
};

/// One cell of a gate's picture, which runs from open to closed.
class GatePicture : public Actor {
public:
    struct Constants {
        int first_frame;
        bool switches_ground;  ///< whatever ground lies under it follows the picture
    };

    explicit GatePicture(const Constants& row) : row_(row) {}

    void create() override { hold_frame(row_.first_frame); }

    void on_animation_end() override {
        Instance* ground = row_.switches_ground ? room().find(kind::block, box().middle()) : nullptr;
        if (ground) ground->body().set_on(image_speed > 0);
        hold_end_frame(*this);
    }

private:
    const Constants& row_;
};

struct Gate {
    KindOf<GatePicture> picture;
    KindOf<GateBody> body;

    void set_closed(Room& room, bool closed) const {
        for (GatePicture* member : room.all(picture)) member->image_speed = closed ? 1 : -1;
        room.wake(body);
        for (GateBody* member : room.all(body)) member->set_closed(closed);
    }
};

constexpr KindDef bars{.depth = 100, .traits = trait::placeable};
/// Never suspended while closed: the activation pass would switch it off and then take it for open.
constexpr KindDef gate_ground{.parent = &kind::block_knock,
                              .box = one_cell,
                              .traits = trait::placeable | trait::never_suspended,
                              .body = fixed_body};

constexpr Gate first_gate{{"trap_button_block_15", bars.with(pic::spr_gate_first), {0, false}},
                          {"trap_button_block_am_15", gate_ground, {false}}};
constexpr Gate second_gate{{"trap_button_block_151", bars.with(pic::spr_gate_second), {2, true}},
                           {"trap_button_block_am_151", gate_ground, {true}}};

/// Each time the hero steps on it, the two gates change places.
class GateButton : public FloorButton {
private:
    void on_press() override {
        const bool close_first = left_;
        first_gate.set_closed(room(), close_first);
        second_gate.set_closed(room(), !close_first);
        for (Instance* button : room().all(kind())) static_cast<GateButton*>(button)->left_ = !close_first;
    }

    bool left_ = true;  ///< the first gate is the open one; the same on every button
};

constexpr KindOf<GateButton> trap_button_15{
    "trap_button_15", {.picture = &pic::spr_floor_button, .depth = 210, .traits = trait::placeable}};

}  // namespace

void add_gates(Catalog& catalog) {
    catalog.add(trap_button_15, first_gate.picture, first_gate.body, second_gate.picture, second_gate.body);
}

}  // namespace driftpop
