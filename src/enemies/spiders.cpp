#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"

namespace driftpop {
namespace {

/// What a spider is like in all its forms. Its position is the top left corner of its web's cell.
class Spider : public Creature {
public:
    /// A bouble shows a spider round its body, which hangs below its position.
    static constexpr Vec2 body_capture{9, 12};

    explicit Spider(Vec2 capture_offset = body_capture)
        : Creature({&pic::spr_spider_caught, Flash::faces_right, {8, 12}, capture_offset}) {}

    void create() override {
        y_set = y;
        animation_count.rest(*this, 10);
    }

    void on_timer(int id) override {
        if (id == fidget) image_speed = 1;
        if (id == next_move) move_on();
    }

    void step() override { burst_if_defeated(); }
    void on_animation_end() override { animation_count.count_loop(*this); }

    void draw(Canvas& canvas) override {
        const Vec2 anchor{x, y_set};
        if (greater(y, y_set)) canvas.picture(pic::sprite11911, 0, anchor, {.scale = {1, y - y_set + 5}});
        canvas.picture(pic::sprite1191, 0, anchor);
        draw_self(canvas);
    }

protected:
    enum Timer { fidget, next_move };

    /// What it does when `next_move` rings.
    virtual void move_on() = 0;

    double y_set = 0;  ///< the height of its web

private:
    Fidget animation_count{fidget, 60};
};

/// Waits in its web.
class LurkingSpider : public Spider {
public:
    void create() override {
        Spider::create();
        set_timer(next_move, random().whole(50, 100));
    }

private:
    void move_on() override;
};

/// Drops to the floor or the end of its thread, hangs there a while and climbs back.
class HangingSpider : public Spider {
public:
    void create() override {
        Spider::create();
        set_timer(next_move, hanging_frames);
    }

    void step() override;

private:
    static constexpr int hanging_frames = 150;
    static constexpr double thread_length = 96;   // units
    static constexpr double climbing_speed = -1;  // units a frame

    void move_on() override {
        up = true;
        body().set_gravity(0);
    }

    bool up = false;  ///< climbing
};

/// Sleeps until its zone comes into view, so that a spider's rhythm starts when the hero is near.
class SleepingSpider : public Spider {
public:
    /// Caught before it has woken, it is shown above its position as any other enemy.
    SleepingSpider() : Spider({0, -8}) {}

    void create() override {
        Spider::create();
        set_timer(next_move, random().whole(10, 100));
        suspend();
    }

private:
    void move_on() override;
};

constexpr KindDef spider = enemy_def.with(pic::spr_spider).at_depth(1);
constexpr KindOf<LurkingSpider> obj_spider{"obj_spider", spider};
constexpr KindOf<HangingSpider> obj_spider_drop{
    "obj_spider_drop", spider.with(BodyDef{.motion = Motion::falling, .friction = 0})};
constexpr KindOf<SleepingSpider> obj_spider_make{"obj_spider_make", spider.with(trait::placeable)};

void LurkingSpider::move_on() {
    room().spawn(obj_spider_drop, position());
    play_at(position(), snd::s_spider, voice_priority);
    remove();
}

void HangingSpider::step() {
    const double slack = y_set + thread_length - y;
    if (up) {
        body().set_velocity_y(climbing_speed);
        if (at_most(y, y_set)) {
            room().spawn(obj_spider, {x, y_set});
            remove();
        }
    } else if (body().velocity().y > slack) {
        body().set_gravity(0);
        body().set_velocity_y(slack);
    }
    burst_if_defeated();
}

void SleepingSpider::move_on() {
    room().spawn(obj_spider, position(), depth);
    remove();
}

}  // namespace

void add_spiders(Catalog& catalog) {
    catalog.add(obj_spider, obj_spider_drop, obj_spider_make);
}

}  // namespace driftpop
