#include "dev/pilot/judge.hpp"

#include <fmt/format.h>

#include <cmath>
#include <deque>

#include "core/room_numbers.hpp"
#include "dev/pilot/beats.hpp"
#include "dev/pilot/watch.hpp"
#include "hero/overlays.hpp"
#include "pickups/brick_group.hpp"
#include "pickups/chest.hpp"
#include "pickups/coin.hpp"
#include "pickups/coin_brick.hpp"
#include "pickups/secret_zone.hpp"
#include "pickups/star.hpp"

namespace driftpop::pilot {
namespace {

constexpr int chests_per_level = 3;

/// A coin brick that is still to be bumped, or a secret zone still to be entered.
struct Errand {
    Handle<> instance;
    const SecretZone::Constants* zone;
    std::string fault;

    bool is_done() const { return zone ? instance->alpha != (zone->inverse ? 0 : 1) : !instance; }
};

std::vector<Errand> errands_in(Room& room) {
    std::vector<Errand> errands;
    for (const auto& instances : {room.awake_instances(), room.suspended_instances()}) {
        for (Instance* instance : instances) {
            const Kind& kind = instance->kind();
            const auto* zone = SecretZone::row_of(kind);
            if (!zone && !CoinBrick::row_of(kind)) continue;
            errands.push_back(
                {instance, zone,
                 fmt::format("{} at {} is never {}", kind.name(), cell_name(instance->box().middle()),
                             zone ? "entered" : "bumped")});
        }
    }
    return errands;
}

int coins_in(const RoomData& room) {
    int coins = 0;
    for (const Placement& placement : room.placements) {
        const Kind& kind = *placement.kind;
        if (const auto* brick = CoinBrick::row_of(kind)) {
            coins += static_cast<int>(brick->coin_positions().size());
        }
        if (kind == kind::obj_coin || kind == kind::trap_brick_coin ||
            dynamic_cast<BrickSlave*>(kind.make().get())) {
            ++coins;
        }
    }
    return coins;
}

void check_save(Session& session, const RoomData& room, std::vector<std::string>& faults) {
    const Store& store = session.game().store;
    const int level = level_of_room(room.name);
    int chests = 0;
    bool has_star = level > 0;
    for (const Placement& placement : room.placements) {
        has_star = has_star || *placement.kind == kind::star;
        if (!ChestMarker::row_of(*placement.kind)) continue;
        ++chests;
        if (!store.has(chest_key(placement.at))) {
            faults.push_back(
                fmt::format("the chest at {} is not opened", cell_name(placement.at - Vec2{0, 1})));
        }
    }
    const int wanted = level % levels_per_world == 0 ? 0 : chests_per_level;
    if (level > 0 && chests != wanted) {
        faults.push_back(fmt::format("the level has {} chests, not {}", chests, wanted));
    }
    if (has_star && store.read(room.name + "_star") != 1) faults.emplace_back("the star is not saved");
    if (!is_completed(session, room)) faults.emplace_back("the level is not completed");
}

/// The stretch of frames up to now in which he kept within `Verdict::idle_reach` of one place: the
/// middle of the box round all that stretch's positions. Measured from a fixed place instead, a
/// shuffle to either side of it, or a hop, would begin a new stretch with every step.
class Stay {
public:
    /// Adds where he is in this frame, and gives the frames that the stretch now spans.
    long add(int frame, Vec2 at) {
        places_.push_back({frame, at});
        while (!fits()) places_.pop_front();
        return places_.back().frame - places_.front().frame;
    }
    /// He is out of the player's hands: a stay ends.
    void end() { places_.clear(); }

private:
    struct Place {
        int frame;
        Vec2 at;
    };

    bool fits() const {
        Box around{places_.front().at.x, places_.front().at.y, places_.front().at.x, places_.front().at.y};
        for (const Place& place : places_) {
            around = {std::min(around.left, place.at.x), std::min(around.top, place.at.y),
                      std::max(around.right, place.at.x), std::max(around.bottom, place.at.y)};
        }
        // Half the diagonal: the farthest that a corner lies from the middle.
        return std::hypot(around.right - around.left, around.bottom - around.top) / 2 <= Verdict::idle_reach;
    }

    std::deque<Place> places_;
};

}  // namespace

std::string cell_name(Vec2 point) {
    return fmt::format("[{:.0f}, {:.0f}]", std::floor(point.x / cell), std::floor(point.y / cell));
}

bool is_completed(Session& session, const RoomData& room) {
    return session.game().store.read(room.name + "_unlock") == 1;
}

Verdict judge(const Assets& assets, const std::shared_ptr<const RoomData>& room, const Recording& recording) {
    Verdict verdict{.frames = recording.frames(), .coins_in_room = coins_in(*room)};
    try {
        to_beats(recording);
    } catch (const std::runtime_error& error) {
        verdict.faults.emplace_back(error.what());
    }
    // The whole game is played with one seed, and each playthrough has to fit into that.
    if (recording.seed != Recording{}.seed) verdict.faults.emplace_back("the seed is not the usual one");

    Session session(assets, {.room = room, .seed = recording.seed, .quiet = true});
    std::vector<Errand> errands = errands_in(session.room());
    Watch hero;
    Stay stay;
    for (Playback playback(recording); !playback.finished() && hero.mishap.empty();) {
        session.frame(playback.next());
        if (session.room().frame() == 0) break;  // the next room
        hero.update(session);
        if (!hero.in_control || hero.has_left) {
            stay.end();
        } else {
            verdict.longest_stay = std::max(verdict.longest_stay, stay.add(hero.frame, hero.position));
        }
        if (session.room().has(kind::game_retry)) hero.mishap = "the level-failed overlay";
        std::erase_if(errands, [](const Errand& errand) { return errand.is_done(); });
    }

    if (!hero.mishap.empty()) {
        verdict.faults.push_back(fmt::format("spoilt by {} at {} in frame {}", hero.mishap,
                                             cell_name(hero.box().middle()), hero.frame));
        return verdict;
    }
    for (const Errand& errand : errands) verdict.faults.push_back(errand.fault);
    check_save(session, *room, verdict.faults);
    verdict.coins_taken = static_cast<int>(session.game().globals.coins.get());
    return verdict;
}

}  // namespace driftpop::pilot
