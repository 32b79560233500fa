/*
 * Fades a cover layer out while the hero is in a secret area and back in once the area is empty.
 * Each zone is a row of one table, which gives its depth, its layer, the way its own box is
 * tested, further rectangles and, for some, a gate that depends on a trap. row_of finds the row of
 * a kind, and create takes the first opacity from it. Each step asks the gate first, then looks
 * for the hero, and moves the opacity one step towards the result, which the inherited draw uses.
 */
#include "pickups/secret_zone.hpp"

#include <algorithm>

#include "core/level_kinds.hpp"
#include "hero/hero.hpp"
#include "hero/revival.hpp"
#include "pickups/kind_table.hpp"
#include "pickups/kinds.hpp"
#include "traps/big_falling_blocks.hpp"
#include "traps/floats.hpp"

namespace driftpop {
namespace {

using enum SecretZone::TestBox;
using Gate = SecretZone::Gate;

constexpr double fade_speed = 0.1;  // opacity a frame
constexpr double trim = 5;          // units off the top of a trimmed box

// Holds what the covering zones have in common, so that a row of the table needs to give only the
// depth.
constexpr KindDef cover(int depth) {
    return {.parent = &kind::secret_parent, .box = one_cell, .depth = depth, .traits = trait::placeable};
}

/// The inverse zone hides nothing, so it is no `secret_parent`: an overlay freezes it with the level.
constexpr KindDef backdrop{
    .box = one_cell, .depth = 200, .traits = trait::placeable | trait::never_suspended};
// Lets a row of the table name its last value instead of ending in a bare true.
constexpr bool inverse = true;

// The trap is given as a function, so its kind is looked up when the gate is tested and not while
// this constant is built. With false, the zone runs only while no such block is in its trimmed
// box.
constexpr Gate without_wide_block{[]() -> const Kind& { return kind::trap_big_block_fall_active; }, false};
constexpr Gate without_narrow_block{[]() -> const Kind& { return kind::trap_big_block_fall_active31; },
                                    false};
// With true, the zone keeps its first opacity until the float is in its trimmed box.
constexpr Gate with_float{[]() -> const Kind& { return kind::trap_float1_down; }, true};
// Asks for the same float, but also accepts one that is up to 32 units below the zone's box.
constexpr Gate with_float_near{with_float.trap, true, 32};

// clang-format off
constexpr KindOf<SecretZone> zones[] = {
    //                    depth  layer      test box  {left, top, right, bottom} of each rectangle
    {"room1",       cover(-4), {"secret1", whole,   {{1328, 944, 1392, 1184}}}},
    {"room11",      cover(-4), {"secret2", whole,   {}}},
    {"room111",     cover(-4), {"secret3", trimmed, {{2272, 1216, 2304, 1264}}}},
    {"room12",      cover(-4), {"secret1", whole,   {}}},
    {"room1211",    cover(-4), {"secret3", whole,   {{2272, 464, 2592, 672}, {2208, 544, 2272, 768}}}},
    {"room121_jumpon", backdrop, {"secret3_1", whole,   {{2272, 464, 2592, 672}, {2208, 544, 2272, 768}}, nullptr, inverse}},
    {"room12211",   cover(-4), {"secret3", whole,   {}}},
    {"rooma",       cover(-4), {"secret4", whole,   {{2976, 768, 3040, 976}}}},
    {"rooma1",      cover(-4), {"secret2", trimmed, {{1888, 1088, 1936, 1120}}}},
    {"rooma11",     cover(-4), {"secret3", whole,   {{2336, 896, 2400, 928}}}},
    {"rooma2",      cover(-4), {"secret4", whole,   {{3024, 704, 3088, 736}}}},
    {"rooma21",     cover(-4), {"secret5", whole,   {}}},
    {"rooma5",      cover(-4), {"secret1", trimmed, {{688, 896, 752, 928},
                                                     {912, 896, 1040, 928},
                                                     {1008, 928, 1040, 990}}}},
    {"rooma51",     cover(-4), {"secret2", trimmed, {}}},
    {"rooma511",    cover(-4), {"secret3", trimmed, {}}},
    {"rooma5111",   cover(-4), {"secret4", trimmed, {{3216, 912, 3312, 960}, {3024, 720, 3056, 926}}}},
    {"rooma6",      cover(-4), {"secret1", trimmed, {}}},
    {"rooma6111",   cover(-4), {"secret4", trimmed, {}}},
    {"rooma61111",  cover(-4), {"secret5", trimmed, {{4368, 480, 4400, 512}, {4592, 448, 4624, 512}}}},
    {"rooma721",    cover(-4), {"secret4", trimmed, {{3392, 437, 3520, 492}}}},
    {"rooma7211",   cover(-4), {"secret5", trimmed, {{3397, 432, 3520, 492}}}},
    {"rooma8",      cover(-4), {"secret1", trimmed, {{2272, 416, 2336, 464}}}},
    {"rooma81",     cover(-4), {"secret2", trimmed, {{3056, 432, 3120, 496}}}},
    {"rooma8111",   cover(-4), {"secret4", trimmed, {{4816, 240, 4880, 272}}}},
    {"rooma911",    cover(-4), {"secret3", trimmed, {{4704, 352, 4768, 384}}}},
    {"rooma9111",   cover(-6), {"secret4", trimmed, {{4160, 656, 4224, 704}}}},
    {"roomb11",     cover(-4), {"secret1", trimmed, {{1392, 1552, 1456, 1696}, {1456, 1568, 1488, 1600}}}},
    {"roomb12",     cover(-4), {"secret1", trimmed, {{944, 2944, 992, 2976}}}},
    {"roomb121",    cover(-4), {"secret2", trimmed, {{2288, 2432, 2352, 2464}}, &without_wide_block}},
    {"roomb1211",   cover(-4), {"secret3", trimmed, {{3808, 2112, 3872, 2144}}}},
    {"roomb12111",  cover(-4), {"secret4", trimmed, {{4384, 1552, 4448, 1600}, {4192, 1552, 4224, 1565}}}},
    {"roomb131",    cover(-4), {"secret2", trimmed, {}, &without_narrow_block}},
    {"roomb1311",   cover(-4), {"secret3", trimmed, {{2784, 912, 2848, 944}}}},
    {"roomb131111", cover(-4), {"secret5", trimmed, {}}},
    {"roomb14",     cover(-4), {"secret1", trimmed, {{192, 2672, 512, 2800}}}},
    {"roomb141",    cover(-4), {"secret2", trimmed, {{2032, 1840, 2095, 1968}}}},
    {"roomb1411",   cover(-4), {"secret3", trimmed, {{3088, 1616, 3152, 1648}}}},
    {"roomb14111",  cover(-4), {"secret4", trimmed, {{4368, 1712, 4432, 1808}}}},
    {"roomb15",     cover(-4), {"secret1", trimmed, {{1296, 2240, 1360, 2272}}}},
    {"roomb151",    cover(-4), {"secret2", trimmed, {{3040, 1728, 3168, 1824}}}},
    {"roomb1511",   cover(-4), {"secret3", trimmed, {{3712, 1056, 3776, 1088}}}},
    {"roomb161",    cover(-4), {"secret2", trimmed, {{2976, 1904, 3088, 2048}}}},
    {"roomb17",     cover(-4), {"secret1", trimmed, {{2032, 1952, 2096, 1984}}}},
    {"roomb1711",   cover(-4), {"secret3", trimmed, {{3808, 1827, 3888, 1904}}}},
    {"roomb18",     cover(-4), {"secret1", trimmed, {{624, 1792, 656, 1888}}}},
    {"roomb181",    cover(-4), {"secret2", trimmed, {{1792, 1312, 1856, 1344}}}},
    {"roomb1811",   cover(-4), {"secret3", trimmed, {{2752, 1088, 2816, 1152}}}},
    {"roomb18111",  cover(-5), {"secret4", trimmed, {{4032, 400, 4112, 544}, {4112, 512, 4224, 544}}}},
    {"roomb19",     cover(-4), {"secret1", trimmed, {{320, 2672, 480, 2784}, {240, 2752, 336, 2880}}}},
    {"roomb1911",   cover(-4), {"secret3", trimmed, {{3440, 2448, 3536, 2608}}}},
    {"roomb19111",  cover(-4), {"secret4", trimmed, {{4240, 2656, 4320, 2816}}}},
    {"roomb21",     cover(-6), {"secret1", trimmed, {}, &with_float}},
    {"roomb2111",   cover(-4), {"secret3", trimmed, {{3920, 1040, 4016, 1136}, {3920, 1136, 3984, 1232}}}},
    {"roomb21111",  cover(-4), {"secret4", trimmed, {{4416, 1168, 4480, 1200}}}},
    {"roomb22",     cover(-6), {"secret1", trimmed, {{432, 1104, 464, 1168}}}},
    {"roomb2211",   cover(-6), {"secret3", trimmed, {}}},
    {"roomb22111",  cover(-6), {"secret4", trimmed, {{4624, 656, 4672, 704}}}},
    {"roomb23",     cover(-3), {"secret1", trimmed, {}}},
    {"roomb231",    cover(-5), {"secret2", trimmed, {}}},
    {"roomb23111",  cover(-4), {"secret4", trimmed, {{4704, 485, 4784, 512}}}},
    {"roomb24",     cover(-5), {"secret1", trimmed, {{368, 1200, 432, 1264}}}},
    {"roomb2411",   cover(-5), {"secret3", trimmed, {}}},
    {"roomb24111",  cover(-5), {"secret4", trimmed, {{5376, 352, 5456, 416}}}},
    {"roomb25",     cover(-6), {"secret1", trimmed, {}}},
    {"roomb2511",   cover(-6), {"secret4", trimmed, {}}},
    {"roomb261",    cover(-6), {"secret2", trimmed, {}, &with_float_near}},
    {"roomb271",    cover(-6), {"secret2", trimmed, {}}},
    {"roomb2711",   cover(-6), {"secret3", trimmed, {{2880, 608, 3040, 640}, {2784, 800, 2848, 864}}}},
    {"roomb27111",  cover(-6), {"secret4", trimmed, {{3360, 512, 3552, 544}}}},
    {"roomb28",     cover(-6), {"secret1", trimmed, {{1120, 1040, 1184, 1072}}}},
    {"roomb281",    cover(-6), {"secret2", trimmed, {{2384, 816, 2448, 848}}}},
    {"roomb29",     cover(-6), {"secret1", trimmed, {{1488, 752, 1520, 784}}}},
};
// clang-format on

}  // namespace

// The rows last as long as the program, so a zone can keep a reference to its row.
const SecretZone::Constants* SecretZone::row_of(const Kind& kind) {
    return row_in(zones, kind);
}

void SecretZone::step() {
    // A shut gate stops the opacity where it is, even halfway through a fade, and whether or not
    // the hero is inside.
    if (gate_is_shut()) return;
    // One comparison serves both sorts of zone. A plain one has inverse false, so an empty area
    // gives false == false and an opacity of 1, and a hero inside gives 0. For the inverse zone
    // the two results change places.
    const double wanted = is_occupied() == row_.inverse ? 1 : 0;
    // The sign picks the direction, so a full fade takes about ten frames, and a hero who turns
    // back halfway reverses it from the opacity reached so far. At the goal the sign is 0 and
    // nothing moves.
    alpha += fade_speed * sign(wanted - alpha);
    // Steps of 0.1 do not add up exactly in floating point. Without this, a tiny remainder could
    // keep the sign from becoming 0 and leave the opacity swinging a tenth around its goal.
    if (same(alpha, wanted)) alpha = wanted;
}

// Vertical positions grow downward, so adding to the top shortens the box from above: one from 100
// to 132 becomes one from 105 to 132.
Box SecretZone::trimmed_box() const {
    Box area = box();
    area.top += trim;
    return area;
}

bool SecretZone::gate_is_shut() const {
    if (!row_.gate) return false;
    // The gate looks at the trimmed box even where the row tests the whole box for the hero, and
    // it ignores the row's rectangles.
    Box area = trimmed_box();
    area.bottom += row_.gate->reach_below;
    // The gate is shut when the trap's presence differs from what the row asks for. For with_float
    // without a float that is false != true, so it is shut; for without_wide_block with a block in
    // the box it is true != false, so it is shut as well.
    return room().meets(row_.gate->trap(), area) != row_.gate->runs_with_trap;
}

bool SecretZone::is_occupied() const {
    const auto holds_hero = [this](const Box& area) {
        // Either of the two kinds is enough to count as the hero.
        return room().meets(kind::char_, area) || room().meets(kind::char_keep_secret, area);
    };
    // The search ends at the first area that holds the hero. The rectangles are room coordinates
    // and are tested as they stand, with no trim and wherever the zone itself is: room1 also opens
    // between 1328 and 1392 across and 944 and 1184 down. With an empty list only the zone's own
    // box counts.
    return holds_hero(row_.test_box == whole ? box() : trimmed_box()) ||
           std::ranges::any_of(row_.rectangles, holds_hero);
}

void add_secret_zones(Catalog& catalog) {
    // Passes the whole array, so a new row in the table is registered without a change here.
    catalog.add(zones);
}

}  // namespace driftpop
