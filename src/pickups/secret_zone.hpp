#pragma once

#include "engine/short_list.hpp"
#include "pickups/layer_owner.hpp"

namespace driftpop {

/// Draws a cover over a part of the level and fades it away while the hero is inside.
class SecretZone : public LayerOwner {
public:
    /// Which part of the zone's own box counts.
    enum class TestBox {
        whole,
        trimmed,  ///< all but its top rows, so that walking over the zone does not open it
    };
    /// A trap on whose presence in the trimmed box the zone depends. Otherwise the cover stays as it is.
    struct Gate {
        const Kind& (*trap)();
        bool runs_with_trap;     ///< else it runs only without it
        double reach_below = 0;  ///< units by which the box is grown downward
    };
    struct Constants {
        std::string_view layer;
        TestBox test_box;
        ShortList<Box, 3> rectangles;  ///< fixed places in the room that belong to the zone as well
        const Gate* gate = nullptr;
        bool inverse = false;  ///< it shows its layer only while the hero is inside
    };

    /// Null for a kind that is no zone.
    static const Constants* row_of(const Kind& kind);

    explicit SecretZone(const Constants& row) : LayerOwner(row.layer), row_(row) {}

    void create() override { alpha = row_.inverse ? 0 : 1; }
    void step() override;

private:
    Box trimmed_box() const;
    bool gate_is_shut() const;
    bool is_occupied() const;

    const Constants& row_;
};

}  // namespace driftpop
