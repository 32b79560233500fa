/*
 * Takes a brick from strike to break. A strike starts a short timer, and its end spawns debris,
 * runs the subclass's on_break and removes the brick. Bump bricks strike themselves when the hero
 * meets their bump line, while others wait for another object to call strike().
 */
#include "pickups/brick.hpp"

#include "baked/pickups.hpp"
#include "baked/sounds.hpp"
#include "hero/hero.hpp"
#include "pickups/coin.hpp"
#include "pickups/kinds.hpp"
#include "traps/debris.hpp"
#include "traps/edge_lines.hpp"

namespace driftpop {
namespace {

constexpr int frames_to_break = 2;

constexpr KindOf<BumpBrick> trap_brick1{"trap_brick1", BumpBrick::def(pic::spr_brick)};

}  // namespace

namespace kind {
constinit const KindOf<BumpBrick> bump_brick{"bump_brick", {.parent = &block}};
constinit const KindOf<SingleCoinBrick> trap_brick_coin{"trap_brick_coin",
                                                        BumpBrick::def(pic::spr_brick_coin)};
}  // namespace kind

void Brick::strike() {
    set_timer(0, frames_to_break);
    active = true;
}

void Brick::on_timer(int /*id*/) {
    room().spawn(kind::trap_brick_explo, position(), depth - 1);
    on_break();
    remove();
}

void Brick::play_break() const {
    play(snd::s_brick_break, 50);
}

void Brick::leave_coin() const {
    room().spawn(kind::obj_coin, position());
}

// The is_struck() test keeps a hero who stays at the line from restarting the count every frame.
// It also means that a brick struck from elsewhere never runs on_bump.
void BumpBrick::step() {
    if (is_struck() || !room().meets(kind::char_, bump_line(box()))) return;
    strike();
    on_bump();
}

void SingleCoinBrick::on_break() {
    play_break();
    leave_coin();
}

void add_bricks(Catalog& catalog) {
    catalog.add(trap_brick1, kind::trap_brick_coin);
}

}  // namespace driftpop
