#pragma once

#include "core/panel.hpp"

namespace driftpop {

/// The lower half of the character room: the fairy's three tiers for coins, and coins for a video.
class FairyShop {
public:
    /// Counts the tiers bought and adds the two touch keys to `keys`.
    void open(const Actor& host, ButtonKeys& keys);
    void handle_buttons(const Actor& host);
    void take_result(const Actor& host, const AsyncResult& result) const;
    void draw(const Actor& host, Canvas& canvas) const;

private:
    void buy(const Actor& host);

    Vec2 corner_;        ///< of its panel, in units
    int fairy_mode = 0;  ///< the tiers bought
};

}  // namespace driftpop
