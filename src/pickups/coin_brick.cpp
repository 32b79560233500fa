/*
 * Turns one bump of a gold brick into a timed shower of coins at places fixed by the brick's table
 * row. The bump schedules the whole shower at once and spawns the row's reveal, if it has one.
 * When the brick breaks two frames later, it also strikes the single-coin bricks on either side.
 * The delayed coins are actors of their own with their own timers, so they go on appearing after
 * the brick has been removed.
 */
#include "pickups/coin_brick.hpp"

#include "baked/pickups.hpp"
#include "pickups/coin.hpp"
#include "pickups/kind_table.hpp"
#include "pickups/kinds.hpp"

namespace driftpop {
namespace {

// Longer than the two frames that a brick takes to break, so the first coin shows only once the
// brick is gone.
constexpr int first_coin_delay = 4;  // frames after the bump
// Applies across grid borders too, so the second grid goes on where the first one stopped.
constexpr int frames_between_coins = 2;
/// From the brick's position to a point in the cell on its right, and to one in the cell on its left.
constexpr Vec2 neighbours[] = {{24, 5}, {-8, 5}};

// Shared by every row below. It brings the bump_brick parent and the solid ground, so the rows
// differ only in name, grids and reveal.
constexpr KindDef gold = BumpBrick::def(pic::spr_brick_gold);

// clang-format off
constexpr KindOf<CoinBrick> coin_bricks[] = {
    //                                     {x, y, rows, columns} of each grid; then perhaps a reveal
    {"trap_brick1_coin1",          gold, {{{1792, 1136, 2, 4}, {1904, 1136, 2, 4}}}},
    {"trap_brick1_coin11",         gold, {{{2736, 1200, 2, 2}, {2800, 1200, 2, 2}, {2864, 1200, 2, 2}}}},
    {"trap_brick1_coin12",         gold, {{{2800,  688, 4, 2}, {2912,  688, 4, 2}}}},
    {"trap_brick1_coin4",          gold, {{{1280,  688, 2, 2}, {1328,  624, 2, 2},
                                           {1392,  624, 2, 2}, {1440,  688, 2, 2}},
                                          &kind::trap_brick_draw_tiles}},
    {"trap_brick1_coin41",         gold, {{{1456, 1232, 2, 2}, {1456, 1168, 2, 2},
                                           {1408, 1104, 2, 2}, {1440, 1040, 2, 2}},
                                          &kind::trap_brick_draw_tiles1}},
    {"trap_brick1_coin411",        gold, {{{2064,  976, 4, 2}, {2144,  976, 4, 2}}}},
    {"trap_brick1_coin4111",       gold, {{{3904,  656, 4, 2}, {3984,  656, 4, 2}}}},
    {"trap_brick1_coin5",          gold, {{{1264,  880, 4, 2}, {1344,  880, 4, 2}}}},
    {"trap_brick1_coin51",         gold, {{{2544,  992, 2, 4}, {2640,  992, 2, 4}}}},
    {"trap_brick1_coin6",          gold, {{{1968,  928, 4, 2}, {2048,  928, 4, 2}}}},
    {"trap_brick1_coin61",         gold, {{{4720,  464, 4, 2}, {4864,  464, 4, 2}}}},
    {"trap_brick1_coin7",          gold, {{{1728, 1152, 4, 2}, {1808, 1152, 4, 2}}}},
    {"trap_brick1_coin8",          gold, {{{1184,  992, 4, 2}, {1264,  992, 4, 2}}}},
    {"trap_brick1_coin81",         gold, {{{2768,  432, 2, 4}, {2864,  432, 2, 2}, {2928,  432, 2, 4}}}},
    {"trap_brick1_coin811",        gold, {{{5248,  208, 3, 2}, {5376,  208, 3, 2}, {5504,  208, 3, 2}}}},
    {"trap_brick1_coin9",          gold, {{{1728, 1040, 4, 2}, {1808, 1040, 4, 2}}}},
    {"trap_brick1_coin91",         gold, {{{3392,  976, 4, 2}, {3392, 1056, 2, 6},
                                           {3456, 1104, 2, 2}, {3456, 1152, 2, 8}}}},
    {"trap_brick1_coin_draw",      gold, {{{3344,  816, 2, 3}, {3424,  816, 2, 3}},
                                          &kind::trap_brick_draw_tiles11}},
    {"trap_brick1_coin_no_double", gold, {{{3216, 2432, 2, 2}, {3216, 2368, 2, 2}},
                                          &kind::trap_brick_draw_tiles17}},
    {"trap_brick1_coinb11",        gold, {{{ 768, 1728, 4, 2}, { 848, 1728, 4, 2}}}},
    {"trap_brick1_coinb12",        gold, {{{1376, 2768, 2, 3}, {1456, 2768, 2, 3}, {1536, 2768, 2, 3}}}},
    {"trap_brick1_coinb121",       gold, {{{4896, 1584, 3, 3}}}},
    {"trap_brick1_coinb122",       gold, {{{ 880, 1408, 2, 3}, { 960, 1408, 2, 3}, {1040, 1408, 2, 3}}}},
    {"trap_brick1_coinb13",        gold, {{{2144,  960, 2, 4}, {2128, 1024, 2, 2}, {2192, 1024, 2, 2}},
                                          &kind::trap_brick_draw_tiles13}},
    {"trap_brick1_coinb14",        gold, {{{ 912, 2528, 2, 3}, { 992, 2496, 2, 3}}}},
    {"trap_brick1_coinb141",       gold, {{{4000, 1600, 3, 3}}}},
    {"trap_brick1_coinb15",        gold, {{{1408, 2192, 4, 2}, {1504, 2192, 4, 2}, {1600, 2192, 4, 2}}}},
    {"trap_brick1_coinb151",       gold, {{{3472, 1200, 2, 3}, {3552, 1200, 2, 3}, {3632, 1200, 2, 3}}}},
    {"trap_brick1_coinb1511",      gold, {{{5088,  720, 3, 3}}}},
    {"trap_brick1_coinb16",        gold, {{{2448, 2112, 2, 4}, {2544, 2112, 2, 2}, {2608, 2112, 2, 4}}}},
    {"trap_brick1_coinb161",       gold, {{{3808, 1712, 2, 4}, {4016, 1712, 2, 4}}}},
    {"trap_brick1_coinb1611",      gold, {{{5136, 1328, 3, 3}}}},
    {"trap_brick1_coinb17",        gold, {{{4848, 1824, 3, 2}, {4912, 1760, 3, 2},
                                           {4976, 1696, 3, 2}, {5040, 1632, 3, 2}}}},
    {"trap_brick1_coinb18",        gold, {{{1568, 1392, 3, 3}}}},
    {"trap_brick1_coinb181",       gold, {{{3344,  832, 2, 2}, {3344,  768, 2, 2}, {3344,  704, 2, 2}}}},
    {"trap_brick1_coinb19",        gold, {{{4560, 2480, 3, 3}}}},
    {"trap_brick1_coinb191",       gold, {{{5184, 2208, 3, 2}, {5248, 2144, 3, 2},
                                           {5312, 2208, 3, 2}, {5376, 2144, 3, 2}}}},
    {"trap_brick1_coinb1911",      gold, {{{1424, 3056, 2, 4}, {1520, 3056, 2, 4}}}},
    {"trap_brick1_coinb21",        gold, {{{ 640,  992, 3, 3}}}},
    {"trap_brick1_coinb211",       gold, {{{2192, 1120, 4, 2}, {2272, 1120, 4, 2}}}},
    {"trap_brick1_coinb2111",      gold, {{{4656, 1120, 4, 2}, {4736, 1120, 4, 2}}}},
    {"trap_brick1_coinb22",        gold, {{{3600,  320, 4, 2}, {3680,  320, 4, 2}}}},
    {"trap_brick1_coinb221",       gold, {{{4304,  544, 4, 2}, {4384,  544, 4, 2}}}},
    {"trap_brick1_coinb2211",      gold, {{{5088,  336, 4, 2}, {5232,  336, 4, 2}}}},
    {"trap_brick1_coinb22111",     gold, {{{3104,  480, 4, 2}, {3184,  480, 4, 2}}}},
    {"trap_brick1_coinb23",        gold, {{{1648, 1424, 4, 2}, {1728, 1424, 4, 2}}}},
    {"trap_brick1_coinb231",       gold, {{{3296, 1072, 3, 3}}}},
    {"trap_brick1_coinb24",        gold, {{{3504,  480, 4, 2}, {3584,  480, 4, 2}}}},
    {"trap_brick1_coinb241",       gold, {{{2624,  528, 4, 2}, {2704,  528, 4, 2}}}},
    {"trap_brick1_coinb25",        gold, {{{1296,  880, 4, 2}, {1408,  880, 4, 2}}}},
    {"trap_brick1_coinb26",        gold, {{{3072,  576, 4, 2}, {3152,  576, 4, 2}}}},
    {"trap_brick1_coinb261",       gold, {{{4432,  896, 3, 3}}}},
    {"trap_brick1_coinb27",        gold, {{{ 992, 1440, 3, 2}, {1056, 1376, 3, 2}, {1120, 1312, 3, 2}}}},
    {"trap_brick1_coinb271",       gold, {{{3952,  432, 4, 2}, {4032,  432, 4, 2}}}},
    {"trap_brick1_coinb28",        gold, {{{1440,  704, 4, 2}, {1520,  704, 4, 2}}}},
    {"trap_brick1_coinb281",       gold, {{{3904,  704, 3, 3}}}},
    {"trap_brick1_coinb29",        gold, {{{ 688, 1088, 4, 2}, { 768, 1088, 4, 2}}}},
    {"trap_brick1_coinb291",       gold, {{{3088,  416, 3, 3}}}},
    {"trap_brick1a_coin",          gold, {{{ 704, 1312, 3, 2}, { 768, 1312, 3, 2}, { 832, 1312, 3, 2}}}},
    {"trap_brick1a_coin1",         gold, {{{2624, 1168, 3, 2}, {2688, 1104, 3, 2}, {2752, 1040, 3, 2}}}},
};
// clang-format on

}  // namespace

// Expands the grids into the corner positions of their coins, one cell of 16 units apart. For
// trap_brick1_coin1 the first grid, 2 rows by 4 columns from (1792, 1136), gives (1792, 1136),
// (1792, 1152), (1808, 1136) and so on to (1840, 1152). The second grid then starts at (1904,
// 1136). A grid with no rows or no columns adds nothing.
std::vector<Vec2> CoinBrick::Constants::coin_positions() const {
    std::vector<Vec2> positions;
    for (const Grid& grid : grids) {
        for (int column = 0; column < grid.colom; ++column) {
            // Rows run in the inner loop, so each column fills from top to bottom before the next
            // begins. Swapping the loops would keep the places but change the order in which coins
            // show, since on_bump() derives each delay from the order of this list.
            for (int row = 0; row < grid.row; ++row) {
                positions.push_back(Vec2(grid.x_set + column * cell, grid.y_set + row * cell));
            }
        }
    }
    return positions;
}

// The brick keeps its row by reference. That holds because the table has static storage and
// outlives every brick.
const CoinBrick::Constants* CoinBrick::row_of(const Kind& kind) {
    return row_in(coin_bricks, kind);
}

// Called from BumpBrick::step() once the brick has been struck, and only for a bump by the hero.
// Each coin gets its own delay: the 16 coins of trap_brick1_coin1 come after 4, 6, 8 and so on up
// to 4 + 15 * 2 = 34 frames.
void CoinBrick::on_bump() {
    int delay = first_coin_delay;
    for (const Vec2 at : row_.coin_positions()) {
        spawn_delayed_coin(room(), at, delay);
        delay += frames_between_coins;
    }
    // Spawned without a delay, so the reveal is already in the room when the first coin shows.
    // Rows that name none leave the pointer null.
    if (row_.reveal) room().spawn(*row_.reveal, position());
}

// Passes the break on to both sides. For a brick at x = 100 the probes are at 124 and 92, the
// middles of the cells that start at 116 and 84, and 5 units below the brick's top. Only
// trap_brick_coin is looked for, and its own on_break strikes nothing further, so the chain ends
// after one brick on each side.
void CoinBrick::on_break() {
    for (const Vec2 offset : neighbours) {
        // The search yields null where no such brick stands. A neighbour that the hero has already
        // struck starts its count again and breaks a little later.
        if (Brick* neighbour = room().find(kind::trap_brick_coin, position() + offset)) neighbour->strike();
    }
    // The base on_break() is empty, so the sound has to be played here. No coin is left in the
    // brick's own cell, because its coins come from the grids.
    play_break();
}

// Takes in the whole table, so a new row is registered without a change here.
void add_coin_bricks(Catalog& catalog) {
    catalog.add(coin_bricks);
}

}  // namespace driftpop
