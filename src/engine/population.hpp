#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/instance.hpp"

namespace driftpop {

/// Owns a room's instances and keeps them listed by kind, always in creation order. Most of a level
/// sleeps, so each list has an awake part that is worked out again only after a change.
class Population {
public:
    using List = std::vector<Instance*>;

    Instance& add(std::unique_ptr<Instance> instance);
    /// Called when an instance has been suspended, woken or removed.
    void note_change(const Instance& instance);
    void free_removed();

    /// The lists hold only until the next change.
    const List& awake() { return everyone_.awake(); }
    const List& awake(const Kind& kind) { return by_kind_[&kind].awake(); }
    /// With the suspended ones and those removed in this frame.
    const List& all() const { return everyone_.all; }
    const List& all(const Kind& kind) { return by_kind_[&kind].all; }
    /// The awake ones from back to front.
    const List& by_depth();

private:
    struct Members {
        const List& awake();

        List all;
        List cached_awake;
        bool stale = false;
    };

    void for_each_list_of(const Instance& instance, auto action);

    std::vector<std::unique_ptr<Instance>> owned_;
    Members everyone_;
    std::unordered_map<const Kind*, Members> by_kind_;
    List by_depth_;
    bool any_woken_ = true;  ///< `by_depth_` lacks some and has to be made anew
    bool any_removed_ = false;
    int next_serial_ = 0;
};

}  // namespace driftpop
