// The way across the world map: a node for each level, the dots between them, and what travels along.

#include <algorithm>

#include "baked/frontend.hpp"
#include "core/room_numbers.hpp"
#include "core/save_keys.hpp"
#include "core/wipes.hpp"
#include "frontend/kinds.hpp"
#include "frontend/world_map.hpp"

namespace driftpop {
namespace {

constexpr double node_pitch = 56;  // units from one node to the next

/// The whole height of the map at one x.
Probe meridian(double x) {
    return upright(x, 0, WorldMap::my_high);
}

std::string level_name(int level) {
    return room_name(room_number::of_level(level));
}

/// Moves to the right until it has left the room.
class Traveller : public Actor {
public:
    struct Constants {
        double speedx;  ///< units a frame
    };

    explicit Traveller(const Constants& row) : row_(row) {}
    void step() override {
        x += row_.speedx;
        if (box().left > room().size().x) remove();
    }

private:
    const Constants& row_;
};

/// Leaves a level that has just been won, pops the dots and reveals the next node.
constexpr KindOf<Traveller> walker{"object8071_active", {.picture = &pic::map_walker}, {0.5}};
/// Crosses the map unseen and sets everything bobbing, so that a wave runs along the path.
constexpr KindOf<Traveller> sweeper{"object807", {.box = Box{-2, -2, 1, 1}}, {2}};

/// Floats up and down about its place once the sweeper has passed.
class Bobber : public Actor {
public:
    void create() override {
        hold_frame(0);
        yset = y;
    }

    void step() override {
        if (omega > 0 ? greater(y, yset + reach) : less(y, yset - reach)) omega = -omega;
        speedy = std::clamp(speedy + omega, -top_speed, top_speed);
        y += speedy;
        if (!stop && room().meets(sweeper, meridian(x))) {
            stop = true;
            omega = acceleration;
        }
    }

private:
    static constexpr double reach = 2;            // units from its place at which it starts to turn
    static constexpr double top_speed = 0.1;      // units a frame
    static constexpr double acceleration = 0.01;  // units a frame, gained each frame

    double yset = 0;  ///< its place
    double speedy = 0;
    double omega = 0;   ///< its acceleration now
    bool stop = false;  ///< the sweeper has passed
};

class Dot : public Bobber {
public:
    void step() override {
        Bobber::step();
        if (!pop && room().meets(walker, meridian(x + 4))) {
            pop = true;
            image_speed = 1;
        }
    }
    void on_animation_end() override { show_popped(); }

    void show_popped() {
        pop = true;
        hold_frame(picture->frames - 1);
    }

private:
    bool pop = false;
};

constexpr KindOf<Dot> space_step{"space_step", {.picture = &pic::map_dot, .depth = 10}};

/// Starts the wipe to a level one frame after the tap.
class Relay : public Actor {
public:
    void step() override {
        if (!room_go_to || room().frame() == made_in_frame_) return;
        wipe_to(*this, *room_go_to);
        remove();
    }
    void create() override { made_in_frame_ = room().frame(); }

    std::optional<int> room_go_to;

private:
    int made_in_frame_ = 0;
};

constexpr KindOf<Relay> unlock_map{"unlock_map"};

class Node : public Bobber {
public:
    struct Constants {
        int level;
    };

    explicit Node(const Constants& row)
        : room_string(row.level), room_go_to(room_number::of_level(row.level)) {}

    void create() override {
        Bobber::create();
        const std::string level = level_name(room_string);
        draw_star = store().has(save_key::star(level));
        step_ = store().has(save_key::revealed(level));
        // No chest opens while the map is shown, so once is enough.
        const double opened = store().read(save_key::chest_count(level));
        chest_numb = static_cast<int>(std::clamp(opened, 0.0, pic::sprite435.frames - 1.0));
        hold_frame(step_ ? resting : unrevealed);
        if (store().has(save_key::won(level))) lead_on();
    }

    void on_pointer_enter() override {
        if (takes_pointer()) hold_frame(highlighted);
    }
    void on_pointer_leave() override {
        if (takes_pointer()) hold_frame(resting);
    }

    void on_tap() override {
        if (!takes_pointer()) return;
        globals().gui_controll = false;
        image_speed = 1;
        draw_base = true;
        if (store().has("star_" + std::to_string(room_string) + "_unlock")) {
            wipe_to(*this, room_go_to);
        } else {
            room().spawn(unlock_map, position(), depth).room_go_to = room_go_to;
        }
    }

    void on_timer(int /*id*/) override { room().spawn(walker, position(), depth); }

    void step() override {
        Bobber::step();
        if (step_) return;
        if (Instance* arrived = room().find(walker, meridian(x - 16))) {
            step_ = true;
            play_reveal();
            store().write(save_key::revealed(level_name(room_string)), 1);
            arrived->remove();
        }
    }

    void on_animation_end() override { hold_frame(resting); }

    void draw(Canvas& canvas) override {
        if (draw_base || (frame() != unrevealed && is_still())) {
            canvas.picture(pic::spr_space_base, 0, position());
        }
        draw_self(canvas);
        if (!step_) return;
        if (draw_star) canvas.picture(pic::sprite436, frame(), position());
        if (!is_boss_level()) canvas.picture(pic::sprite435, chest_numb, {x, y + 18});
    }

    void play_reveal() { animate(*picture); }

private:
    enum Frame { unrevealed, resting, highlighted };
    static constexpr int walker_delay = 50;  // frames

    bool is_boss_level() const { return room_string % levels_per_world == 0; }
    bool is_still() const { return image_speed == 0; }
    bool takes_pointer() const { return step_ && is_still() && globals().gui_controll; }

    /// For a level that has been won: if the path ends here, shows the player where it goes on.
    void lead_on() {
        const std::string next = level_name(room_string + 1);
        const bool next_revealed = store().has(save_key::revealed(next));
        const bool is_frontier = !store().has(save_key::won(next));
        const double path_end = next_revealed ? x + node_pitch : x;
        if (!next_revealed && room_string < level_count) set_timer(0, walker_delay);
        WorldMap* map = room().first(kind::swipe_controll);
        if (map && (is_frontier || !next_revealed)) map->look_at(path_end);
        if (!is_frontier) return;
        globals().step_x_active = path_end;
        for (Dot* dot : room().all(space_step)) {
            if (dot->x < globals().step_x_active) dot->show_popped();
        }
    }

    int room_string;  ///< the level's number
    int room_go_to;
    int chest_numb = 0;      ///< chests opened in the level
    bool step_ = false;      ///< it is revealed
    bool draw_star = false;  ///< the level's star is banked
    bool draw_base = false;  ///< it has been tapped
};

constexpr KindDef node{.box = Box{-15, -15, 14, 14}, .tappable = true};

// clang-format off
constexpr KindOf<Node> nodes[] = {
    {"map_1",  node.with(pic::map_node_1),  {1}},  {"map_2",  node.with(pic::map_node_2),  {2}},
    {"map_3",  node.with(pic::map_node_3),  {3}},  {"map_4",  node.with(pic::map_node_4),  {4}},
    {"map_5",  node.with(pic::map_node_5),  {5}},  {"map_6",  node.with(pic::map_node_6),  {6}},
    {"map_7",  node.with(pic::map_node_7),  {7}},  {"map_8",  node.with(pic::map_node_8),  {8}},
    {"map_9",  node.with(pic::map_node_9),  {9}},  {"map_10", node.with(pic::map_node_10), {10}},
    {"map_11", node.with(pic::map_node_11), {11}}, {"map_12", node.with(pic::map_node_12), {12}},
    {"map_13", node.with(pic::map_node_13), {13}}, {"map_14", node.with(pic::map_node_14), {14}},
    {"map_15", node.with(pic::map_node_15), {15}}, {"map_16", node.with(pic::map_node_16), {16}},
    {"map_17", node.with(pic::map_node_17), {17}}, {"map_18", node.with(pic::map_node_18), {18}},
    {"map_19", node.with(pic::map_node_19), {19}}, {"map_20", node.with(pic::map_node_20), {20}},
    {"map_21", node.with(pic::map_node_21), {21}}, {"map_22", node.with(pic::map_node_22), {22}},
    {"map_23", node.with(pic::map_node_23), {23}}, {"map_24", node.with(pic::map_node_24), {24}},
    {"map_25", node.with(pic::map_node_25), {25}}, {"map_26", node.with(pic::map_node_26), {26}},
    {"map_27", node.with(pic::map_node_27), {27}}, {"map_28", node.with(pic::map_node_28), {28}},
    {"map_29", node.with(pic::map_node_29), {29}}, {"map_30", node.with(pic::map_node_30), {30}},
};
// clang-format on

/// Lies on the first node and, if that is hidden, lets it appear.
class FirstNodeMarker : public Actor {
public:
    void step() override {
        Node* first = room().find(nodes[0], position());
        if (!first || first->visible) return;
        first->visible = true;
        first->play_reveal();
        remove();
    }
};

constexpr KindOf<FirstNodeMarker> first_node_marker{"object804"};

}  // namespace

void add_map_path(Catalog& catalog) {
    catalog.add(walker, sweeper, space_step, unlock_map, nodes, first_node_marker);
}

}  // namespace driftpop
