// One base keeps the time for every beam and companion of the room: rest, charge, fire.

#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// Shows and hurts while the base has switched it on, then fades.
class LaserBeam : public Hazard {
public:
    struct Constants {
        const Picture* fade;
    };

    explicit LaserBeam(const Constants& row) : row_(row) {}

    bool hurts() const override { return active; }

    void create() override { go_out(); }

    void step() override {
        if (active) {
            animate(beam(), image_index);
            visible = true;
        } else if (picture == &beam()) {
            // Hands on the current speed. After a firing the fade plays and its end calls go_out;
            // after go_out the speed is 0, so the fade stands still and the beam stays hidden.
            animate(*row_.fade, 0, image_speed);
        }
    }

    void on_animation_end() override {
        if (picture == row_.fade) go_out();
    }

    bool active = false;

private:
    const Picture& beam() const { return *kind().def().picture; }

    void go_out() {
        visible = false;
        animate(beam(), 0, 0);
    }

    const Constants& row_;
};

/// The far end of a beam: only a picture, which the base drives.
class LaserCompanion : public Actor {
public:
    void create() override { hold_frame(0); }
};

/// Beeps faster and faster while its base charges.
class LaserBeeper : public Actor {
public:
    void start_beeping() {
        // The first beep comes after 1 frame, and on_timer shortens the count before using it: the
        // gaps are 14, 13 and so on down to 5, where they stay.
        count = first_interval;
        set_timer(beep, 1);
    }

    void sound_firing() {
        // Setting 0 stops the timer, or the beeps would go on into the firing.
        set_timer(beep, 0);
        set_timer(firing, 1);
    }

    void on_timer(int id) override;

private:
    enum Timer { beep, firing };
    static constexpr int first_interval = 15;  // frames
    static constexpr int shortest_interval = 5;

    /// A warning has to be heard through the cover of a secret zone too, so this is not `On_Screen`.
    bool is_in_view() const {
        const Rect& view = room().view;
        return overlap(box(), {view.x, view.y, view.right(), view.bottom()});
    }

    int count = 0;  ///< frames between beeps
};

// Runs the cycle by setting the next phase's timer at the start of each phase. The first firing
// comes after 200 + 150 = 350 frames, later ones every 150 + 100 + 120 = 370. It reaches beams and
// companions by kind across the room, so they need no link to a base.
class LaserBase : public Actor {
public:
    void create() override {
        hold_frame(0);
        set_timer(charge, first_rest_frames);
    }

    void step() override;
    void on_timer(int id) override;

    bool beep = true;  ///< false from a firing until the next charge

private:
    enum Timer { charge, fire, rest };
    static constexpr int first_rest_frames = 200;
    static constexpr int charge_frames = 150;
    static constexpr int fire_frames = 100;
    static constexpr int rest_frames = 120;

    void start_charging();
    void start_firing();
    void start_resting();

    Handle<LaserBeeper> beeper_;
};

constexpr KindDef fixture{.depth = 4, .traits = trait::placeable};  // just in front of the ground
constexpr KindOf<LaserBase> trap_baseA{"trap_baseA",
                                       fixture.with(pic::sprite170).with(trait::never_suspended)};
constexpr KindOf<LaserCompanion> trap_baseA1{"trap_baseA1", fixture.with(pic::sprite178)};
constexpr KindOf<LaserBeeper> trap_base_sound{"trap_base_sound", fixture.with(one_cell)};

// Not in the catalog: it is the common parent by which the base reaches the four beam kinds in one
// loop.
constexpr KindOf<LaserBeam> any_beam{"laser_beam", {.parent = &kind::trap_spine}};
constexpr KindDef beam{.parent = &any_beam, .depth = 10, .traits = trait::placeable};

// clang-format off
constexpr KindOf<LaserBeam> beams[] = {
    //                                              fade
    {"trap_light_A",  beam.with(pic::sprite173),    {&pic::sprite176}},
    {"trap_light_A1", beam.with(pic::sprite1731),   {&pic::sprite1761}},
    {"trap_light_A2", beam.with(pic::sprite17311),  {&pic::sprite176}},
    {"trap_light_A3", beam.with(pic::sprite173111), {&pic::sprite176}},
};
// clang-format on

void LaserBeeper::on_timer(int id) {
    if (id == firing) {
        if (is_in_view()) play(snd::s_obj_laser1, 10);
        return;
    }
    const LaserBase* base = room().first(trap_baseA);
    // The timer goes on while the beep is muted, so the rhythm is right when the beeper comes into
    // view. A beeper that slept through sound_firing may still have its beep timer set; base->beep
    // keeps it quiet until the next charge.
    if (is_in_view() && base && base->beep) play(snd::s_obj_laser, 10);
    if (count > shortest_interval) --count;
    set_timer(beep, count);
}

void LaserBase::step() {
    // While no beeper is found at the base's box, the handle stays empty and the cycle runs on
    // without its sounds.
    if (!beeper_) beeper_ = room().find(trap_base_sound, box());
}

void LaserBase::on_timer(int id) {
    if (id == charge) start_charging();
    if (id == fire) start_firing();
    if (id == rest) start_resting();
}

void LaserBase::start_charging() {
    set_timer(fire, charge_frames);
    image_speed = 1;
    for (Instance* companion : room().all(trap_baseA1)) companion->image_speed = 1;
    beep = true;
    if (beeper_ && beeper_->is_awake()) beeper_->start_beeping();
}

void LaserBase::start_firing() {
    set_timer(rest, fire_frames);
    picture = &pic::sprite1701;
    for (Instance* companion : room().all(trap_baseA1)) companion->picture = &pic::sprite1781;
    beep = false;
    if (beeper_ && beeper_->is_awake()) beeper_->sound_firing();
    for (LaserBeam* each : room().all(any_beam)) {
        each->active = true;
        // LaserBeam::step passes the index on each frame, so it has to be reset here for each
        // firing to begin at the first frame.
        each->image_index = 0;
    }
}

void LaserBase::start_resting() {
    set_timer(charge, rest_frames);
    animate(pic::sprite170, 0, 0);
    for (Instance* companion : room().all(trap_baseA1)) companion->animate(pic::sprite178, 0, 0);
    // Only the flag is cleared; each beam starts its own fade in its step.
    for (LaserBeam* each : room().all(any_beam)) each->active = false;
}

}  // namespace

void add_lasers(Catalog& catalog) {
    catalog.add(trap_baseA, trap_baseA1, trap_base_sound, beams);
}

}  // namespace driftpop
