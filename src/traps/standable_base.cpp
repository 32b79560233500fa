#include "traps/standable_base.hpp"

#include "hero/hero.hpp"

namespace driftpop {

Instance* StandableBase::keep(const Kind& base_kind) {
    const Hero* hero = find_hero(platform_.room());
    if (!hero) return nullptr;
    const double top = platform_.box().top;
    if (!base_ && at_most(hero->y, top)) return &make(base_kind);
    if (greater(hero->y, top + slack_)) remove();
    return nullptr;
}

Instance& StandableBase::make(const Kind& base_kind) {
    base_ = platform_.room().spawn(base_kind, platform_.position());
    // The end of a pause wakes far platforms but leaves their bodies off until the next activation
    // pass. A base that moved meanwhile would stay beside its platform for good.
    base_->body().set_on(platform_.body().is_on());
    return *base_;
}

void StandableBase::remove() {
    if (base_) base_->remove();
}

void StandableBase::follow() {
    if (!base_) return;
    base_->move_to(platform_.position());
    base_->body().set_velocity(platform_.body().velocity());
}

}  // namespace driftpop
