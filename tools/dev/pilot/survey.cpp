/*
 * Runs the room ahead with the hero parked and notes its features once a tick. Those that hold
 * their place through the first ticks go into a grid of tiles; the rest are kept tick by tick and
 * looked up by frame. Later looks resume from a saved horizon and leave the simulation there, so a
 * caller that needs its own moment has to save and restore it.
 */
#include "dev/pilot/survey.hpp"

#include <algorithm>

#include "core/level_kinds.hpp"
#include "hero/enemy.hpp"
#include "hero/hazard.hpp"
#include "hero/hero.hpp"
#include "hero/water.hpp"

namespace driftpop::pilot {
namespace {

constexpr int ticks_to_be_fixed = 150;  // for which a thing must stay as it is to count as terrain
constexpr int ticks_per_look = 60;
constexpr double ledge_height = 8;  // units

Feature ground_feature(const Instance& block) {
    const Box box = block.box();
    const bool one_way = block.kind().has(trait::switches_own_body) ||
                         (block.kind().def().body.motion == Motion::carrying && box.height() <= ledge_height);
    // The block's address serves only to tell features apart. It points into the rewindable heap,
    // so it must not be followed once the simulation has moved on.
    return {box, one_way ? Feature::ledge : Feature::wall, &block, block.body().velocity()};
}

/// A hazard's box, down to the lowest row that hurts now: a raised crusher leaves most of its box free.
Box reach_of(const Hazard& hazard) {
    Box box = hazard.box();
    // Tests a row of no height across the whole width. The loop raises the bottom by 2 units at a
    // time until that row hurts or no more than a tile of height is left.
    const auto hurts_at = [&](double y) { return exact(Box{box.left, y, box.right, y}).meets(hazard); };
    while (box.height() > Terrain::tile && !hurts_at(box.bottom)) box.bottom -= 2;
    return box;
}

std::vector<Feature> features_of(Session& session) {
    Room& room = session.room();
    std::vector<Feature> found;
    for (const Instance* block : room.all(kind::block)) {
        if (block->body().is_on()) found.push_back(ground_feature(*block));
    }
    for (const Instance* block : room.suspended(kind::block)) {
        if (!block->kind().is(kind::block_knock)) found.push_back(ground_feature(*block));
    }
    for (const auto& pools : {room.all(kind::watter_a), room.suspended(kind::watter_a)}) {
        for (const Instance* water : pools) found.push_back({water->box(), Feature::harm, water});
    }
    for (const Hazard* hazard : room.all(kind::trap_spine)) {
        // The box of a turned blade says little about where the blade is.
        if (hazard->hurts() && std::fmod(hazard->angle, 90) == 0) {
            found.push_back({reach_of(*hazard), Feature::harm, hazard});
        }
    }
    for (const Enemy* enemy : room.all(kind::obj_dog)) {
        const bool sharp = enemy->kind().has(trait::always_harmful);
        found.push_back({enemy->box(), sharp ? Feature::harm : Feature::prey, enemy});
    }
    return found;
}

/// Above the room he sets nothing off, and every one-way platform is solid for him.
bool lift_hero_out(Session& session) {
    // `ask` stores whatever the question returns, so this cannot return void.
    Hero* hero = find_hero(session.room());
    if (!hero) return false;
    session.game().globals.camera_stop = true;
    hero->visible = false;
    hero->body().untie();
    hero->body().set_on(false);
    hero->move_to(Hero::parking_place);
    return true;
}

/// The index of a feature among some that are ordered by identity, if it is there and unmoved.
std::optional<std::size_t> find_unmoved(const std::vector<Feature>& ordered, const Feature& feature) {
    const auto found = std::ranges::lower_bound(ordered, feature.identity, {}, &Feature::identity);
    if (found == ordered.end() || found->identity != feature.identity) return std::nullopt;
    // Only the middles are compared: a bottom that rises by 2 units shifts the middle by 1 and
    // still counts as unmoved, while 4 units shift it by 2 and do not.
    if (distance(found->box.middle(), feature.box.middle()) > 1) return std::nullopt;
    return found - ordered.begin();
}

}  // namespace

Terrain::Terrain(Vec2 size) : columns_(tile_of(size.x)), rows_(tile_of(size.y)), tiles_(columns_ * rows_) {}

void Terrain::add(const Box& box, Feature::Sort sort) {
    // A tile counts when about half of it is covered.
    const int top = tile_of(box.top + tile / 2.0 - 1);
    // Along one axis, a wall from 4 to 20 runs from tile_of(7) = 0 to tile_of(17) = 2. One from 7
    // to 9 gives 1 and 0, so nothing is marked.
    const int bottom = sort == Feature::ledge ? top : tile_of(box.bottom - tile / 2.0 + 1);
    for (int row = std::max(top, 0); row <= std::min(bottom, rows_ - 1); ++row) {
        const int right = std::min(tile_of(box.right - tile / 2.0 + 1), columns_ - 1);
        for (int column = std::max(tile_of(box.left + tile / 2.0 - 1), 0); column <= right; ++column) {
            tiles_[row * columns_ + column] |= sort;
        }
    }
}

Survey::Survey(Simulation& simulation, int frames)
    : simulation_(simulation),
      first_frame_(simulation.watch().frame),
      terrain_(simulation.room().size),
      passing_ground_(simulation.room().size) {
    simulation.ask(lift_hero_out);
    std::vector<std::vector<Feature>> first_ticks;
    while (std::ssize(first_ticks) < ticks_to_be_fixed) {
        for (int count = 0; count < frames_per_tick; ++count) simulation.frame();
        first_ticks.push_back(simulation.ask(features_of));
    }
    horizon_ = simulation.save();

    std::vector<Feature> candidates = first_ticks.front();
    std::ranges::sort(candidates, {}, &Feature::identity);
    std::vector<int> sightings(candidates.size());
    // Each tick is compared with the first, not with the one before, so slow drift adds up: at 0.1
    // units a tick, a platform is more than 1 unit off after 11 ticks.
    for (const auto& features : first_ticks) {
        for (const Feature& feature : features) {
            if (const auto index = find_unmoved(candidates, feature)) ++sightings[*index];
        }
    }
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const Feature& feature = candidates[index];
        if (sightings[index] < ticks_to_be_fixed || feature.sort == Feature::prey) continue;
        // Keeps the order of the candidates, which the binary search in keep_movers needs.
        fixtures_.push_back(feature);
        terrain_.add(feature.box, feature.sort);
    }

    // Must wait until the fixtures are complete, since keep_movers strips them from each tick.
    for (auto& features : first_ticks) keep_movers(std::move(features));
    look_further(frames / frames_per_tick - ticks_to_be_fixed);
}

const std::vector<Feature>& Survey::movers(int frame) {
    // The first sample is taken two frames after the start: with first_frame_ = 100, frames 101
    // and 102 give tick 0 and frame 103 gives tick 1. Earlier frames are held to tick 0.
    const int tick = std::max(frame - first_frame_ - 1, 0) / frames_per_tick;
    while (tick >= std::ssize(ticks_)) look_further(ticks_per_look);
    // A deque that grows at its end leaves references to its elements valid, so earlier answers
    // outlast later looks.
    return ticks_[tick];
}

void Survey::look_further(int ticks) {
    simulation_.restore(horizon_);
    for (int tick = 0; tick < ticks; ++tick) {
        for (int count = 0; count < frames_per_tick; ++count) simulation_.frame();
        keep_movers(simulation_.ask(features_of));
    }
    horizon_ = simulation_.save_after(horizon_);
}

void Survey::keep_movers(std::vector<Feature> features) {
    std::erase_if(features,
                  [&](const Feature& feature) { return find_unmoved(fixtures_, feature).has_value(); });
    for (const Feature& feature : features) {
        if (feature.is_ground()) add_passing_ground(feature.box);
    }
    ticks_.emplace_back(features.begin(), features.end());
}

}  // namespace driftpop::pilot
