/*
 * Moves the enemies' bullets and ends them in a burst. A shooter spawns one and sets its speed;
 * each step then looks for a mark left by another bullet, for ground and for other hazards before
 * it writes the velocity.
 */
#include "enemies/bullets.hpp"

#include "baked/enemies.hpp"
#include "baked/sounds.hpp"
#include "core/effects.hpp"
#include "core/level_kinds.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindOf<OneShot> shot_burst{
    "object29",
    {.picture = &pic::spr_shot_burst},
    {&snd::s_dog_shoot_explo, shot_priority, OneShot::Heard::on_screen_alone}};
constexpr KindDef bullet{.parent = &kind::obj_tre_bullet, .body = drifting_body};

}  // namespace

namespace kind {
// It hangs under trap_spine itself, while the other two keep obj_tre_bullet as parent, so one
// search for trap_spine can find all three.
constinit const KindOf<EnemyBullet> obj_tre_bullet{"obj_tre_bullet",
                                                   bullet.under(trap_spine).with(pic::spr_tre_bullet)};
constinit const KindOf<EnemyBullet> obj_tre_bullet1{"obj_tre_bullet1", bullet.with(pic::spr_tre_bullet1)};
constinit const KindOf<EnemyBullet> obj_tre_bullet11{"obj_tre_bullet11", bullet.with(pic::spr_tre_bullet11)};
constinit const Kind& object29 = shot_burst;
}  // namespace kind

void EnemyBullet::create() {
    play_at(position(), snd::s_dog_shoot, shot_priority);
}

void EnemyBullet::step() {
    const Circle core{position(), 2};
    if (delete_) burst();
    if (room().meets(kind::block, core)) burst();
    // A bullet is itself under trap_spine, so without this filter the search could return the
    // bullet that asks.
    const auto is_another = [this](const Hazard& hazard) { return &hazard != this; };
    if (Hazard* other = room().find(kind::trap_spine, exact(core), is_another)) {
        // Once this one is gone, a bullet that steps later would find nothing to burst on.
        if (other->kind().is(kind::obj_tre_bullet)) other->delete_ = true;
        burst();
    }
    // Written here and not in create, because speed is still zero until the shooter sets it.
    body().set_velocity_x(speed);
}

void EnemyBullet::burst() {
    room().spawn(kind::object29, position(), depth - 1);
    remove();
}

void add_bullets(Catalog& catalog) {
    catalog.add(kind::obj_tre_bullet, kind::obj_tre_bullet1, kind::obj_tre_bullet11, shot_burst);
}

}  // namespace driftpop
