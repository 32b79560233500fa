#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "enemies/bullets.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/senses.hpp"

namespace driftpop {
namespace {

/// A spark that cools to smoke and fades.
class Puff : public Actor {
public:
    void step() override {
        alpha -= fading;
        if (less(alpha, 0)) remove();
    }
    void on_animation_end() override { hold_frame(picture->frames - 1); }

private:
    static constexpr double fading = 0.06;  // opacity a frame
};

constexpr KindOf<Puff> object809_effect{"object809_effect", {.picture = &pic::spr_vol_puff}};

void leave_puff(const Instance& source) {
    source.room().spawn(object809_effect, source.position(), source.depth + 1);
}

/// A glowing rock, thrown once and then left to gravity.
class LavaRock : public Hazard {
public:
    struct Constants {
        Vec2 throw_force;
    };

    explicit LavaRock(const Constants& row) : row_(row) {}

    void create() override {
        y_set = y;
        body().apply_force(row_.throw_force);
        play_at(position(), snd::s_obj_shoot_2, shot_priority);
    }

    void step() override {
        if (room().meets(kind::block, box())) burst();
        if (delete_) burst();
        if (greater(std::abs(y - y_set), puff_spacing)) {
            leave_puff(*this);
            y_set = y;
        }
        if (splash_if_wet(*this, box())) remove();
    }

private:
    static constexpr double puff_spacing = 5;  // units of height
    static constexpr int burst_depth = -5;

    void burst() {
        room().spawn(kind::object29, position(), burst_depth);
        remove();
    }

    const Constants& row_;
    double y_set = 0;  ///< the height of the last puff
};

constexpr KindDef rock{.parent = &kind::trap_spine,
                       .picture = &pic::spr_vol_rock,
                       .body = {.motion = Motion::falling, .solidity = Solidity::ghost, .mass = 1.86}};
constexpr KindOf<LavaRock> rocks[] = {
    {"object535", rock, {{-500, -3100}}},
    {"object5352", rock, {{+500, -3100}}},
};

/// Swells at intervals and throws a rock to each side.
class Volcano : public Creature {
public:
    Volcano() : Creature({&pic::spr_vol_caught}) {}

    void create() override {
        hold_frame(0);
        set_timer(0, random().whole(100, 200));
    }

    void on_timer(int /*id*/) override {
        image_speed = 1;
        set_timer(0, period);
    }

    void step() override { burst_if_defeated(); }

    void on_animation_end() override {
        hold_frame(0);
        for (const Kind& thrown : rocks) room().spawn(thrown, position() + crater, depth);
    }

private:
    static constexpr int period = 150;  // frames
    static constexpr Vec2 crater{0, -20};
};

/// A harmless ember that drifts to the left and trails puffs.
class Ember : public Actor {
public:
    void create() override { set_timer(0, 1); }
    void step() override { body().set_velocity_x(drift); }

    void on_timer(int /*id*/) override {
        leave_puff(*this);
        set_timer(0, puff_period);
    }

private:
    static constexpr double drift = -0.5;  // units a frame
    static constexpr int puff_period = 7;  // frames
};

/// The look of a lava slab that flashes up and is soon gone. With no ground to its right it is rounded off.
class LavaSlab : public Actor {
public:
    void create() override {
        if (!room().meets(kind::block, position() + next_cell)) picture = &pic::sprite180111;
        set_timer(0, life_frames);
    }
    void on_timer(int /*id*/) override { remove(); }
    void draw(Canvas& canvas) override { flash.draw(canvas, *this); }

private:
    static constexpr Vec2 next_cell{24, 8};
    static constexpr int life_frames = 100;

    WhiteFlash flash{10};
};

constexpr KindOf<Volcano> obj_vol{"obj_vol", placed_enemy.with(pic::spr_vol).with(jumper_body).at_depth(10)};
constexpr KindOf<Ember> object809{"object809", {.picture = &pic::spr_ember, .body = drifting_body}};
constexpr KindOf<LavaSlab> object5351{"object5351", {.picture = &pic::spr_lava_slab}};

}  // namespace

void add_volcano(Catalog& catalog) {
    catalog.add(obj_vol, rocks, object809_effect, object809, object5351);
}

}  // namespace driftpop
