#include "traps/floats.hpp"

#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/knock_block.hpp"
#include "traps/standable_base.hpp"

namespace driftpop {
namespace {

/// A raft that bobs on the water until its spout lifts it to the stop marker above.
class Float : public Actor {
public:
    struct Constants {
        int first_rise;     ///< frames after its creation; 0 for never
        double stop_reach;  ///< units above its top at which it feels the marker
        bool rises_from_rest;
        /// The kind that rises when this one drops. Without one, only a knock float drops it.
        const KindOf<Float>* partner = nullptr;
    };

    explicit Float(const Constants& row) : row_(row) {}

    void create() override;
    void on_timer(int id) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void rise_next_frame() { set_timer(rise_timer, 1); }
    void drop_next_frame() { set_timer(drop_timer, 1); }
    void cancel_rise() { set_timer(rise_timer, 0); }
    void return_to_rest();

    double y_set = 0;  ///< its rest height

private:
    enum Timer { bob_timer, rise_timer, drop_timer };

    Hero* rider() const { return hero_at(room(), top_line(box(), 1)); }
    void drop();

    const Constants& row_;
    StandableBase am_{*this};
    double f_speed_ = 0.1;  ///< of the bobbing, in units a frame
    double wave_image_index_ = 0;
    bool up_ = false;
};

/// A float whose spout has stopped. At its rest height it becomes that float again.
class DroppedFloat : public Actor {
public:
    void create() override;
    void step() override;
    void on_timer(int id) override;

    /// Has the spout catch it in the next frame.
    void recall() { set_timer(0, 1); }

    double y_set = 0;
    const KindOf<Float>* am = nullptr;  ///< the kind that it was

private:
    Float& become_float(double height);

    StandableBase am1_{*this};
};

/// Each bump drops one kind of the switched pair and raises the other.
class KnockFloat : public KnockBlock {
public:
    KnockFloat() : KnockBlock(lock_frames) {}

private:
    static constexpr int lock_frames = 40;

    void on_bump() override;

    bool flip_ = true;  ///< the next bump raises `trap_float1_down`; the same on every knock float
};

constexpr int frames_a_bob = 20;
constexpr int frames_a_turn = 200;   // from the rise of an alternating float to its drop
constexpr double spout_speed = 4;    // units a frame
constexpr double toss_speed = 1.4;   // units a frame, given to a rider at the top
constexpr double landing_reach = 5;  // units above the rest height at which a drop ends

constexpr KindDef raft{.picture = &pic::spr_float, .depth = 15, .traits = trait::never_suspended};
constexpr KindDef green_float = raft.with(drifting_body).with(trait::placeable);
constexpr KindDef pink_float = green_float.with(pic::spr_float1);
constexpr KindDef base{.parent = &kind::block,
                       .box = Box{0, 7, 31, 14},
                       .traits = trait::never_suspended | trait::static_ground,
                       .body = carrying_body};

extern const KindOf<Float> trap_float1;
constinit const KindOf<Float> trap_float{"trap_float", green_float, {200, 4, false, &trap_float1}};
constinit const KindOf<Float> trap_float1{"trap_float1", pink_float, {0, 4, false, &trap_float}};
constexpr KindOf<Float> raised_first{"trap_float_up", green_float, {100, 0, true}};
constexpr KindOf<Float> raised_second{"trap_float1_down", pink_float, {0, 0, false}};

constexpr KindOf<DroppedFloat> trap_float_drop{
    "trap_float_drop", raft.with(BodyDef{.motion = Motion::falling, .solidity = Solidity::ghost})};
constexpr KindOf<Instance> trap_float_base{"trap_float_base", base};
constexpr KindOf<Instance> trap_float_base1{"trap_float_base1", base};
constexpr KindOf<KnockFloat> trap_knock_float{"trap_knock_float",
                                              {.parent = &kind::block,
                                               .picture = &pic::spr_knock_float,
                                               .depth = 50,
                                               .traits = trait::placeable | trait::never_suspended,
                                               .body = fixed_body}};

void Float::create() {
    y_set = y;
    am_.make(trap_float_base);
    set_timer(bob_timer, frames_a_bob);
    set_timer(rise_timer, row_.first_rise);
}

void Float::on_timer(int id) {
    if (id == bob_timer) {
        f_speed_ = -f_speed_;
        set_timer(bob_timer, frames_a_bob);
    } else if (id == rise_timer) {
        if (row_.rises_from_rest) return_to_rest();
        if (row_.partner) set_timer(drop_timer, frames_a_turn);
        up_ = true;
    } else {
        drop();
    }
}

void Float::step() {
    body().set_velocity_y(up_ ? -spout_speed : f_speed_);
    if (up_ && room().meets(kind::block_stop_trap, top_line(box(), row_.stop_reach))) {
        up_ = false;
        body().set_velocity_y(0);
        am_.remove();  // a rider high enough gets a new one below
        if (Hero* hero = rider()) hero->body().set_velocity_y(-toss_speed);
    }
    am_.keep(trap_float_base);
    am_.follow();
}

void Float::draw(Canvas& canvas) {
    wave_image_index_ = less(wave_image_index_, 1.9) ? wave_image_index_ + 0.1 : 0;
    draw_self(canvas);
    canvas.picture(pic::spr_wave, at_least(wave_image_index_, 1) ? 1 : 0, {x, y + 19});
    if (y < y_set) canvas.picture(pic::spr_wave1, 0, {x, y + 24}, {.scale = {1, y_set - y}});
}

void Float::return_to_rest() {
    // Coming up from the bottom of a bob, the raft would else leave its rider under its top.
    Hero* hero = rider();
    if (hero && am_ && y > y_set) hero->move_to({hero->x, hero->y - (y - y_set)});
    move_to({x, y_set});
}

void Float::drop() {
    am_.remove();
    if (row_.partner) {
        for (Float* partner : room().all(*row_.partner)) partner->rise_next_frame();
    }
    DroppedFloat& dropped = room().spawn(trap_float_drop, position(), depth);
    dropped.y_set = y_set;
    dropped.am = &static_cast<const KindOf<Float>&>(kind());
    dropped.picture = picture;
    remove();
}

void DroppedFloat::create() {
    am1_.make(trap_float_base1);
}

void DroppedFloat::step() {
    if (am && at_least(y, y_set - landing_reach)) {
        become_float(y_set).cancel_rise();
        return;
    }
    am1_.keep(trap_float_base);
    am1_.follow();
}

void DroppedFloat::on_timer(int /*id*/) {
    become_float(y).rise_next_frame();
}

Float& DroppedFloat::become_float(double height) {
    am1_.remove();
    remove();
    Float& made = room().spawn(*am, {x, height});
    made.y_set = y_set;
    return made;
}

void KnockFloat::on_bump() {
    const KindOf<Float>& dropping = flip_ ? raised_first : raised_second;
    const KindOf<Float>& rising = flip_ ? raised_second : raised_first;
    const bool flipped = !flip_;
    for (KnockFloat* knock : room().all(trap_knock_float)) knock->flip_ = flipped;

    for (Float* member : room().all(dropping)) member->drop_next_frame();
    for (Float* member : room().all(rising)) {
        member->return_to_rest();
        member->rise_next_frame();
    }
    for (DroppedFloat* dropped : room().all(trap_float_drop)) {
        if (dropped->am == &rising) dropped->recall();
    }
}

}  // namespace

constinit const Kind& kind::trap_float1_down = raised_second;

void add_floats(Catalog& catalog) {
    catalog.add(trap_float, trap_float1, raised_first, raised_second, trap_knock_float);
    catalog.add(trap_float_drop, trap_float_base, trap_float_base1);
}

}  // namespace driftpop
