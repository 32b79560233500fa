#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"
#include "traps/orbit.hpp"

namespace driftpop {
namespace {

/// A ball on a chain that circles the point where it is placed.
class Mace : public Hazard {
public:
    using Constants = Orbit;

    explicit Mace(const Orbit& start) : orbit_(start) {}

    void create() override { orbit_ = orbit_.about(position()); }
    void step() override { move_to(orbit_.advance()); }

    void draw(Canvas& canvas) override {
        const Vec2 anchor = orbit_.anchor();
        canvas.picture(pic::sprite901, 0, anchor);
        for (int link = 1; link < chain_max; ++link) {
            canvas.picture(pic::sprite9011, 0, anchor + (position() - anchor) * link / chain_max);
        }
        draw_self(canvas);
    }

protected:
    Orbit orbit_;

private:
    static constexpr int chain_max = 4;  ///< segments between the anchor and the ball
};

/// A mace that swings to and fro below its anchor. Past either bound it eases into the opposite speed.
class Pendulum : public Mace {
public:
    struct Constants {
        double angle_speed;
        double radiang;
        double upper_bound;  ///< degrees
        double lower_bound;
    };

    explicit Pendulum(const Constants& row)
        : Mace({straight_down, row.angle_speed, row.radiang}), row_(row) {}

    void step() override {
        Mace::step();
        double& speed = orbit_.angle_speed;
        if (!slow_down && (greater(orbit_.angle, row_.upper_bound) || less(orbit_.angle, row_.lower_bound))) {
            slow_down = true;
            angle_speed_save = -speed;
        }
        if (slow_down) {
            speed += easing * sign(angle_speed_save - speed);
            slow_down = !same(speed, angle_speed_save);
        }
    }

private:
    static constexpr double straight_down = 90;
    static constexpr double easing = 0.05;  // degrees a frame, each frame

    const Constants& row_;
    bool slow_down = false;       ///< a reversal is under way
    double angle_speed_save = 0;  ///< the speed at which it ends
};

constexpr KindDef mace{
    .parent = &kind::trap_spine, .picture = &pic::spr_mace, .depth = 251, .traits = trait::placeable};

// clang-format off
constexpr KindOf<Mace> maces[] = {
    //                        angle speed radius
    {"trap_swing15",    mace, {90,  1.5,  40}},
    {"trap_swing152",   mace, {90,  -1.5, 40}},
    {"trap_swing151",   mace, {90,  -1,   48}},
    {"trap_swing16",    mace, {90,  1.5,  32}},
    {"trap_swing17",    mace, {90,  1.5,  48}},
    {"trap_swing182",   mace, {90,  -1,   40}},
    {"trap_swing1811",  mace, {270, -1,   40}},
    {"trap_swing22",    mace, {90,  -1,   56}},
    {"trap_swing221",   mace, {180, -1,   56}},
    {"trap_swing2211",  mace, {270, -1,   56}},
    {"trap_swing22111", mace, {360, -1,   56}},
    {"trap_swing23",    mace, {90,  1,    40}},
    {"trap_swing231",   mace, {270, 1,    40}},
};

constexpr KindOf<Pendulum> pendulums[] = {
    //                                 speed radius upper lower
    {"trap_swing_half17",        mace, {1,   48,    135,  45}},
    {"trap_swing_half171",       mace, {-1,  48,    135,  45}},
    {"trap_swing_half172",       mace, {1,   56,    135,  45}},
    {"trap_swing_half1731",      mace, {-1,  56,    135,  45}},
    {"trap_swing_half20",        mace, {1,   56,    120,  60}},
    {"trap_swing_half2011",      mace, {-1,  56,    120,  60}},
    {"trap_swing_half22_xx1",    mace, {-1,  48,    120,  60}},
    {"trap_swing_half_pp_316_r", mace, {1,   48,    120,  60}},
    {"trap_swing_half16",        mace, {1,   56,    140,  40}},
    {"trap_swing_half161",       mace, {-1,  56,    140,  40}},
};
// clang-format on

}  // namespace

void add_maces(Catalog& catalog) {
    catalog.add(maces, pendulums);
}

}  // namespace driftpop
