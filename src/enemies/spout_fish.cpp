#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"

namespace driftpop {
namespace {

/// What the fish is like both on its spout and falling off it.
class FidgetingFish : public Creature {
public:
    FidgetingFish() : Creature({&pic::spr_super_fish_caught}) {}

    void create() override {
        y_set = y;
        image_count.rest(*this, random().whole(5, 20));
    }
    void on_timer(int id) override {
        if (id == fidget) image_speed = 1;
    }
    void on_animation_end() override { image_count.count_loop(*this); }

    double y_set = 0;  ///< the height at which it waits in the water

protected:
    enum Timer { fidget, turn };

private:
    Fidget image_count{fidget, 20};
};

/// One of a pair that take turns to rise on a spout of water and hover there.
class SpoutFish : public FidgetingFish {
public:
    struct Constants {
        const KindOf<SpoutFish>* partner;
        int first_wait;  ///< frames; 0 waits for the partner
    };

    explicit SpoutFish(const Constants& row) : row_(row) {}

    void create() override {
        FidgetingFish::create();
        leap_after(row_.first_wait);
    }

    void on_timer(int id) override {
        FidgetingFish::on_timer(id);
        if (id == turn) leap();
    }

    void step() override {
        if (up) ride();
        burst_if_defeated();
    }

    void draw(Canvas& canvas) override {
        canvas.picture(pic::sprite1891, 0, position());
        if (less(y, y_set)) {
            canvas.picture(pic::sprite18911, 0, position(), {.scale = {1, y_set - y + spout_root}});
        }
        draw_self(canvas);
    }

    /// 0 leaves it waiting.
    void leap_after(int frames) { set_timer(turn, frames); }

private:
    static constexpr double leap_speed = -5.5;  // units a frame
    static constexpr double gravity = 0.2;
    static constexpr double hover_height = 64;  // units
    static constexpr double spout_root = 32;    // units of spout below the waiting height
    static constexpr int hover_frames = 100;

    void leap() {
        speed_y_ = leap_speed;
        up = true;
        play_at(position(), snd::s_optipus, voice_priority);
    }

    void ride() {
        if (at_least(y, y_set - hover_height) && greater(speed_y_, 0)) {
            y = y_set - hover_height;
            if (++up_count == hover_frames) hand_over();
        } else {
            y += speed_y_;
            speed_y_ += gravity;
        }
    }

    void hand_over();

    const Constants& row_;
    double speed_y_ = 0;
    bool up = false;   ///< it has leapt
    int up_count = 0;  ///< frames hovered
};

/// The same fish on its way back into the water.
class FallingFish : public FidgetingFish {
public:
    void step() override {
        if (am && greater(y, y_set)) {
            SpoutFish& fish = room().spawn(*am, {x, y_set}, depth);
            fish.leap_after(0);
            fish.face(facing());
            remove();
        }
        burst_if_defeated();
    }

    const KindOf<SpoutFish>* am = nullptr;  ///< what it becomes again
};

constexpr KindDef pond_fish = enemy_def.with(trait::never_suspended).at_depth(10);
constexpr KindDef spout_fish = pond_fish.with(pic::spr_super_fish).with(trait::placeable);

constexpr KindOf<SpoutFish> pair[2] = {
    {"obj_super_fish_a", spout_fish, {.partner = &pair[1], .first_wait = 100}},
    {"obj_super_fish_b", spout_fish, {.partner = &pair[0], .first_wait = 0}},
};
constexpr KindOf<FallingFish> obj_super_fish_drop{
    "obj_super_fish_drop", pond_fish.with(pic::spr_super_fish_drop)
                               .with(BodyDef{.motion = Motion::falling, .solidity = Solidity::ghost})};

void SpoutFish::hand_over() {
    for (SpoutFish* partner : room().all(*row_.partner)) partner->leap_after(1);
    FallingFish& drop = room().spawn(obj_super_fish_drop, position());
    drop.y_set = y_set;
    drop.am = &static_cast<const KindOf<SpoutFish>&>(kind());
    drop.face(facing());
    remove();
}

}  // namespace

void add_spout_fish(Catalog& catalog) {
    catalog.add(pair, obj_super_fish_drop);
}

}  // namespace driftpop
