#include "hero/fairy.hpp"

#include "baked/hero.hpp"
#include "baked/sounds.hpp"
#include "core/level_controller.hpp"
#include "hero/enemy.hpp"
#include "hero/hero.hpp"
#include "hero/kinds.hpp"
#include "hero/treasure.hpp"

namespace driftpop {
namespace {

// The saved keys of her three gifts.
constexpr std::string_view magnet_key = "fairy_1";
constexpr std::string_view heart_key = "fairy_2";
constexpr std::string_view strike_key = "fairy_3";

/// How she flies to something: each frame she covers a share of the way, until she is near.
struct Flight {
    double near;  ///< units
    double share;
};
constexpr Flight following{4, 1.0 / 14};
constexpr Flight fetching{14, 1.0 / 6};
constexpr Flight striking{16, 1.0 / 8};

/// Where she looks for something: from the top of the view down, to both sides of the hero.
struct Lookout {
    double reach;         ///< units to either side
    double blind_bottom;  ///< units at the bottom of the view
};
constexpr Lookout for_coins{80, 16};
constexpr Lookout for_enemies{96, 32};

class Sparkle : public Actor {
public:
    void create() override {
        image_index = random().whole(0, 4);
        set_timer(0, life_frames);
    }
    void on_timer(int /*id*/) override { remove(); }
    void step() override { move_to(position() + Vec2{drift, sink}); }

    double drift = 0;  ///< units a frame to the right

private:
    static constexpr int life_frames = 100;
    static constexpr double sink = 0.1;  // units a frame
};

constexpr KindOf<Sparkle> fairy_dust{"fairy_dust", {.picture = &pic::spr_fairy_dust}};

class Fairy : public Actor {
public:
    void create() override {
        set_timer(0, first_sparkle_frames);
        if (store().has(heart_key)) give_heart();
        magnet = store().has(magnet_key);
        attack_skill = store().has(strike_key);
    }

    void on_timer(int /*id*/) override {
        set_timer(0, sparkle_frames);
        const Instance* hero = find_hero(room());
        if (!hero || distance(position(), rest_point(*hero)) <= following.near) return;
        const Vec2 scatter{random().real(-3, 3), random().real(-3, 3)};
        Sparkle& sparkle = room().spawn(fairy_dust, position() + scatter, depth + 1);
        sparkle.drift = random().real(-0.2, 0.2);
    }

    void step() override {
        if (attack_skill && attack < recharge_frames) ++attack;
        const Instance* hero = find_hero(room());
        if (!hero) return;
        if (act == Act::follow && magnet) look_for(kind::fairy_treasure, for_coins, *hero, Act::fetch);
        if (act == Act::follow && attack_skill && attack >= recharge_frames) {
            look_for(kind::obj_dog, for_enemies, *hero, Act::strike);
        }

        switch (act) {
            case Act::follow: return follow(*hero);
            case Act::fetch: return fetch();
            case Act::strike: return strike();
        }
    }

private:
    enum class Act { follow, strike, fetch };

    static constexpr int recharge_frames = 350;
    static constexpr int first_sparkle_frames = 5;
    static constexpr int sparkle_frames = 3;

    /// Behind the hero's back, above his head.
    static Vec2 rest_point(const Instance& hero) {
        return hero.position() + Vec2{-18.0 * hero.facing(), -26};
    }

    Vec2 target() const { return {target_x, target_y}; }

    /// Makes a coin's or an enemy's middle her target, and tells whether it is in sight.
    bool aim_at(const Instance& quarry, Act errand) {
        const Vec2 middle =
            errand == Act::fetch ? quarry.position() + Vec2{cell, cell} / 2 : quarry.box().middle();
        target_x = middle.x;
        target_y = middle.y;
        return On_Screen(room(), middle);
    }

    void give_heart() const {
        const int hearts = static_cast<int>(globals().char_hp_max.get()) + 1;
        globals().char_hp.set(hearts);
        if (auto* controller = room().first(kind::camera_controll)) controller->hp_max = hearts;
    }

    void look_for(const Kind& wanted, const Lookout& lookout, const Instance& hero, Act errand) {
        const double top = room().view.y;
        Instance* found = room().find(wanted, Box{hero.x - lookout.reach, top, hero.x + lookout.reach,
                                                  top + globals().high - lookout.blind_bottom});
        if (!found || !aim_at(*found, errand)) return;
        am = found;
        act = errand;
    }

    /// Flies one frame's worth, or stays and tells that she is near enough.
    bool reach(Vec2 goal, const Flight& flight) {
        if (distance(position(), goal) <= flight.near) return true;
        const Vec2 move = (goal - position()) * flight.share;
        move_to(position() + move);
        face(greater(move.x, 0) ? 1 : -1);
        return false;
    }

    /// Gives the errand up when its object is gone or out of sight.
    bool errand_goes_on() {
        if (am && am->is_awake() && aim_at(*am, act)) return true;
        am = {};
        act = Act::follow;
        return false;
    }

    void follow(const Instance& hero) {
        if (reach(rest_point(hero), following)) face(hero.facing());
    }

    void fetch() {
        if (errand_goes_on() && reach(target(), fetching)) static_cast<Treasure&>(*am).collect();
    }

    void strike() {
        if (!errand_goes_on()) {
            attack = 0;
        } else if (reach(target(), striking)) {
            attack = 0;
            static_cast<Enemy&>(*am).flip = true;
            play(snd::s_fairy_attack, 50);
        }
    }

    bool magnet = false;        ///< she fetches coins
    bool attack_skill = false;  ///< she strikes enemies
    int attack = 400;           ///< frames since the last strike; she arrives ready
    Act act = Act::follow;
    Handle<> am;  ///< the coin or enemy that she is after
    double target_x = 0;
    double target_y = 0;
};

constexpr KindOf<Fairy> fairy{"fairy",
                              {.picture = &pic::spr_fairy, .depth = -20, .traits = trait::never_suspended}};

class FairyArrival : public Actor {
public:
    void on_animation_end() override {
        room().spawn(fairy, position());
        remove();
    }
};

constexpr KindOf<FairyArrival> fairy_make{"fairy_make", {.picture = &pic::spr_fairy_make}};

}  // namespace

void summon_fairy(const Actor& hero) {
    const Store& store = hero.store();
    if (store.has(magnet_key) || store.has(heart_key) || store.has(strike_key)) {
        hero.room().spawn(fairy_make, hero.position() + Vec2{-18, -20}, hero.depth);
    }
}

void add_fairy(Catalog& catalog) {
    catalog.add(fairy, fairy_make, fairy_dust);
}

}  // namespace driftpop
