// A chained ball is two kinds by turns: a resting one under its anchor, and a dropped one with a body.

#include <algorithm>

#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

constexpr double rest_length = 20;  // units of chain above a resting ball

class ChainedBall : public Hazard {
public:
    void draw(Canvas& canvas) override {
        const int count = std::max(1, static_cast<int>((y - yset) / cell));
        for (int link = 1; link <= count + 1; ++link) {
            canvas.picture(pic::sprite1091, 0, {x, y - cell * link + 2}, {.shader_postion_down = yset});
        }
        canvas.picture(pic::sprite109, 0, {x, yset});
        draw_self(canvas);
    }

    double yset = 0;  ///< of the anchor
};

/// Hangs until its timer rings.
class RestingBall : public ChainedBall {
public:
    struct Constants {
        int time;  ///< frames before the first drop; 0 waits for a neighbour
    };

    explicit RestingBall(const Constants& row) : row_(row) {}
    void create() override;
    void on_timer(int id) override;

private:
    const Constants& row_;
};

/// Falls, lies on the ground and is wound up again.
class DroppedBall : public ChainedBall {
public:
    void create() override { set_timer(0, frames_to_climb); }
    void on_timer(int id) override;
    void step() override;

    const KindOf<RestingBall>* trap_ball_index = nullptr;  ///< what it was, and will be again

private:
    static constexpr int frames_to_climb = 100;  // from the drop
    static constexpr double climb_speed = 1;     // units a frame

    void come_to_rest();
    /// Whether there were any.
    bool wake_neighbours();

    bool up = false;
    bool sound = false;  ///< its landing has been heard
};

constexpr double ball_height = 18;
constexpr KindDef ball{.parent = &kind::trap_spine, .picture = &pic::spr_chained_ball, .depth = 20};
constexpr BodyDef iron{.motion = Motion::falling, .shape = Rect{-7, 0, 14, ball_height}, .restitution = 0.15};

constexpr KindOf<RestingBall> resting_balls[] = {
    {"trap_ball_up", ball.with(trait::placeable), {100}},
    {"trap_ball_up1", ball.with(trait::placeable), {0}},
};
constexpr KindOf<DroppedBall> trap_ball_drop{"trap_ball_drop", ball.with(iron)};
/// Marks the anchor of the ball below it.
constexpr KindOf<Instance> trap_ball_delete{"trap_ball_delete",
                                            {.box = Box{-8, 0, 7, 15}, .traits = trait::placeable}};

void RestingBall::create() {
    constexpr double farthest_anchor = 128;
    yset = y - rest_length;
    if (Instance* marker = room().find(trap_ball_delete, upright(x, y - farthest_anchor, y))) {
        yset = marker->y;
        marker->remove();
    }
    set_timer(0, row_.time);
}

void RestingBall::on_timer(int /*id*/) {
    DroppedBall& dropped = room().spawn(trap_ball_drop, position(), depth);
    dropped.yset = yset;
    dropped.trap_ball_index = &static_cast<const KindOf<RestingBall>&>(kind());
    remove();
}

void DroppedBall::on_timer(int /*id*/) {
    up = true;
    body().set_gravity(0);  // the chain bears it now
}

void DroppedBall::step() {
    if (up) {
        body().set_velocity_y(-climb_speed);
        if (less(y, yset + rest_length + climb_speed)) come_to_rest();
    }
    if (!sound && room().meets(kind::block, Vec2{x, y + ball_height + 1})) {
        sound = true;
        play_alone_at(position(), snd::s_trap_drop, 10);
    }
}

void DroppedBall::come_to_rest() {
    constexpr int lone_wait = 50;  // frames
    RestingBall& resting = room().spawn(*trap_ball_index, {x, yset + rest_length}, depth);
    resting.yset = yset;
    resting.set_timer(0, wake_neighbours() ? 0 : lone_wait);
    remove();
}

bool DroppedBall::wake_neighbours() {
    constexpr double spacing = 32;
    bool found = false;
    for (const double side : {spacing, -spacing}) {
        for (const Kind& resting : resting_balls) {
            if (Instance* neighbour = room().find(resting, Vec2{x + side, y})) {
                neighbour->set_timer(0, 1);
                found = true;
            }
        }
    }
    return found;
}

}  // namespace

void add_chained_balls(Catalog& catalog) {
    catalog.add(resting_balls, trap_ball_drop, trap_ball_delete);
}

}  // namespace driftpop
