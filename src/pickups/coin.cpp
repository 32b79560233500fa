/*
 * Pays one coin when the hero touches a coin or when collect() is called from outside, and leaves
 * a glitter that plays a chime. A delayed coin is worth the same while still hidden. Left alone,
 * it appears when its timer ends, plays its animation and gives way to an ordinary coin.
 */
#include "pickups/coin.hpp"

#include <iterator>

#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "hero/hero.hpp"
#include "hero/treasure.hpp"
#include "pickups/kinds.hpp"
#include "pickups/spinning.hpp"

namespace driftpop {
namespace {

/// The glitter of a taken coin. Coins in a row play the four chimes in turn.
class CoinGlitter : public Actor {
public:
    void create() override {
        if (!globals().sfx) return;
        // The counter lives in the globals, so successive glitters share it. It must stay within 1
        // to 4, since it indexes the chimes less one: 4 plays the last chime, then 4 % 4 + 1 = 1
        // starts over.
        int& coin_sound = globals().coin_sound;
        play(*chimes[coin_sound - 1], 50);
        coin_sound = coin_sound % std::ssize(chimes) + 1;
    }
    void on_animation_end() override { remove(); }

private:
    static constexpr const Sound* chimes[] = {&snd::s_coin1, &snd::s_coin2, &snd::s_coin3, &snd::s_coin4};
};

constexpr KindOf<CoinGlitter> obj_coin_ex{"obj_coin_ex", {.picture = &pic::spr_coin_ex, .depth = -9}};

/// What a coin is worth, whether it has shown itself yet or not.
class Money : public Treasure {
public:
    void step() override {
        if (room().meets(kind::char_, box())) collect();
    }

    void collect() override {
        room().spawn(obj_coin_ex, position());
        remove();
        globals().coins.add(1);
    }
};

class Coin : public Spinning<Money> {
public:
    Coin() : Spinning(60) {}

    void create() override {
        depth = 10;
        // A random first rest keeps coins that appear together from spinning in unison.
        rest(random().whole(shortest_first_rest, time));
    }
    void draw(Canvas& canvas) override { flash.draw(canvas, *this); }

private:
    static constexpr int shortest_first_rest = 10;  // frames

    WhiteFlash flash{5};
};

class DelayedCoin : public Money {
public:
    // Holding the first frame keeps the animation from ending before the timer starts it.
    void create() override { hold_frame(0); }
    void on_timer(int /*id*/) override {
        visible = true;
        image_speed = 1;
    }
    void on_animation_end() override {
        room().spawn(kind::obj_coin, position());
        remove();
    }
};

constexpr KindOf<Coin> coin{
    "obj_coin", {.parent = &kind::fairy_treasure, .picture = &pic::spr_coin, .traits = trait::placeable}};
// Has no fairy_treasure parent, unlike the ordinary coin, so a search by that parent passes over
// it until the real coin replaces it.
constexpr KindOf<DelayedCoin> obj_make_coin_delay{"obj_make_coin_delay",
                                                  {.picture = &pic::spr_make_coin, .hidden = true}};

}  // namespace

constinit const Kind& kind::obj_coin = coin;

void spawn_delayed_coin(Room& room, Vec2 at, int delay) {
    room.spawn(obj_make_coin_delay, at).set_timer(0, delay);
}

void add_coins(Catalog& catalog) {
    catalog.add(coin, obj_make_coin_delay, obj_coin_ex);
}

}  // namespace driftpop
