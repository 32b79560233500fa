#include "baked/enemies.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/senses.hpp"
#include "hero/water.hpp"

namespace driftpop {
namespace {

constexpr int fish_depth = 10;
constexpr int fish_splash_depth = fish_depth - 1;

/// Flies one arc, from splash to splash.
class LeapingFish : public Creature {
public:
    LeapingFish() : Creature({&pic::spr_fish_caught}) {}

    void create() override {
        if (random().whole(0, 1) == 1) {
            picture = &pic::sprite1851;
            enemies_death_spr = &pic::spr_fish_teal_caught;
        }
        room().spawn(kind::watter_blast, position() + middle, fish_splash_depth);
    }

    void step() override {
        speed_y -= gra;
        move_to(position() + Vec2{speed_x * facing(), speed_y});
        burst_if_defeated();
        if (greater(speed_y, 0) && splash_if_wet(*this, position(), fish_splash_depth)) remove();
    }

    /// Only the picture noses up and down; the box stays level.
    void draw(Canvas& canvas) override {
        const double pitch = std::atan2(speed_y, 2 * speed_x) / radians(1) * facing();
        canvas.picture(*picture, frame(), position() + middle - turned(middle, pitch),
                       {.scale = scale, .angle = pitch});
    }

private:
    static constexpr Vec2 middle{0, -8};
    static constexpr double speed_x = 1.4;  // units a frame
    static constexpr double gra = -0.1;     ///< gravity, counted upward

    double speed_y = -3.4;
};

constexpr KindOf<LeapingFish> obj_fish{"obj_fish", enemy_def.with(pic::spr_fish).at_depth(fish_depth)};

/// A spot under water from which fish leap the way it faces.
class FishSpawner : public Actor {
public:
    void create() override { set_timer(0, random().whole(10, 100)); }

    void on_timer(int /*id*/) override {
        room().spawn(obj_fish, position()).face(facing());
        set_timer(0, period);
    }

private:
    static constexpr int period = 200;  // frames
};

constexpr KindOf<FishSpawner> obj_fish_make{"obj_fish_make",
                                            {.box = Box{-8, -8, 7, 7}, .traits = trait::placeable}};

}  // namespace

void add_leaping_fish(Catalog& catalog) {
    catalog.add(obj_fish, obj_fish_make);
}

}  // namespace driftpop
