#include "baked/sounds.hpp"
#include "baked/traps.hpp"
#include "core/level_kinds.hpp"
#include "hero/hazard.hpp"
#include "hero/water.hpp"
#include "traps/debris.hpp"
#include "traps/hero_contact.hpp"
#include "traps/kinds.hpp"
#include "traps/shake.hpp"

namespace driftpop {
namespace {

constexpr double middle = cell / 2.0;  // units from a spike's position to its axis

/// A spike in the air. It ends on the ground, in water or on the hero, once for each that holds.
class FallingSpike : public Hazard {
public:
    void step() override {
        const Vec2 point{x + middle, y + 10};
        if (room().meets(kind::block, point)) burst();
        if (const Instance* water = room().find(kind::watter_a, point)) {
            play_at(position(), snd::s_water_blash, 10);
            splash(*water, point.x);
            remove();
        }
        if (delete_) burst();
    }

private:
    void burst() {
        play_at(position(), snd::s_spine_drop, 5);
        room().spawn(kind::object166, position());
        remove();
    }
};

constexpr KindDef spike{.parent = &kind::trap_spine, .picture = &pic::spr_spine_fall, .depth = 100};
constexpr KindOf<FallingSpike> trap_spine_fall1{
    "trap_spine_fall1", spike.with(BodyDef{.motion = Motion::falling, .solidity = Solidity::ghost})};

/// A spike that hangs until the hero passes under it with nothing in between.
class ArmedSpike : public Hazard {
public:
    void step() override {
        shake_.step();
        if (active_ || !sees_hero()) return;
        active_ = true;
        shake_.start(2);
        set_timer(sound_timer, 1);
        set_timer(drop_timer, frames_to_drop);
    }

    void on_timer(int id) override {
        if (id == sound_timer) {
            play_at(position(), snd::s_spine_shake, 5);
        } else {
            room().spawn(trap_spine_fall1, position(), depth);
            remove();
        }
    }

    void draw(Canvas& canvas) override { shake_.draw(canvas, *this); }

private:
    enum Timer { sound_timer, drop_timer };
    static constexpr double sight = 160;  // units
    static constexpr int frames_to_drop = 10;

    bool sees_hero() const {
        const Hero* hero = hero_at(room(), upright(x + middle, y, y + sight));
        return hero && !room().meets(kind::block, upright(x + middle, y, hero->y - 5));
    }

    Shake shake_{1, 3};
    bool active_ = false;
};

constexpr KindOf<ArmedSpike> trap_spine_fall{"trap_spine_fall", spike.with(trait::placeable)};

}  // namespace

void add_falling_spikes(Catalog& catalog) {
    catalog.add(trap_spine_fall, trap_spine_fall1);
}

}  // namespace driftpop
