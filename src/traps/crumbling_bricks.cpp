#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "hero/revival.hpp"
#include "traps/debris.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/shake.hpp"

namespace driftpop {
namespace {

/// Ground that breaks a fixed time after the hero first stepped on it.
class CrumblingBrick : public Actor {
public:
    /// When a broken brick comes back.
    enum class Comeback { never, at_revival, also_by_itself };

    struct Constants {
        int time;         ///< frames from the step to the break
        int first_swing;  ///< frames
        double numb_end;  ///< units at the right end of its top that feel no step
        bool creaks;
        Comeback comeback;
    };

    explicit CrumblingBrick(const Constants& row) : row_(row) {}

    void step() override;
    void on_timer(int id) override;
    void draw(Canvas& canvas) override { shake_.draw(canvas, *this); }

private:
    const Constants& row_;
    Shake shake_{0.3, 3};
    bool active_ = false;
};

/// The flying pieces of a brick that the next revival brings back.
class BreakEffect : public OneShot {
public:
    using OneShot::OneShot;
    void create() override;
};

/// Waits unseen where a brick broke. At a revival it flashes white and turns into a brick.
class Rebuilder : public RestoredByRevival {
public:
    void restore() override { flash_ = flash_frames; }
    void step() override;
    void draw(Canvas& canvas) override {
        if (flash_ > 0) draw_white(canvas);
    }

private:
    static constexpr int flash_frames = 7;

    int flash_ = -1;
};

/// Makes a kind again after a while, and shows its picture in white just before.
class Remaker : public Actor {
public:
    void create() override { set_timer(0, waiting_frames); }
    void on_timer(int id) override;
    void draw(Canvas& canvas) override {
        if (flashing_ && sprite_draw) canvas.picture(*sprite_draw, 0, position(), {.shader_white = true});
    }

    const Kind* am = nullptr;  ///< what it makes
    const Picture* sprite_draw = nullptr;

private:
    static constexpr int waiting_frames = 200;
    static constexpr int flash_frames = 5;

    bool flashing_ = false;
};

/// Ground that wears out under the hero's feet, over as many visits as it takes.
class CrumblingRock : public Actor {
public:
    void create() override { set_timer(0, frames_a_swing); }

    void on_timer(int /*id*/) override {
        if (shaking_) {
            shake_.swing();
        } else {
            shake_.stop();
        }
        set_timer(0, frames_a_swing);
    }

    void step() override {
        shaking_ = hero_is_on(*this);
        if (!shaking_) return;
        hold_frame(1);
        if (++brook_count_ > frames_it_bears) remove();
    }

    void draw(Canvas& canvas) override { shake_.draw(canvas, *this); }

private:
    static constexpr int frames_a_swing = 3;
    static constexpr int frames_it_bears = 100;

    Shake shake_{0.5, frames_a_swing};
    int brook_count_ = 0;  ///< frames under the hero so far
    bool shaking_ = false;
};

using enum CrumblingBrick::Comeback;

constexpr KindDef brittle{
    .parent = &kind::block, .depth = 50, .traits = trait::placeable, .body = fixed_body};
constexpr KindDef brick = brittle.with(trait::static_ground);

// clang-format off
constexpr KindOf<CrumblingBrick> bricks[] = {
    //                                                                     time swing numb creaks
    {"object12012",          brick.with(pic::spr_crumble).at_depth(-1), {60,  1,    1,   true,  at_revival}},
    {"object1201",           brick.with(pic::spr_crumble_once),         {65,  1,    0,   false, never}},
    {"object120121_room20",  brick.with(pic::spr_crumble_remade),       {65,  1,    0,   true,  also_by_itself}},
    {"object120121_time100", brick.with(pic::spr_crumble_slow),         {120, 3,    0,   true,  at_revival}},
};
// clang-format on
constexpr const Kind& rebuilt_brick = bricks[0];

constexpr KindOf<BreakEffect> object120111{
    "object120111", {.picture = &pic::spr_crumble_break}, {&snd::s_obj_trap_broken, 50}};
constexpr KindOf<Rebuilder> object12012_make{
    "object12012_make", {.parent = &kind::restored_by_revival, .picture = &pic::spr_crumble}};
constexpr KindOf<Remaker> trap_remake{"trap_remake", {.box = one_cell}};
constexpr KindOf<CrumblingRock> falling_rock12{"falling_rock12", brittle.with(pic::spr_falling_rock)};

void CrumblingBrick::step() {
    shake_.step();
    const Box own = box();
    if (active_ || !hero_at(room(), across(own.left, own.right - row_.numb_end, own.top))) return;
    active_ = true;
    hold_frame(1);
    shake_.start(row_.first_swing);
    set_timer(0, row_.time);
    if (row_.creaks) play(snd::s_obj_trap_brick, 50);
}

void CrumblingBrick::on_timer(int /*id*/) {
    room().spawn(row_.comeback == never ? kind::object12011 : object120111, position(), depth);
    if (row_.comeback == also_by_itself) {
        Remaker& remaker = room().spawn(trap_remake, position(), depth);
        remaker.am = &kind();
        remaker.sprite_draw = picture;
    }
    remove();
}

void BreakEffect::create() {
    room().spawn(object12012_make, position());
    OneShot::create();
}

void Rebuilder::step() {
    if (flash_ <= 0 || --flash_ > 0) return;
    room().spawn(rebuilt_brick, position());
    remove();
}

void Remaker::on_timer(int /*id*/) {
    if (!flashing_) {
        flashing_ = true;
        set_timer(0, flash_frames);
        return;
    }
    if (am) room().spawn(*am, position(), depth);
    remove();
}

}  // namespace

void add_crumbling_bricks(Catalog& catalog) {
    catalog.add(bricks, object120111, object12012_make, trap_remake, falling_rock12);
}

}  // namespace driftpop
