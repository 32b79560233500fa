#include "traps/canons.hpp"

#include "baked/traps.hpp"
#include "traps/canon_shots.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

bool is_upright_canon(const Instance& canon) {
    return canon.picture == &pic::spr_canon_down;
}

/// Fires one shot in each run of its animation, then waits, or hands the turn to its partners.
class Canon : public Actor {
public:
    struct Constants {
        int time;        ///< frames from the end of one firing to the start of the next
        int first_wait;  ///< frames; 0 waits for the partner
        double speed;    ///< of its shots, in units a frame
        const Kind* partner = nullptr;
    };

    explicit Canon(const Constants& row) : row_(row) {}

    void create() override {
        hold_frame(0);
        set_timer(0, row_.first_wait);
    }

    void on_timer(int /*id*/) override { animate(*picture); }

    void step() override {
        if (bullet || at_most(image_index, firing_frame)) return;
        bullet = true;
        const Muzzle muzzle = muzzle_of(*this);
        CanonShot& shot =
            room().spawn(is_upright() ? kind::trap_fire_ball1 : kind::trap_fire_ball, muzzle.at, depth + 1);
        if (is_upright()) shot.angle = 90;
        shot.speed = row_.speed * facing();
        shot.face(facing());
    }

    void on_animation_end() override {
        hold_frame(0);
        bullet = false;
        if (row_.partner) {
            for (Instance* partner : room().all(*row_.partner)) partner->set_timer(0, row_.time);
        } else {
            set_timer(0, row_.time);
        }
    }

    void draw(Canvas& canvas) override {
        if (!is_upright()) {
            draw_self(canvas);
            return;
        }
        // Here the facing means down or up. A mirrored picture would stand beside its own shots.
        canvas.picture(facing() > 0 ? pic::spr_canon_down : pic::spr_canon_up, frame(), position());
    }

private:
    static constexpr int firing_frame = 2;

    bool is_upright() const { return is_upright_canon(*this); }

    const Constants& row_;
    bool bullet = false;  ///< this run of the animation has fired
};

constexpr KindDef level{.parent = &kind::canon, .picture = &pic::spr_canon, .traits = trait::placeable};
constexpr KindDef upright = level.with(pic::spr_canon_down);

// clang-format off
constexpr KindOf<Canon> lone_canons[] = {
    //                                  time  first speed
    {"trap_canon",             level,   {100, 100,  1.5}},
    {"trap_canon16",           level,   {30,  30,   1.5}},
    {"trap_canon_time_50",     level,   {45,  45,   1.5}},
    {"trap_canon_time_lv22",   level,   {150, 150,  1.5}},
    {"trap_canon_time_60",     level,   {60,  60,   1.5}},
    {"trap_canon14_11",        level,   {50,  50,   1.5}},
    {"trap_canon_up181",       upright, {40,  30,   1.5}},
    {"trap_canon1812",         level,   {70,  70,   1.5}},
    {"trap_canon19",           level,   {80,  80,   1.5}},
    {"trap_canon_up19",        upright, {40,  40,   1.5}},
    {"trap_canon20",           level,   {40,  40,   1.5}},
    {"trap_canon201",          level,   {2,   2,    2}},
    {"trap_canon_time_lv15",   level,   {140, 140,  1.5}},
    {"trap_canon_time_lv51p",  level,   {90,  90,   1.5}},
    {"trap_canon_time_lv51p1", level,   {90,  135,  1.5}},
    {"trap_canona_501",        level,   {180, 180,  1.5}},
    {"trap_canon16p1",         level,   {50,  50,   1.5}},
    {"trap_canon16p11",        level,   {50,  100,  1.5}},
    {"trap_canon_up18",        upright, {100, 100,  1.5}},
};

// Each of a pair hands the turn to the other.
constexpr KindOf<Canon> pair_20[2] = {
    {"trap_canon20_pairA",     level,   {10,  10,   1.5, &pair_20[1]}},
    {"trap_canon20_pairB",     level,   {10,  0,    1.5, &pair_20[0]}},
};
constexpr KindOf<Canon> upright_pair_20[2] = {
    {"trap_canon_up_20_A",     upright, {40,  40,   1.5, &upright_pair_20[1]}},
    {"trap_canon_up_20_B",     upright, {40,  0,    1.5, &upright_pair_20[0]}},
};
constexpr KindOf<Canon> pair_21[2] = {
    {"trap_canon21_pairA",     level,   {10,  10,   1.5, &pair_21[1]}},
    {"trap_canon21_pairB",     level,   {10,  0,    1.5, &pair_21[0]}},
};
// clang-format on

}  // namespace

namespace kind {
constinit const KindOf<Actor> canon{"canon"};
}  // namespace kind

Muzzle muzzle_of(const Instance& canon) {
    const double facing = canon.facing();
    if (is_upright_canon(canon)) return {{canon.x + 8, canon.y + 8}, {0, facing}};
    return {{canon.x + 15 * facing, canon.y + 8}, {facing, 0}};
}

void add_canons(Catalog& catalog) {
    catalog.add(lone_canons, pair_20, upright_pair_20, pair_21);
}

}  // namespace driftpop
