/*
 * Turns one leg of a route into a box in the running room, and tells frame by frame whether the
 * hero has reached it or spoilt the leg. The constructor gathers the lines of the switches first,
 * because the lookup of the target searches them too and may settle on one. A thing that is
 * already taken, opened or broken makes the goal count as met instead of failing. Boxes are looked
 * up once, at construction. Ordinary goals are met by a state of the hero, but a switch only by
 * the moment of touching it, which play alone can see.
 */
#include "dev/pilot/goal.hpp"

#include <algorithm>

#include "enemies/bosses/arena.hpp"
#include "hero/exit_hole.hpp"
#include "pickups/brick.hpp"
#include "pickups/chest.hpp"
#include "pickups/star.hpp"
#include "traps/knock_block.hpp"

namespace driftpop::pilot {
namespace {

using Task = Leg::Task;

constexpr double farthest_target = 6 * cell;  // units from the cell that a leg names
// A strip 2 units wide and 208 high, so that crossing the trigger's line at nearly any height will
// do.
constexpr Box arena_entry{-1, -96, 1,
                          112};  // from the trigger; every boss's area includes what he can reach of it
constexpr double margin = 1;     // units by which he aims inside a thing's box

/// Where the hero's head strikes a block.
Box underside(const Box& block) {
    // A line without height, 2 units below the block: one from 32 to 48 with its bottom at 64
    // gives 32 to 47 at 66.
    return {block.left, block.bottom + 2, block.right - 1, block.bottom + 2};
}

std::vector<Instance*> instances_where(Room& room, auto accept) {
    // Suspended instances count as well, or things far from the hero would seem not to exist.
    // Awake ones come first, so box_of prefers them.
    std::vector<Instance*> found = room.awake_instances();
    for (Instance* sleeper : room.suspended_instances()) found.push_back(sleeper);
    std::erase_if(found, [&](const Instance* instance) { return !accept(*instance); });
    return found;
}

/// The lines at whose touch the knock blocks and the floor buttons switch.
std::vector<Box> switches_in(Session& session) {
    std::vector<Box> lines;
    for (const Instance* instance : instances_where(session.room(), [](const Instance&) { return true; })) {
        const Box box = instance->box();
        if (dynamic_cast<const KnockBlock*>(instance)) lines.push_back(underside(box));
        if (instance->kind().name() == "trap_button_15") {
            lines.push_back({box.left, box.top, box.right, box.top});
        }
    }
    return lines;
}

/// The box of the first of a kind, or of the first that meets an area.
std::optional<Box> box_of(Room& room, const Kind& kind, std::optional<Box> area = {}) {
    const auto found = instances_where(room, [&](const Instance& instance) {
        return instance.kind().is(kind) && (!area || overlap(instance.box(), *area));
    });
    return found.empty() ? std::nullopt : std::optional(found.front()->box());
}

/// Whether a cell and the one above it lie in ground that cannot be a brick's.
bool is_buried(Room& room, const Box& named) {
    const auto in_rock = [&](Vec2 point) {
        return room.find(kind::block, point, [](const Instance& block) {
            return block.kind() == kind::block && block.scale != Vec2{1, 1};
        });
    };
    // Both cells must be rock. A leg may name the floor itself, whose upper neighbour is open.
    return in_rock(named.middle()) && in_rock(named.middle() - Vec2{0, cell});
}

// Reads the room's data, not its instances, so a chest or brick that is gone by now still has its
// place here.
std::vector<Box> placed(const RoomData& room, auto accept) {
    std::vector<Box> boxes;
    for (const Placement& placement : room.placements) {
        if (accept(*placement.kind)) boxes.push_back(placement.kind->box().moved(placement.at));
    }
    return boxes;
}

std::optional<Box> nearest(const std::vector<Box>& boxes, Vec2 to) {
    const auto way = [&](const Box& box) { return distance(box.middle(), to); };
    const auto found = std::ranges::min_element(boxes, {}, way);
    // The end check comes first, as an empty list has no box to measure.
    return found != boxes.end() && way(*found) <= farthest_target ? std::optional(*found) : std::nullopt;
}

}  // namespace

Goal::Goal(const Leg& leg, Simulation& simulation)
    : task_(leg.task), end_frame_(simulation.watch().frame + leg.frames) {
    switches_ = simulation.ask(switches_in);
    const bool names_cell = task_ == Task::pass || task_ == Task::stand;
    if (names_cell && simulation.ask([&](Session& session) {
            return is_buried(session.room(), one_cell.moved(leg.corner));
        })) {
        throw std::runtime_error("that cell lies in the ground");
    }
    const auto area = simulation.ask([&](Session& session) { return find_area(leg, session); });
    // No box is an error only if the thing is not known to be gone. A goal that is gone gets the
    // hero's own box when the lookup gave none.
    if (!area && !is_gone_) throw std::runtime_error("there is no such thing, or none within six cells");
    area_ = area.value_or(simulation.watch().box());
    // Compares whole boxes, so find_area has to hand back a switch's line exactly as switches_
    // holds it.
    is_switch_ = std::ranges::count(switches_, area_) > 0;
    if (is_wait()) area_ = simulation.watch().box();
}

std::optional<Box> Goal::find_area(const Leg& leg, Session& session) {
    Room& room = session.room();
    const Box named = one_cell.moved(leg.corner);
    const auto inside = [](std::optional<Box> box) { return box ? box->grown(-margin) : box; };

    switch (task_) {
        case Task::star:
            is_gone_ = session.game().globals.char_get_star;
            return inside(box_of(room, kind::star));
        case Task::exit: return inside(box_of(room, kind::obj_black_hole));
        case Task::chest: {
            const auto marker = nearest(placed(room.data(), ChestMarker::row_of), named.middle());
            if (!marker) return std::nullopt;
            // The marker's box is shrunk by a third of a cell on each side, so that a chest next
            // to it does not match.
            const auto chest = box_of(room, kind::chest, marker->grown(-cell / 3.0));
            is_gone_ = !chest;
            return inside(chest);
        }
        case Task::bump: {
            std::vector<Box> lines =
                placed(room.data(), [](const Kind& kind) { return kind.is(kind::bump_brick); });
            std::ranges::transform(lines, lines.begin(), underside);
            lines.insert(lines.end(), switches_.begin(), switches_.end());
            const auto line = nearest(lines, underside(named).middle());
            // A switch stays where it is after a touch, so only a brick goes on to the test for
            // being gone.
            if (!line || std::ranges::count(switches_, *line) > 0) return line;
            // The line lies just under the brick, so a point half a cell higher falls inside it if
            // it still stands.
            is_gone_ = !box_of(room, kind::bump_brick, Box{}.moved(line->middle() - Vec2{0, cell / 2.0}));
            return line;
        }
        case Task::arena: {
            const auto triggers = instances_where(
                room, [](const Instance& instance) { return dynamic_cast<const ArenaTrigger*>(&instance); });
            if (triggers.empty()) return std::nullopt;
            return arena_entry.moved(triggers.front()->position());
        }
        default:
            for (const Box& line : switches_) {
                // The line of a knock block right above the cell lies at exactly named.top + 2 and
                // is refused; a button's line farther down in the cell is taken.
                const bool is_button_here = overlap(line, named) && line.top > named.top + 2;
                if (is_button_here) return line;
            }
            if (task_ != Task::stand) return named;
            // Up to the cell's top, so that naming the floor itself will do as well.
            return Box{named.left + cell / 4.0, named.top, named.right - cell / 4.0,
                       named.bottom - cell / 4.0};
    }
}

bool Goal::is_met(const Watch& hero) const {
    if (is_switch_) return false;  // only the moment of touching it counts
    switch (task_) {
        case Task::star: return hero.has_star;
        case Task::exit: return hero.has_left;
        case Task::arena: return !hero.in_control;
        case Task::wait: return hero.frame >= end_frame_;
        default: return is_gone_ || target().is_met(hero.box(), hero.ground.has_value());
    }
}

std::string_view Goal::play(Simulation& simulation, Beat beat, bool& met) const {
    const Input input = beat.input();
    const Watch& hero = simulation.watch();
    for (int frame = 0; frame < frames_per_beat; ++frame) {
        // A copy, since the hero's watch changes with the frame. Without it, a line that he
        // already overlaps would count as touched again in each frame.
        const Box before = hero.box();
        simulation.frame(input);
        if (!hero.mishap.empty()) return hero.mishap;
        if (hero.has_left && task_ != Task::exit) return "the exit hole";
        for (const Box& line : switches_) {
            if (!overlap(hero.box(), line) || overlap(before, line)) continue;
            // Once the goal is met, touching even the named switch again spoils the leg. For a
            // goal that is no switch, every line is a wrong one.
            if (met || line != area_) return "a switch or button that the route does not name";
            met = true;
        }
        // Stays true once set, but the rest of the beat is still played, and a mishap in it still
        // spoils the leg.
        met = met || is_met(hero);
    }
    return {};
}

}  // namespace driftpop::pilot
