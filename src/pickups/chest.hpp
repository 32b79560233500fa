#pragma once

#include <string>

#include "core/actor.hpp"

namespace driftpop {

/// What a room places for a chest: it says what the chest holds, makes it and goes.
class ChestMarker : public Actor {
public:
    struct Constants {
        int character;  ///< whose unlock points the chest raises, 2 to 9
        int points;
    };

    /// Null for a kind that is no chest marker.
    static const Constants* row_of(const Kind& kind);

    explicit ChestMarker(const Constants& row) : row_(row) {}

    void create() override;

private:
    const Constants& row_;
};

/// The saved key that tells that the chest at this position has been opened. It names no room and joins
/// the two numbers without a separator. Stored saves rely on that, so the rooms must keep the keys apart.
std::string chest_key(Vec2 position);

namespace kind {
/// Stands on its position until it has been opened.
extern const Kind& chest;
}  // namespace kind

}  // namespace driftpop
