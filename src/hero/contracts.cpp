// The parent kinds through which the hero finds what later folders define.

#include "hero/boss_state.hpp"
#include "hero/enemy.hpp"
#include "hero/hazard.hpp"
#include "hero/treasure.hpp"

namespace driftpop::kind {

constinit const KindOf<Hazard> trap_spine{"trap_spine"};
constinit const KindOf<Enemy> obj_dog{"obj_dog"};
constinit const KindOf<BossState> obj_boss{"obj_boss"};
constinit const KindOf<Treasure> fairy_treasure{"fairy_treasure"};

}  // namespace driftpop::kind
