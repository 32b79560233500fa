#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"
#include "traps/row_neighbour.hpp"

namespace driftpop {
namespace {

/// A blade that thrusts out of its sheath and sinks back. It is placed raised.
class Sword : public Hazard {
public:
    void create() override { y_set = y + cell; }

    void on_timer(int id) override {
        if (id == sink) {
            x_deta = stroke;
            on_sink();
        } else {
            x_deta = -stroke;
            on_rise();
        }
    }

    void step() override {
        const int move = speed * sign(x_deta);
        y += move;
        x_deta -= move;
    }

    void draw(Canvas& canvas) override {
        // The blade is longer than its sheath, and would show under a thin floor.
        draw_self(canvas, {.shader_postion = y_set});
        canvas.picture(pic::sprite103, 0, {x, y_set});
    }

protected:
    enum Timer { sink, rise };
    static constexpr int stroke = 20;  // units
    static constexpr int time = 60;    // frames

    virtual void on_sink() = 0;
    virtual void on_rise() = 0;

private:
    static constexpr int speed = 2;  // units a frame

    double y_set = 0;  ///< of the sheath
    int x_deta = 0;    ///< units still to go, downward
};

/// Stands for a while, and in sinking calls up every sword of the other kind.
class PairedSword : public Sword {
public:
    struct Constants {
        bool starts_raised;
        const Kind* other;
    };

    explicit PairedSword(const Constants& row) : row_(row) {}

    void create() override {
        Sword::create();
        if (row_.starts_raised) {
            set_timer(sink, time);
        } else {
            y += stroke;
        }
    }

private:
    static constexpr int handover_frames = 40;

    void on_rise() override { set_timer(sink, time); }
    void on_sink() override {
        for (Instance* other : room().all(*row_.other)) other->set_timer(rise, handover_frames);
    }

    const Constants& row_;
};

/// Stabs briefly and calls up the sword to its right. The leftmost of a row starts each wave.
class RowSword : public Sword {
public:
    void create() override {
        Sword::create();
        master = !row_neighbour(*this, -1);
        if (master) set_timer(rise, time);
        y += stroke;
    }

private:
    static constexpr int stab_frames = 20;
    static constexpr int handover_frames = 15;

    void on_rise() override {
        set_timer(sink, stab_frames);
        if (RowSword* next = row_neighbour(*this, +1)) next->set_timer(rise, handover_frames);
    }
    void on_sink() override {
        if (master) set_timer(rise, time);
    }

    bool master = false;  ///< it leads its row
};

constexpr KindDef sword{
    .parent = &kind::trap_spine, .picture = &pic::spr_sword, .depth = 201, .traits = trait::placeable};

extern const KindOf<PairedSword> trap_sword_pair;
constinit const KindOf<PairedSword> trap_sword{"trap_sword", sword, {true, &trap_sword_pair}};
constinit const KindOf<PairedSword> trap_sword_pair{"trap_sword_pair", sword, {false, &trap_sword}};
constexpr KindOf<RowSword> row_sword{"trap_sword_line_right_to_left", sword};

}  // namespace

void add_swords(Catalog& catalog) {
    catalog.add(trap_sword, trap_sword_pair, row_sword);
}

}  // namespace driftpop
