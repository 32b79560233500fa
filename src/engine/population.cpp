/*
 * Changes are only noted here, and the filtered and sorted lists are put right when next asked
 * for. note_change marks lists stale, awake() refilters a stale one and by_depth() repairs the
 * drawing order. Removed instances stay allocated until free_removed runs.
 */
#include "engine/population.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace driftpop {

const Population::List& Population::Members::awake() {
    if (stale) {
        cached_awake.clear();
        std::ranges::copy_if(all, std::back_inserter(cached_awake), &Instance::is_awake);
        stale = false;
    }
    return cached_awake;
}

// Visits the list of everyone, then those of the instance's kind and of each ancestor, so its kind
// must be set before add().
void Population::for_each_list_of(const Instance& instance, auto action) {
    action(everyone_);
    for (const Kind* kind = &instance.kind(); kind; kind = kind->def().parent) action(by_kind_[kind]);
}

Instance& Population::add(std::unique_ptr<Instance> instance) {
    Instance& added = *owned_.emplace_back(std::move(instance));
    added.serial_ = next_serial_++;
    for_each_list_of(added, [&](Members& members) {
        members.all.push_back(&added);
        members.cached_awake.push_back(&added);
    });
    by_depth_.push_back(&added);
    return added;
}

void Population::note_change(const Instance& instance) {
    for_each_list_of(instance, [](Members& members) { members.stale = true; });
    any_removed_ = any_removed_ || instance.is_removed();
    any_woken_ = any_woken_ || instance.is_awake();
}

void Population::free_removed() {
    if (!std::exchange(any_removed_, false)) return;
    std::erase_if(by_depth_, [](const Instance* instance) { return instance->is_removed(); });
    // The predicate needs the live instance to find its lists. cached_awake is left alone, since
    // note_change has marked it stale.
    std::erase_if(owned_, [&](const std::unique_ptr<Instance>& instance) {
        if (!instance->is_removed()) return false;
        for_each_list_of(*instance, [&](Members& members) { std::erase(members.all, instance.get()); });
        return true;
    });
}

const Population::List& Population::by_depth() {
    const auto behind = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
    };
    // An instance that slept may have been dropped from by_depth_, so waking one calls for a full
    // rebuild.
    if (std::exchange(any_woken_, false)) {
        by_depth_ = awake();
        std::ranges::sort(by_depth_, behind);
    }
    // From frame to frame only a few are out of order, so each of those is moved to its place.
    std::erase_if(by_depth_, [](const Instance* instance) { return !instance->is_awake(); });
    for (auto next = by_depth_.begin();
         (next = std::is_sorted_until(next, by_depth_.end(), behind)) != by_depth_.end();) {
        // Depths 30, 10, 20 stop at 20, which is rotated in front of 10. The part up to and
        // including `next` is then sorted, so the scan resumes there.
        std::rotate(std::upper_bound(by_depth_.begin(), next, *next, behind), next, next + 1);
    }
    return by_depth_;
}

}  // namespace driftpop
