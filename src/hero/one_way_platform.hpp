#pragma once

#include "core/level_kinds.hpp"

namespace driftpop {

/// Ground that is solid only while the hero's feet are level with its top or above it.
class OneWayPlatform : public Actor {
public:
    /// A platform so many units wide, with its top-left corner at its position.
    static constexpr KindDef def(double width) {
        return {.parent = &kind::block,
                .box = Box{0, 0, width - 1, 7},
                .traits = trait::switches_own_body,
                .body = fixed_body};
    }

    void create() override { step(); }
    void step() override;
};

/// Whether the probe meets ground other than a one-way platform.
bool meets_wall(Room& room, const Probe& probe);

/// These are invisible; tiles or their maker show them.
namespace kind {
extern const KindOf<OneWayPlatform> block_jump_on;
extern const KindOf<OneWayPlatform> block_jump_on32;
extern const KindOf<OneWayPlatform> block_jump_on48;
extern const KindOf<OneWayPlatform> block_jump_on64;
}  // namespace kind

}  // namespace driftpop
