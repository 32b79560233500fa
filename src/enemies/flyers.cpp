#include <algorithm>

#include "baked/enemies.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/patrol.hpp"
#include "hero/hero.hpp"

namespace driftpop {
namespace {

constexpr Vec2 flyer_burst_offset{0, -3};

/// A bat that patrols between markers until the hero passes under it, and then hunts him for good.
class ChasingFlyer : public Creature {
public:
    struct Constants {
        Box trigger;  ///< relative to its position
    };

    explicit ChasingFlyer(const Constants& row)
        : Creature({&pic::spr_fly_caught, Flash::faces_right, flyer_burst_offset}), row_(row) {}

    void step() override {
        burst_if_defeated();
        if (!active) {
            active = room().meets(kind::char_, row_.trigger.moved(position()));
            patrol_.turn_at_markers(*this);
            x += patrol_.speed;
        } else if (const Instance* hero = room().first(kind::char_)) {
            steer_toward(hero->position() + aim_offset);
        }
    }

private:
    static constexpr double chase_speed = 0.8;  // units a frame
    static constexpr Vec2 aim_offset{0, -2};
    static constexpr double sharpest_turn = 30;  // degrees a frame
    static constexpr double clearance = 5;       // units kept from ground

    bool is_clear(Vec2 point) const { return !room().meets(kind::block, Circle{point, clearance}); }

    /// Takes the free step that ends nearest the goal. It can turn only so far in a frame, so it
    /// keeps going along a wall until it is round it instead of dithering in front of it.
    void steer_toward(Vec2 goal) {
        const bool buried = !is_clear(position());  // a patrol takes no notice of ground
        std::optional<double> best;
        const auto end_of = [&](double heading) { return position() + polar(heading, chase_speed); };
        for (const double share : {0.0, -0.25, 0.25, -1.0, 1.0}) {
            const double heading = heading_ + share * sharpest_turn;
            if (!buried && !is_clear(end_of(heading))) continue;
            if (!best || distance(end_of(heading), goal) < distance(end_of(*best), goal)) best = heading;
        }
        if (best) move_to(end_of(*best));
        heading_ = std::fmod(best.value_or(heading_ - sharpest_turn), 360);
    }

    const Constants& row_;
    Patrol patrol_{0.5};
    bool active = false;   ///< it has seen the hero
    double heading_ = 90;  ///< degrees; the hunt begins with a dive
};

/// A bat that swings between two markers, braking and starting smoothly.
class ShuttleFlyer : public Creature {
public:
    enum class Axis { horizontal, vertical };
    struct Constants {
        Axis axis;
        double speedmax;  ///< units a frame; its sign is the first direction
        int brake_frames;
    };

    explicit ShuttleFlyer(const Constants& row)
        : Creature({&pic::spr_fly_caught, Flash::faces_right, flyer_burst_offset, {0, 0}}),
          row_(row),
          speedmax(row.speedmax) {}

    void step() override {
        burst_if_defeated();
        if (!stop && room().meets(kind::block_stop_obj, feeler(sign(speedmax)))) {
            speedmax = -speedmax;
            stop = true;
            set_timer(0, row_.brake_frames);
        }
        if (!stop) {
            ease_toward(speedmax);
        } else if (sign(speed_) != sign(speedmax)) {
            ease_toward(0);
        }
        body().set_velocity(row_.axis == Axis::horizontal ? Vec2{speed_, 0} : Vec2{0, speed_});
    }

    void on_timer(int /*id*/) override { stop = false; }

private:
    static constexpr double acceleration = 0.025;  // units a frame, each frame

    void ease_toward(double target) { speed_ += std::clamp(target - speed_, -acceleration, acceleration); }

    Probe feeler(int way) const {
        if (row_.axis == Axis::horizontal) return upright(x + 16 * way, y - 5, y + 5);
        return across(box().left, box().right, y + 8 * way);
    }

    const Constants& row_;
    double speedmax;
    double speed_ = 0;
    bool stop = false;  ///< braking after a turn
};

using enum ShuttleFlyer::Axis;
constexpr KindDef hunter = placed_enemy.with(pic::spr_fly_hunter);
constexpr KindDef shuttle = placed_enemy.with(pic::spr_fly).with(drifting_body);

// clang-format off
constexpr KindOf<ChasingFlyer> chasing_flyers[] = {
    {"obj_fly",        hunter, {{-64, 0, 64, 112}}},
    {"obj_fly_behide", hunter, {{ 48, 0, 80, 112}}},
};

constexpr KindOf<ShuttleFlyer> shuttle_flyers[] = {
    //                              axis        speed  brake
    {"obj_fly_go_left",   shuttle, {horizontal, -0.75, 30}},
    {"obj_fly_go_right",  shuttle, {horizontal, +0.75, 30}},
    {"obj_fly_go_top",    shuttle, {vertical,   -0.75, 20}},
    {"obj_fly_go_botton", shuttle, {vertical,   +0.75, 20}},
};
// clang-format on

}  // namespace

void add_flyers(Catalog& catalog) {
    catalog.add(chasing_flyers, shuttle_flyers);
}

}  // namespace driftpop
