#include "hero/revival.hpp"

#include <algorithm>

#include "baked/sounds.hpp"
#include "core/level_controller.hpp"
#include "core/level_kinds.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"

namespace driftpop {
namespace {

constexpr int usual_wait = 50;         // frames
constexpr double pan_speed = 2;        // units a frame on each axis
constexpr double arrival_height = 16;  // units above the respawn point
constexpr int revived_hearts = 2;

// Lies still with its body off for 15 frames, is thrown up, and vanishes at the first step in
// which it falls.
class DeathAnimation : public Actor {
public:
    void create() override {
        picture = globals().char_spr_death;
        set_timer(0, frames_still);
        body().set_on(false);
        room().spawn(kind::shake, position(), depth);
    }

    void on_timer(int /*id*/) override {
        body().set_on(true);
        body().apply_force({0, -throw_force});
    }

    void step() override {
        // Upward speed is negative, and zero does not count as falling, so the throw has time to
        // take hold. Switching the body off below also makes this test stop every later step, so
        // the vanishing starts only once.
        if (!body().is_on() || body().velocity().y <= 0) return;
        play(snd::s_char_teleport, 50);
        animate(*globals().char_spr_ex);
        body().set_velocity_y(0);
        body().set_on(false);
    }

    void on_animation_end() override {
        // The death picture may run out while the body is still in the air; that must not end it.
        if (picture == globals().char_spr_ex) remove();
    }

    void draw(Canvas& canvas) override { blink.draw(canvas, *this); }

private:
    static constexpr int frames_still = 15;
    static constexpr double throw_force = 10000;  // newtons; lifts it 55 units

    WhiteFlash blink{7};
};

class HeroMarker : public Actor {
public:
    // Found once, where the hero was. It stays empty if he was in no secret zone.
    void create() override { zone_ = room().find(kind::secret_parent, box()); }

    /// Opens its zone at once, so that the cover does not close over the returning hero.
    void step() override {
        const Hero* hero = find_hero(room());
        if (!hero || hero->is_parked()) return;
        if (zone_) {
            zone_->alpha = 0;
            zone_->visible = true;
        }
        remove();
    }

private:
    Handle<> zone_;
};

constexpr KindOf<DeathAnimation> death_animation{
    "char_death",
    {.box = Hero::own_box,
     .traits = trait::never_suspended | trait::switches_own_body,
     .body = {.motion = Motion::falling, .solidity = Solidity::ghost, .mass = 7}}};
constexpr KindOf<HeroMarker> hero_marker{
    "char_keep_secret", {.box = Hero::own_box, .traits = trait::never_suspended | trait::never_frozen}};

}  // namespace

namespace kind {
constinit const Kind& char_death = death_animation;
constinit const Kind& char_keep_secret = hero_marker;
// Hidden at first, because step() takes visible as the sign that the arrival has begun.
constinit const KindOf<Revival> char_respawn{
    "char_respawn", {.depth = Revival::shown_depth, .traits = trait::never_suspended, .hidden = true}};
constinit const KindOf<RestoredByRevival> restored_by_revival{"restored_by_revival"};
}  // namespace kind

Revival& start_revival(const Hero& hero) {
    Revival& revival = hero.room().spawn(kind::char_respawn, hero.respawn_point(), hero.depth);
    revival.face(hero.facing());
    return revival;
}

void play_arrival(Actor& effect) {
    const Picture& vanishing = *effect.globals().char_spr_ex;
    // Starts just inside the last frame: 8 frames give 7.99, where 8 would lie past the end. The
    // caller's on_animation_end() carries on from there.
    effect.animate(vanishing, vanishing.frames - 0.01, -1);
    effect.visible = true;
    effect.play(snd::s_char_teleport, 50);
}

void Revival::create() {
    start_after(usual_wait);
}

void Revival::on_timer(int /*id*/) {
    // A block may have come down on the place since he stood there.
    if (const Instance* ground = room().find(kind::block, Vec2{x, y - 5})) y = ground->y;
    // Keeps the corrected height for the next revival too.
    if (Hero* hero = find_hero(room())) hero->respawn_y = y;
    view_target_ = within_camera_bounds(*this, {x - room().view.width / 2, y - camera_feet_line});
    active = true;
    for (RestoredByRevival* thing : room().all(kind::restored_by_revival)) thing->restore();
}

void Revival::step() {
    if (!active) return;
    depth = shown_depth;
    Rect& view = room().view;
    const Vec2 way = view_target_ - view.corner();
    // Each axis closes in by at most 2 units a frame: a way of 5 is covered as 2, 2 and 1. On the
    // last of these the pan equals the way, which marks the axis as ready.
    const Vec2 pan{std::clamp(way.x, -pan_speed, pan_speed), std::clamp(way.y, -pan_speed, pan_speed)};
    view.move_to(view.corner() + pan);
    const bool x_ready = pan.x == way.x;
    const bool y_ready = pan.y == way.y;
    // Once visible, the arrival is running; without this test each step would lift it again and
    // restart it.
    if (!x_ready || !y_ready || visible) return;
    y -= arrival_height;
    play_arrival(*this);
}

void Revival::on_animation_end() {
    // The view already stands at the target, so the camera takes over without a jump.
    if (LevelController* camera = room().first(kind::camera_controll)) camera->resume_from(view_target_);
    if (char_add_hp) globals().char_hp.set(revived_hearts);
    if (Hero* hero = find_hero(room())) hero->revive_at(position());
    remove();
}

void add_revival(Catalog& catalog) {
    // restored_by_revival is not added: its class is abstract, so it serves only to find the
    // things derived from it.
    catalog.add(death_animation, hero_marker, kind::char_respawn);
}

}  // namespace driftpop
