#include "dev/threats.hpp"

#include <algorithm>
#include <cmath>

#include "core/actor.hpp"
#include "core/level_kinds.hpp"
#include "engine/physics.hpp"
#include "hero/boss_state.hpp"
#include "hero/enemy.hpp"
#include "hero/hazard.hpp"
#include "hero/hero.hpp"
#include "hero/water.hpp"
#include "traps/big_falling_blocks.hpp"
#include "traps/canon_shots.hpp"
#include "traps/canons.hpp"

namespace driftpop {
namespace threats {
namespace {

constexpr double touch_reach = 6;  // units round him: a shot may be a step away when the hit is found

const Kind* const harmful[] = {&kind::watter_a, &kind::obj_boss, &kind::obj_dog, &kind::trap_spine};

/// Whether a touch hurts now: a laser that is off, or a stomped enemy, does not.
bool can_hurt(const Instance& thing) {
    if (const auto* hazard = dynamic_cast<const Hazard*>(&thing)) return hazard->hurts();
    if (const auto* enemy = dynamic_cast<const Enemy*>(&thing)) return !enemy->flip;
    return true;
}

/// Units a frame.
double speed_of(const Instance& thing) {
    if (!thing.has_body()) return 0;
    const Vec2 velocity = thing.body().velocity();
    return std::hypot(velocity.x, velocity.y);
}

}  // namespace

std::span<const Kind* const> harmful_kinds() {
    return harmful;
}

const Instance* first_touching(Room& room, const Box& hero) {
    for (const bool touching : {true, false}) {
        for (const Kind* suspect : harmful) {
            for (const Instance* found : room.all(*suspect)) {
                // What is a step away now, or a frame's flight: fast things are found in the frame before.
                const double reach = touching ? 0 : touch_reach + speed_of(*found);
                if (Probe(hero.grown(reach)).meets(*found) && can_hurt(*found)) return found;
            }
        }
    }
    const Box head{hero.left, hero.top - touch_reach, hero.right, hero.top};
    return room.find(kind::big_block, head);
}

Box line_of_fire(const Instance& canon, double length) {
    const Muzzle muzzle = muzzle_of(canon);
    // A shot turned upright is the same ball: what it sweeps is as wide as its widest extent.
    const Box shot = kind::trap_fire_ball.box();
    const double half = std::max({-shot.left, shot.right, -shot.top, shot.bottom});
    const Box born = Box{-half, -half, half, half}.moved(muzzle.at);
    const Box gone = born.moved(muzzle.heading * length);
    return {std::min(born.left, gone.left), std::min(born.top, gone.top), std::max(born.right, gone.right),
            std::max(born.bottom, gone.bottom)};
}

std::string_view name_of(const Instance* culprit) {
    if (!culprit) return "a shot or a crush";
    return culprit->kind().is(kind::watter_a) ? "water" : culprit->kind().name();
}

}  // namespace threats

namespace {

constexpr double successor_reach = 8;  // units between a thing and what hatches from it or replaces it
constexpr long hidden_stage = frames_per_second / 2;  // frames for which a thing may be unseen between forms

/// Any corner of the part of its box within the view counts: a long bar is in sight as soon as its tip is,
/// and a lake wider than the view as soon as its shore is.
bool in_view(Room& room, const Instance& instance) {
    const Box whole = instance.box();
    const Rect& view = room.view;
    const Box box{std::max(whole.left, view.x), std::max(whole.top, view.y),
                  std::min(whole.right, view.right()), std::min(whole.bottom, view.bottom())};
    if (box.left > box.right || box.top > box.bottom) return false;
    for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom},
                              Vec2{box.right, box.bottom}, box.middle()}) {
        if (On_Screen(room, corner)) return true;
    }
    return false;
}

/// Whether a canon's line of fire passes through a hero there. Anything else threatens him wherever he is.
bool aims_at(const Instance& thing, std::optional<Vec2> hero) {
    if (!thing.kind().is(kind::canon)) return true;
    constexpr double whole_room = 1e6;  // units
    return hero && overlap(Hero::own_box.moved(*hero), threats::line_of_fire(thing, whole_room));
}

/// Every threat and every source of one that is awake.
std::vector<Instance*> watched_in(Room& room) {
    std::vector<Instance*> all;
    std::vector<const Kind*> kinds(threats::harmful_kinds().begin(), threats::harmful_kinds().end());
    kinds.push_back(&kind::canon);
    kinds.push_back(&kind::big_block);
    for (const Kind* kind : kinds) {
        const std::vector<Instance*> some = room.all(*kind);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace

void Witness::update(Room& room, long frame) {
    frame_ = frame;
    const Hero* hero = find_hero(room);
    const bool in_play = hero && !hero->is_parked();
    hero_before_ = hero_;
    if (in_play) hero_ = hero->position();

    std::vector<Sighting> gone;
    forget_the_unseen(room, gone);
    std::erase_if(lately_gone_, [&](const Gone& old) { return frame - old.frame > hidden_stage; });
    for (const Sighting& sighting : gone) lately_gone_.push_back({sighting, frame});
    sight_the_new(room, frame);

    suspect_before_ = suspect_;
    suspect_ = in_play ? suspect_at(room, hero->position()) : Suspect{};
}

void Witness::forget_the_unseen(Room& room, std::vector<Sighting>& gone) {
    std::erase_if(seen_, [&](Sighting& sighting) {
        if (!sighting.instance) gone.push_back(sighting);
        const bool seen = sighting.instance && sighting.instance->is_awake() &&
                          in_view(room, *sighting.instance) && aims_at(*sighting.instance, hero_);
        if (seen) sighting.box = sighting.instance->box();
        return !seen;
    });
}

void Witness::sight_the_new(Room& room, long frame) {
    std::vector<const Instance*> awake_now;
    for (Instance* instance : watched_in(room)) {
        awake_now.push_back(instance);
        if (since(instance) || !in_view(room, *instance) || !aims_at(*instance, hero_)) continue;
        const Box box = instance->box();
        const Box near = box.grown(successor_reach);
        long first = frame;
        bool made_in_view = false;  // it, or what it came from, appeared in view out of nothing
        const auto descends_from = [&](const Sighting& source) {
            if (source.since >= first) return;
            first = source.since;
            made_in_view = source.made_in_view;
        };
        const bool newborn = !std::binary_search(awake_before_.begin(), awake_before_.end(), instance);
        // What another turned into stands where that one was, at once or after a moment unseen (a boss
        // that rolls up and hangs before it drops).
        for (const auto& [before, gone_in] : lately_gone_) {
            if ((gone_in == frame || newborn) && overlap(before.box, near)) descends_from(before);
        }
        // What was born in this frame hatched from what it was born beside.
        if (newborn) {
            for (const Sighting& source : seen_) {
                if (source.instance.get() != instance && overlap(source.box, near)) descends_from(source);
            }
        }
        seen_.push_back({instance, first, box, first == frame ? newborn : made_in_view});
    }
    std::sort(awake_now.begin(), awake_now.end());
    awake_before_ = std::move(awake_now);
}

Witness::Suspect Witness::suspect_at(Room& room, Vec2 hero) const {
    const Instance* found = threats::first_touching(room, Hero::own_box.moved(hero));
    if (!found) return {.culprit = threats::name_of(nullptr), .place = hero};
    const Sighting* sighting = sighting_of(found);
    return {.found = true,
            .culprit = threats::name_of(found),
            .since = sighting ? std::optional(sighting->since) : std::nullopt,
            .place = hero,
            .made_in_view = sighting && sighting->made_in_view};
}

Witness::Blame Witness::blame() const {
    // A shot that bursts on him is gone by the end of the frame: then it was beside him in the one before.
    const Suspect& suspect = suspect_.found || !suspect_before_.found ? suspect_ : suspect_before_;
    Blame blame{.culprit = suspect.culprit.empty() ? threats::name_of(nullptr) : suspect.culprit};
    if (suspect.since) blame.in_sight = frame_ - *suspect.since;
    blame.made_in_view = suspect.made_in_view;
    if (!suspect.culprit.empty()) blame.place = suspect.place;
    if (!blame.place && hero_) blame.place = hero_;
    return blame;
}

std::optional<long> Witness::since(const Instance* instance) const {
    const Sighting* sighting = sighting_of(instance);
    return sighting ? std::optional(sighting->since) : std::nullopt;
}

const Witness::Sighting* Witness::sighting_of(const Instance* instance) const {
    if (!instance) return nullptr;
    for (const Sighting& sighting : seen_) {
        if (sighting.instance.get() == instance) return &sighting;
    }
    return nullptr;
}

}  // namespace driftpop
