/*
 * Drives several kinds of creature from one table: a row gives a kind its picture, speed, reach
 * and look when caught, and `Walker` runs them all. In each step the patrol moves the creature
 * first and the check for defeat follows.
 */
#include "baked/enemies.hpp"
#include "enemies/creature.hpp"
#include "enemies/kinds.hpp"
#include "enemies/patrol.hpp"

namespace driftpop {
namespace {

/// Walks to and fro on its floor.
class Walker : public Creature {
public:
    struct Constants {
        double speed;  ///< units a frame
        Vec2 ledge_reach;
        Defeat defeat;
    };

    explicit Walker(const Constants& row) : Creature(row.defeat), row_(row), patrol_{row.speed} {}

    void create() override { face(sign(patrol_.speed)); }

    void step() override {
        patrol_.walk(*this, row_.ledge_reach);
        burst_if_defeated();
    }

private:
    // A reference, not a copy: the row must outlive the creature. What changes during play lives
    // in `patrol_`.
    const Constants& row_;
    Patrol patrol_;
};

using enum Creature::Flash;
constexpr KindDef walker = placed_enemy.with(walker_body);
// Built on `walker`, so it shares its body and adds only the harmful trait.
constexpr KindDef thorny = walker.with(trait::always_harmful);

// clang-format off
constexpr KindOf<Walker> walkers[] = {
    //                                               speed  ledge
    {"obj_dog",   walker.with(pic::spr_dog),        {-0.25, {1, 2}, {&pic::spr_dog_caught,   faces_right}}},
    {"obj_dog1",  walker.with(pic::spr_dog1),       {-0.25, {2, 5}, {&pic::spr_dog1_caught,  keeps_facing}}},
    {"obj_dog11", walker.with(pic::spr_dog11),      {-0.25, {2, 5}, {&pic::spr_dog11_caught, keeps_facing}}},
    {"obj_spine", thorny.with(pic::spr_spine_walk), {+0.25, {1, 5}, {&pic::spr_spine_caught, faces_right}}},
};
// clang-format on

}  // namespace

void add_walkers(Catalog& catalog) {
    catalog.add(walkers);
}

}  // namespace driftpop
