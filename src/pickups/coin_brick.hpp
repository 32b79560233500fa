#pragma once

#include <vector>

#include "pickups/brick.hpp"
#include "pickups/layer_reveal.hpp"

namespace driftpop {

/// A bump brick that fills grids with coins. The grids lie at fixed places in the room, wherever the
/// brick stands, so each kind belongs to one spot of one level.
class CoinBrick : public BumpBrick {
public:
    struct Grid {
        int x_set = 0;  ///< the position of its top-left coin
        int y_set = 0;
        int row = 0;    ///< how many rows
        int colom = 0;  ///< how many columns
    };
    struct Constants {
        ShortList<Grid, 4> grids;
        const KindOf<LayerReveal>* reveal = nullptr;  ///< raises platforms under the grids

        /// Where its coins come, in the order in which they show: grid by grid, column by column.
        std::vector<Vec2> coin_positions() const;
    };

    /// Null for a kind that is no coin brick.
    static const Constants* row_of(const Kind& kind);

    explicit CoinBrick(const Constants& row) : row_(row) {}

private:
    void on_bump() override;
    void on_break() override;

    const Constants& row_;
};

}  // namespace driftpop
