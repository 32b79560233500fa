#include <span>

#include "baked/traps.hpp"
#include "core/effects.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"
#include "traps/orbit.hpp"

namespace driftpop {
namespace {

constexpr int bar_depth = -5;

constexpr KindOf<OneShot> object499{"object499", {.picture = &pic::spr_fire_burst}};

/// One ball of a fire bar. It is used up by hurting the hero.
class FireBarBall : public Hazard {
public:
    void step() override {
        move_to(orbit.advance());
        if (!delete_) return;
        room().spawn(object499, position(), depth);
        remove();
    }

    Orbit orbit;  ///< given by its bar
};

constexpr KindOf<FireBarBall> trap_fired_swing{
    "trap_fired_swing", {.parent = &kind::trap_spine, .picture = &pic::spr_fire_ball, .depth = bar_depth}};

/// The harmless hub, which makes two opposite arms of balls and then only stands there.
class FireBar : public Actor {
public:
    struct Constants {
        std::span<const double> radii;  ///< of one arm's balls
        double angle_speed;
    };

    explicit FireBar(const Constants& row) : row_(row) {}

    void create() override {
        for (const double arm : {90, 270}) {
            for (const double radius : row_.radii) {
                room().spawn(trap_fired_swing, position()).orbit = {arm, row_.angle_speed, radius, x, y};
            }
        }
    }

private:
    const Constants& row_;
};

constexpr KindDef base{.picture = &pic::spr_fire_bar_base, .depth = bar_depth, .traits = trait::placeable};
constexpr double short_arm[] = {32, 16};
constexpr double long_arm[] = {32, 16, 48};

// clang-format off
constexpr KindOf<FireBar> fire_bars[] = {
    {"trap_fired_base",      base, {short_arm, 1.5}},
    {"trap_fired_base_r",    base, {short_arm, -1.5}},
    {"trap_fired_base_x3",   base, {long_arm,  1.5}},
    {"trap_fired_base_r_x3", base, {long_arm,  -1.5}},
};
// clang-format on

}  // namespace

void add_fire_bars(Catalog& catalog) {
    catalog.add(fire_bars, trap_fired_swing, object499);
}

}  // namespace driftpop
