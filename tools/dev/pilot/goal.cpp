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
constexpr Box arena_entry{-1, -96, 1,
                          112};  // from the trigger; every boss's area includes what he can reach of it
constexpr double margin = 1;     // units by which he aims inside a thing's box

/// Where the hero's head strikes a block.
Box underside(const Box& block) {
    return {block.left + 2, block.bottom + 2, block.right - 2, block.bottom + 2};
}

template <class Family>
std::vector<Box> boxes_of(Room& room) {
    std::vector<Box> boxes;
    for (const auto& instances : {room.awake_instances(), room.suspended_instances()}) {
        for (const Instance* instance : instances) {
            if (dynamic_cast<const Family*>(instance)) boxes.push_back(instance->box());
        }
    }
    return boxes;
}

/// The first of a kind, awake or not, that meets an area.
std::optional<Box> box_of(Room& room, const Kind& kind, std::optional<Box> area = {}) {
    for (const auto& instances : {room.all(kind), room.suspended(kind)}) {
        for (const Instance* instance : instances) {
            if (!area || overlap(instance->box(), *area)) return instance->box();
        }
    }
    return std::nullopt;
}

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
    return found != boxes.end() && way(*found) <= farthest_target ? std::optional(*found) : std::nullopt;
}

}  // namespace

Goal::Goal(const Leg& leg, Simulation& simulation)
    : task_(leg.task), end_frame_(simulation.watch().frame + leg.frames) {
    switches_ = simulation.ask([](Session& session) { return boxes_of<KnockBlock>(session.room()); });
    std::ranges::transform(switches_, switches_.begin(), underside);
    const auto area = simulation.ask([&](Session& session) { return find_area(leg, session); });
    if (!area && !is_gone_) throw std::runtime_error("there is no such thing, or none within six cells");
    area_ = area.value_or(simulation.watch().box());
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
            const auto chest = box_of(room, kind::chest, marker->grown(-cell / 3));
            is_gone_ = !chest;
            return inside(chest);
        }
        case Task::bump: {
            std::vector<Box> blocks =
                placed(room.data(), [](const Kind& kind) { return kind.is(kind::bump_brick); });
            for (const Box& box : boxes_of<KnockBlock>(room)) blocks.push_back(box);
            const auto block = nearest(blocks, named.middle());
            if (!block) return std::nullopt;
            const bool is_switch = std::ranges::count(switches_, underside(*block)) > 0;
            is_gone_ = !is_switch && !box_of(room, kind::bump_brick, block->grown(-cell / 3));
            return underside(*block);
        }
        case Task::arena:
            for (const auto& instances : {room.awake_instances(), room.suspended_instances()}) {
                for (const Instance* instance : instances) {
                    if (dynamic_cast<const ArenaTrigger*>(instance))
                        return arena_entry.moved(instance->position());
                }
            }
            return std::nullopt;
        case Task::stand: return Box{named.left + 4, named.top + 4, named.right - 4, named.bottom - 4};
        default: return named;
    }
}

bool Goal::is_met(const Watch& hero) const {
    switch (task_) {
        case Task::star: return hero.has_star;
        case Task::exit: return hero.has_left;
        case Task::arena: return !hero.in_control;
        case Task::wait: return hero.frame >= end_frame_;
        case Task::stand: return hero.ground && overlap(hero.box(), area_);
        default: return is_gone_ || overlap(hero.box(), area_);
    }
}

std::string_view Goal::play(Simulation& simulation, Beat beat, bool& met) const {
    const Input input = beat.input();
    const Watch& hero = simulation.watch();
    for (int frame = 0; frame < frames_per_beat; ++frame) {
        const Box before = hero.box();
        simulation.frame(input);
        if (!hero.mishap.empty()) return hero.mishap;
        if (hero.has_left && task_ != Task::exit) return "the exit hole";
        for (const Box& line : switches_) {
            const Box reach{line.left - 2, line.top, line.right + 2, line.bottom};
            const bool bumps = overlap(hero.box(), reach) && !overlap(before, reach);
            if (bumps && (met || line != area_)) return "a switch that the route does not name";
        }
        met = met || is_met(hero);
    }
    return {};
}

}  // namespace driftpop::pilot
