#pragma once

#include "engine/short_list.hpp"
#include "pickups/brick.hpp"
#include "pickups/layer_owner.hpp"

/// A brick group closes a stretch of a level until its master is bumped. Its members find each other
/// by kind, however far apart they are.
namespace driftpop {

/// Takes the ground piece in its cell with it when it breaks, and leaves a coin.
class BrickSlave : public Brick {
    void on_break() override;
};

/// Draws the layer that pictures the closed stretch.
class TileEraser : public LayerOwner {
public:
    struct Constants {
        std::string_view layer;
    };

    /// Null for a kind that is no eraser.
    static const Constants* row_of(const Kind& kind);

    explicit TileEraser(const Constants& row) : LayerOwner(row.layer) {}

    void step() override {
        if (active) remove();
    }

    bool active = false;  ///< its master has switched it off
};

class BrickMaster : public BumpBrick {
public:
    struct Constants {
        const KindOf<BrickSlave>* slave;
        ShortList<const KindOf<TileEraser>*, 2> erasers;
    };

    /// Null for a kind that is no master.
    static const Constants* row_of(const Kind& kind);

    explicit BrickMaster(const Constants& row) : row_(row) {}

private:
    void on_break() override;

    const Constants& row_;
};

/// The erasers that visibility blockers follow.
namespace kind {
extern const KindOf<TileEraser> room_draw_tiles_delete;
extern const KindOf<TileEraser> room_draw_tiles_delete6;
extern const KindOf<TileEraser> room_draw_tiles_delete61;
}  // namespace kind

}  // namespace driftpop
