/*
 * Sends spiked blocks round fixed lists of two or four waypoints. A repeating timer only picks the
 * next waypoint and clears the speed; the step that runs each frame does the moving, gaining speed
 * until the block is close and then setting it exactly on the point. The two share the index and
 * the speed, and neither waits for the other, so a row's period has to be long enough for its
 * longest dash.
 */
#include <array>

#include "baked/traps.hpp"
#include "hero/hazard.hpp"
#include "traps/kinds.hpp"

namespace driftpop {
namespace {

/// A spiked block that rests on a fixed point of its level and dashes to the next when its timer rings.
class WaypointBlock : public Hazard {
public:
    struct Constants {
        std::array<double, 4> x_set;  ///< the waypoints, in room coordinates
        std::array<double, 4> y_set;
        // Entries past this index are zero when a row lists fewer than four points, so a larger
        // value would send the block to the room's origin. A row with two points has 1 here, and 3
        // is the highest that the arrays allow.
        int imax;  ///< the index of the last one
        // Also an index. Two rows with the same four points and timing but starts 0 and 2 keep
        // their blocks at opposite corners of the loop, if both are created together.
        int start;
        // Runs from creation to the first dash. With a wait of 80 and a period of 100, the timer
        // rings at frames 80, 180, 280 and so on.
        int first_wait;  ///< frames
        int period;      ///< frames
    };

    // The block heads for its starting waypoint from the first step, before any timer has rung, so
    // one placed elsewhere in the room travels there first.
    explicit WaypointBlock(const Constants& row) : row_(row), index_(row.start) {}

    void create() override { set_timer(0, row_.first_wait); }

    void on_timer(int /*id*/) override {
        // Wraps to the first point after the last: with start 2 and imax 3 the block visits 2, 3,
        // 0, 1 and then 2 again.
        index_ = index_ < row_.imax ? index_ + 1 : 0;
        // The last dash leaves its final speed behind, and without this the next would set off at
        // that speed instead of from rest.
        spd_ = 0;
        // Counted from this ring and not from the arrival, so the period covers the dash as well
        // as the rest after it.
        set_timer(0, row_.period);
    }

    void step() override {
        const Vec2 waypoint{row_.x_set.at(index_), row_.y_set.at(index_)};
        // The speed grows before each move, so n frames cover 0.2 * n(n + 1) / 2 units. On a leg
        // of 96 units, 30 frames cover 93; the 3 that remain are within the limit, and frame 31
        // puts the block on the point. That leaves about 70 frames of rest in a period of 100.
        if (greater(distance(position(), waypoint), arrived_within)) {
            spd_ += omega;
            move_to(position() + step_toward(position(), waypoint, spd_));
        } else {
            // Takes up the last few units, so that small errors do not add up from lap to lap. It
            // repeats each frame while the block rests, which holds it in place.
            move_to(waypoint);
        }
    }

private:
    static constexpr double omega = 0.2;         // units a frame, gained each frame
    static constexpr double arrived_within = 4;  // units

    // A reference, so the row must outlive the block; the table below has static storage.
    const Constants& row_;
    // Stays within 0 to imax as long as the row's start does; at() throws for an index beyond the
    // arrays.
    int index_;
    // Keeps its last value while the block rests, and has no effect until the next dash, which
    // begins by clearing it.
    double spd_ = 0;
};

// Names no body, unlike the saws: these blocks are placed by move_to and not driven by a velocity.
constexpr KindDef spiked{.parent = &kind::trap_spine,
                         .picture = &pic::spr_waypoint_block,
                         .depth = 250,
                         .traits = trait::placeable};

// clang-format off
constexpr KindOf<WaypointBlock> waypoint_blocks[] = {
    //                                       x_set                     y_set         imax, start, wait, period
    {"trap_big_block1_room9_x",     spiked, {{544, 544},               {336, 432},               1, 0, 120, 100}},
    {"trap_big_block1_room9_x1",    spiked, {{640, 640},               {432, 336},               1, 0, 120, 100}},
    {"trap_big_block1_room9_x11",   spiked, {{1248, 1248, 1168, 1168}, {432, 352, 352, 432},     3, 0,  80, 100}},
    {"trap_big_block1_room9_x111",  spiked, {{1248, 1248, 1168, 1168}, {432, 352, 352, 432},     3, 2,  80, 100}},
    {"trap_big_block1_room9",       spiked, {{512, 512, 656, 656},     {432, 336, 336, 432},     3, 0,  80, 100}},
    {"trap_big_block11_room9",      spiked, {{512, 512, 656, 656},     {432, 336, 336, 432},     3, 2,  80, 100}},
    {"trap_big_block1_room11_x",    spiked, {{192, 192, 288, 288},     {400, 464, 464, 400},     3, 0, 120, 100}},
    {"trap_big_block1_room11_x1",   spiked, {{192, 192, 288, 288},     {400, 464, 464, 400},     3, 2, 120, 100}},
    {"trap_big_block1_room11_x2",   spiked, {{1088, 1184},             {224, 224},               1, 0, 120, 100}},
    {"trap_big_block1_room11_x3",   spiked, {{1584, 1584},             {352, 448},               1, 0, 120, 100}},
    {"trap_big_block1_room11_x31",  spiked, {{1648, 1648},             {352, 448},               1, 1, 120, 100}},
    {"trap_big_block1_room11_x311", spiked, {{1712, 1712},             {352, 448},               1, 0, 120, 100}},
    {"trap_big_block1_room12_x",    spiked, {{800, 992},               {288, 288},               1, 0, 120, 120}},
    {"trap_big_block1_room12_y",    spiked, {{816, 816},               {144, 208},               1, 0, 120, 100}},
    {"trap_big_block1_room12_y1",   spiked, {{896, 896},               {208, 144},               1, 0, 120, 100}},
    {"trap_big_block1_room17_y2",   spiked, {{592, 592},               {768, 800},               1, 0, 120,  80}},
    {"trap_big_block1_room17_y21",  spiked, {{656, 656},               {768, 800},               1, 0, 120,  80}},
    {"trap_big_block1_room17_y211", spiked, {{720, 720},               {768, 800},               1, 0, 120,  80}},
    {"trap_big_block1_room22_x",    spiked, {{1296, 1296, 1392, 1392}, {320, 400, 400, 320},     3, 0, 120, 120}},
    {"trap_big_block1_room22_x1",   spiked, {{1296, 1296, 1392, 1392}, {320, 400, 400, 320},     3, 2, 120, 120}},
    {"trap_big_block1_room6aa",     spiked, {{3760, 3760, 3904, 3904}, {416, 512, 512, 416},     3, 0, 120, 120}},
    {"trap_big_block1_room6aa1",    spiked, {{3760, 3760, 3904, 3904}, {416, 512, 512, 416},     3, 2, 120, 120}},
    {"trap_big_block1_room72",      spiked, {{576, 576, 672, 672},     {1392, 1488, 1488, 1392}, 3, 0, 120, 120}},
    {"trap_big_block1_room721",     spiked, {{576, 576, 672, 672},     {1392, 1488, 1488, 1392}, 3, 2, 120, 120}},
    {"trap_big_block1_room7211",    spiked, {{2944, 2944, 3040, 3040}, {720, 816, 816, 720},     3, 0, 120, 120}},
    {"trap_big_block1_room72111",   spiked, {{2944, 2944, 3040, 3040}, {720, 816, 816, 720},     3, 2, 120, 120}},
    {"trap_big_block1_room722",     spiked, {{3216, 3216, 3296, 3296}, {368, 464, 464, 368},     3, 0, 120, 120}},
    {"trap_big_block1_room7221",    spiked, {{3216, 3216, 3296, 3296}, {368, 464, 464, 368},     3, 2, 120, 120}},
    {"trap_big_block1_room8a",      spiked, {{3248, 3248, 3312, 3312}, {304, 400, 400, 304},     3, 0, 120, 120}},
    {"trap_big_block1_room8a1",     spiked, {{3248, 3248, 3312, 3312}, {304, 400, 400, 304},     3, 2, 120, 120}},
    {"trap_big_block1_room9a",      spiked, {{1696, 1696},             {1008, 1104},             1, 0, 120, 120}},
    {"trap_big_block1_room9a1",     spiked, {{1840, 1840},             {1008, 1104},             1, 1, 120, 120}},
    {"trap_big_block1_room9b",      spiked, {{4416, 4416, 4320, 4320}, {352, 448, 448, 352},     3, 0, 120, 120}},
    {"trap_big_block1_room9b1",     spiked, {{4416, 4416, 4320, 4320}, {352, 448, 448, 352},     3, 2, 120, 120}},
    {"trap_big_block1_room9b2",     spiked, {{4496, 4496, 4592, 4592}, {352, 448, 448, 352},     3, 0, 120, 120}},
    {"trap_big_block1_room9b21",    spiked, {{4496, 4496, 4592, 4592}, {352, 448, 448, 352},     3, 2, 120, 120}},
    {"trap_big_block1_room9b3",     spiked, {{4672, 4672, 4768, 4768}, {352, 448, 448, 352},     3, 0, 120, 120}},
    {"trap_big_block1_room9b31",    spiked, {{4672, 4672, 4768, 4768}, {352, 448, 448, 352},     3, 2, 120, 120}},
};
// clang-format on

}  // namespace

void add_waypoint_blocks(Catalog& catalog) {
    // The table goes in whole, so a new row needs no change here.
    catalog.add(waypoint_blocks);
}

}  // namespace driftpop
