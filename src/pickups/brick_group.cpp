/*
 * Links each master brick to one slave kind and one or two eraser kinds through a single table.
 * When a bumped master breaks, it strikes its slaves, which then count down to their own break,
 * and flags its erasers, which remove themselves in their next step. The table also serves the
 * eraser lookup and the registration.
 */
#include "pickups/brick_group.hpp"

#include "baked/pickups.hpp"
#include "pickups/kind_table.hpp"
#include "pickups/kinds.hpp"

namespace driftpop {
namespace {

constexpr KindDef eraser(int depth) {
    return {.box = one_cell, .depth = depth, .traits = trait::placeable};
}

constexpr KindDef slave = Brick::def(pic::spr_brick_slave);
constexpr KindDef master = BumpBrick::def(pic::spr_brick_master);

}  // namespace

// clang-format off
namespace kind {
// Names the same layer as room_draw_tiles_delete6 and differs from it in depth, -5 against -6.
constinit const KindOf<TileEraser> room_draw_tiles_delete{
    "room_draw_tiles_delete",         eraser(-5), {"trap_brick_delete6"}};
constinit const KindOf<TileEraser> room_draw_tiles_delete6{
    "room_draw_tiles_delete6",        eraser(-6), {"trap_brick_delete6"}};
constinit const KindOf<TileEraser> room_draw_tiles_delete61{
    "room_draw_tiles_delete61",       eraser(-4), {"trap_brick_delete61"}};
}  // namespace kind

namespace {

constexpr KindOf<TileEraser> room_draw_tiles_delete61_deep6{
    "room_draw_tiles_delete61_deep6", eraser(-6), {"trap_brick_delete61"}};
constexpr KindOf<TileEraser> room_draw_tiles_delete611{
    "room_draw_tiles_delete611",      eraser(-4), {"trap_brick_delete611"}};

// Each group needs a slave kind of its own, because a master strikes every slave of its kind in
// the room.
constexpr KindOf<BrickSlave> slave6{"trap_brick_coin_slave6", slave};
constexpr KindOf<BrickSlave> slave61{"trap_brick_coin_slave61", slave};
constexpr KindOf<BrickSlave> slave611{"trap_brick_coin_slave611", slave};

constexpr KindOf<BrickMaster> masters[] = {
    {"trap_brick12_master6",   master, {&slave6,   {&kind::room_draw_tiles_delete,
                                                    &kind::room_draw_tiles_delete6}}},
    {"trap_brick12_master61",  master, {&slave61,  {&kind::room_draw_tiles_delete61,
                                                    &room_draw_tiles_delete61_deep6}}},
    {"trap_brick12_master611", master, {&slave611, {&room_draw_tiles_delete611}}},
};
// clang-format on

}  // namespace

// A slave is no ground itself, so it removes the separate block in its cell. Searching from the
// cell's middle, 8 units in from the corner, keeps the probe away from blocks in the cells beside
// it. Without a block there it still leaves its coin.
void BrickSlave::on_break() {
    if (Instance* ground = room().find(kind::block, position() + Vec2{cell / 2.0, cell / 2.0})) {
        ground->remove();
    }
    leave_coin();
}

const TileEraser::Constants* TileEraser::row_of(const Kind& kind) {
    for (const auto& group : masters) {
        for (const auto* member : group.constants.erasers) {
            if (*member == kind) return &member->constants;
        }
    }
    return nullptr;
}

const BrickMaster::Constants* BrickMaster::row_of(const Kind& kind) {
    return row_in(masters, kind);
}

// Runs when the master's own count ends. The slaves start theirs only now, so they break after the
// master.
void BrickMaster::on_break() {
    for (BrickSlave* brick : room().all(*row_.slave)) brick->strike();
    for (const auto* eraser_kind : row_.erasers) {
        for (TileEraser* cover : room().all(*eraser_kind)) cover->active = true;
    }
    play_break();
}

// Registers slaves and erasers by way of their master's row, so a kind that no row lists stays out
// of the catalog, and one listed in two rows would be added twice.
void add_brick_groups(Catalog& catalog) {
    for (const auto& group : masters) {
        catalog.add(group, *group.constants.slave);
        for (const auto* member : group.constants.erasers) catalog.add(*member);
    }
}

}  // namespace driftpop
