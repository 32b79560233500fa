#include "baked/enemies.hpp"
#include "enemies/bullets.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/patrol.hpp"
#include "enemies/senses.hpp"

namespace driftpop {
namespace {

/// A walker that stops and fires along the ground when it sees the hero ahead.
class Shooter : public Creature {
public:
    struct Build {
        double speed;      ///< units a frame
        double wall_lean;  ///< see `Patrol::turn_at_walls`
        Vec2 sight;        ///< the far end of its sight line when it faces right
        const Picture* shooting;
        const Picture* caught;
    };
    struct Gun {
        const KindOf<EnemyBullet>* bullet;
        Vec2 muzzle;   ///< when it faces right
        int in_front;  ///< depths between it and its bullet
    };

    Shooter(const Build& build, const Gun& gun)
        : Creature({build.caught}), build_(build), gun_(gun), patrol_{build.speed} {}

    void create() override { face(sign(patrol_.speed)); }

protected:
    bool is_shooting() const { return picture == build_.shooting; }
    void start_shooting() { animate(*build_.shooting); }
    void stop_shooting() { animate(*kind().def().picture); }

    void walk() { patrol_.walk(*this, ledge_reach, build_.wall_lean); }
    void stand() { body().set_velocity_x(0); }

    bool sees_hero() const {
        return spot_hero(*this, across(x, x + build_.sight.x * facing(), y + build_.sight.y)) != nullptr;
    }

    void fire() {
        const Vec2 muzzle{x + gun_.muzzle.x * facing(), y + gun_.muzzle.y};
        EnemyBullet& shot = room().spawn(*gun_.bullet, muzzle, depth - gun_.in_front);
        shot.speed = bullet_speed * facing();
        shot.face(facing());
    }

private:
    static constexpr Vec2 ledge_reach{1, 2};
    static constexpr double bullet_speed = 2;  // units a frame

    const Build& build_;
    const Gun& gun_;
    Patrol patrol_;
};

/// Fires by the clock, and rests from the end of its shot animation.
class Tree : public Shooter {
public:
    struct Constants {
        Build build;
        Gun gun;
    };

    explicit Tree(const Constants& row) : Shooter(row.build, row.gun) {}

    void step() override {
        if (is_shooting()) {
            stand();
        } else {
            walk();
            if (!attack && sees_hero()) {
                attack = true;
                start_shooting();
                set_timer(shot, aim_frames);
            }
        }
        burst_if_defeated();
    }

    void on_timer(int id) override {
        if (id == shot) fire();
        if (id == cooldown) attack = false;
    }

    void on_animation_end() override {
        if (!is_shooting()) return;
        stop_shooting();
        set_timer(cooldown, cooldown_frames);
    }

private:
    enum Timer { shot, cooldown };
    static constexpr int aim_frames = 35;
    static constexpr int cooldown_frames = 100;

    bool attack = false;  ///< from a sighting to the end of the cooldown
};

/// Fires at a frame of its shot animation, and rests from the sighting.
class Spitter : public Shooter {
public:
    struct Constants {
        Build build;
        Gun gun;
        int firing_frame;
    };

    explicit Spitter(const Constants& row) : Shooter(row.build, row.gun), row_(row) {}

    void step() override {
        if (attack) {
            stand();
        } else {
            walk();
        }
        burst_if_defeated();
        if (!attack2 && sees_hero()) {
            attack = attack2 = true;
            start_shooting();
            set_timer(0, cooldown_frames);
        }
        if (attack && !bullet && greater(image_index, row_.firing_frame)) {
            bullet = true;
            fire();
        }
    }

    void on_timer(int /*id*/) override { attack2 = false; }

    void on_animation_end() override {
        if (!is_shooting()) return;
        stop_shooting();
        attack = bullet = false;
    }

private:
    static constexpr int cooldown_frames = 210;  // longer than any shot animation

    const Constants& row_;
    bool attack = false;   ///< the shot animation is playing
    bool attack2 = false;  ///< from a sighting to the end of the cooldown
    bool bullet = false;   ///< this attack's bullet has left
};

constexpr KindDef shooter = placed_enemy.with(walker_body);

// clang-format off
constexpr KindOf<Tree> obj_tree{
    "obj_tree", shooter.with(pic::sprite33),
    {.build = {-0.3, 0, {112, -5}, &pic::sprite331_shot, &pic::spr_tree_caught},
     .gun = {&kind::obj_tre_bullet, {8, -12}, 10}}};

constexpr KindOf<Spitter> spitters[] = {
    {"obj_elephent", shooter.with(pic::sprite75),
     {.build = {-0.25, 5, {128, -8}, &pic::sprite752, &pic::spr_elephant_caught},
      .gun = {&kind::obj_tre_bullet1, {17, -7}, 1},
      .firing_frame = 2}},
    {"obj_duck", shooter.with(pic::sprite156),
     {.build = {-0.25, 5, {128, -5}, &pic::sprite1561, &pic::spr_duck_caught},
      .gun = {&kind::obj_tre_bullet11, {12, -8}, 1},
      .firing_frame = 3}},
};
// clang-format on

}  // namespace

void add_shooters(Catalog& catalog) {
    catalog.add(obj_tree, spitters);
}

}  // namespace driftpop
