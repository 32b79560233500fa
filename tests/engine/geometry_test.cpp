/*
 * Pins the edge rule of overlap(): a box from 0 to 15 is met at -0.5 but no longer at 15.5.
 */
#include "engine/geometry.hpp"

#include <gtest/gtest.h>

namespace driftpop {

TEST(Geometry, BoxesMeetWithinHalfAUnitOfAnEdge) {
    constexpr Box block{0, 0, 15, 15};
    const auto meets_at = [&](double x) { return overlap(Box{x, 5, x, 5}, block); };
    EXPECT_FALSE(meets_at(-0.51));
    EXPECT_TRUE(meets_at(-0.5));
    EXPECT_TRUE(meets_at(15.49));
    EXPECT_FALSE(meets_at(15.5));
}

}  // namespace driftpop
