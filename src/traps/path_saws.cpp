// Saws that travel along a path of the room: placed one by one, or as a ring that a button reverses.

#include "baked/traps.hpp"
#include "traps/floor_button.hpp"
#include "traps/kinds.hpp"
#include "traps/saws.hpp"

namespace driftpop {
namespace {

constexpr int saw_depth = 210;

// Saws on one path are told apart by their phase alone. The three on path1 start at 0, 1/3 and
// 2/3, a third of the path from one to the next, and run at the same speed.
class PathSaw : public Saw {
public:
    struct Constants {
        std::string_view path;
        double speed;  ///< units a frame
        double phase;  ///< the share of the path behind it at the start
    };

    explicit PathSaw(const Constants& row) : row_(row) {}
    void create() override { follow_path(row_.path, row_.speed, row_.phase); }

private:
    const Constants& row_;
};

// Not placeable itself: ring saws use it as it stands, because RingMaker spawns them, while path
// saws go through `saw`, which adds the trait.
constexpr KindDef blade{.parent = &kind::trap_spine, .picture = &pic::spr_saw, .depth = saw_depth};
constexpr KindDef saw = blade.with(trait::placeable);

// clang-format off
constexpr KindOf<PathSaw> path_saws[] = {
    //                                   path            speed phase
    {"trap_saw_follow_path1",       saw, {"path0_room6", 1,    0.25}},
    {"trap_saw_follow_path11",      saw, {"path0_room6", 1,    0.5}},
    {"trap_saw_follow_path111",     saw, {"path0_room6", 1,    0.75}},
    {"trap_saw_follow_room8",       saw, {"path1",       1,    0}},
    {"trap_saw_follow_room811",     saw, {"path1",       1,    1.0 / 3}},
    {"trap_saw_follow_room81",      saw, {"path1",       1,    2.0 / 3}},
    {"trap_saw_follow_room71_x",    saw, {"path2",       1,    0.25}},
    {"trap_saw_follow_room71_x1",   saw, {"path2",       1,    0.5}},
    {"trap_saw_follow_room71_x11",  saw, {"path2",       1,    0.75}},
    {"trap_saw_follow_room71_x111", saw, {"path2",       1,    1}},
    {"trap_saw_follow_path",        saw, {"path4",       1,    0}},
    {"trap_saw_follow_path12",      saw, {"path4",       1,    0.25}},
    {"trap_saw_follow_path121",     saw, {"path4",       1,    0.5}},
    {"trap_saw_follow_path1211",    saw, {"path4",       1,    0.75}},
    {"trap_saw_follow_path5",       saw, {"path5",       1,    0.25}},
    {"trap_saw_follow_path51",      saw, {"path5",       1,    0.5}},
    {"trap_saw_follow_path511",     saw, {"path5",       1,    0.75}},
    {"trap_saw_follow_path5111",    saw, {"path5",       1,    1}},
    {"trap_saw_follow_path97",      saw, {"path11",      0.8,  0.25}},
    {"trap_saw_follow_path971",     saw, {"path11",      0.8,  0.5}},
    {"trap_saw_follow_path9711",    saw, {"path11",      0.8,  0.75}},
    {"trap_saw_follow_path97111",   saw, {"path11",      0.8,  1}},
    {"trap_saw_follow_path972",     saw, {"path12",      0.8,  0.25}},
    {"trap_saw_follow_path9721",    saw, {"path12",      0.8,  0.5}},
    {"trap_saw_follow_path97211",   saw, {"path12",      0.8,  0.75}},
    {"trap_saw_follow_path972111",  saw, {"path12",      0.8,  1}},
};
// clang-format on

/// Reverses the ring each time that the hero steps onto it.
class RingButton : public FloorButton {
public:
    bool left = true;  ///< the ring runs forward along its path

private:
    // Changes only the flag. The ring saws read it in their own step, so the button needs to know
    // nothing of them.
    void on_press() override { left = !left; }
};

constexpr KindOf<RingButton> ring_button{
    "trap_button_saw_dir_room23",
    {.picture = &pic::spr_saw_button, .depth = saw_depth, .traits = trait::placeable}};

// Gets its path from take_place and not from a create of its own, because its share depends on a
// number that the maker hands out.
class RingSaw : public Saw {
public:
    // Also the divisor in take_place: place 3 starts at 3 / 9 of the path and place 9 at its end.
    // The cast there matters, as whole-number division would give 0 for places 1 to 8.
    static constexpr int ring_size = 9;

    /// `numb` is its place in the ring, from 1.
    void take_place(int numb) { follow_path("path3", speed, static_cast<double>(numb) / ring_size); }

    void step() override {
        const RingButton* button = room().first(ring_button);
        // Written anew every step, so the direction follows the button without any count of
        // presses. Without a button in the room the saw keeps the speed from take_place, which is
        // forward. The path is tested because it is written through.
        if (button && path) path->speed = button->left ? speed : -speed;
    }

private:
    static constexpr double speed = 1;  // units a frame
};

constexpr KindOf<RingSaw> ring_saw{"trap_saw_follow_room23", blade};

class RingMaker : public Actor {
public:
    void create() override {
        for (int numb = 1; numb <= RingSaw::ring_size; ++numb) {
            room().spawn(ring_saw, position()).take_place(numb);
        }
        // The maker's work is done once the nine saws have their places; they go on without it.
        remove();
    }
};

constexpr KindOf<RingMaker> ring_maker{"trap_saw_room23_make", {.traits = trait::placeable}};

}  // namespace

void add_path_saws(Catalog& catalog) {
    catalog.add(path_saws, ring_maker, ring_saw, ring_button);
}

}  // namespace driftpop
