// Sums and differences stop at the ends of the type, and are exact everywhere else.
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Checks SaturatingAdd and SaturatingSub on the same pairs of int64_t, each row holding both
// expected results, then the clamping for int at compile time.
TEST(SaturatingTest, StopsAtTheEndsAndIsExactInBetween) {
    using L = std::numeric_limits<int64_t>;
    struct Case {
        int64_t a, b, sum, difference;
    };
    // Rows sit on both sides of the limit: 0 - min is one more than max and stops there, while -1
    // - min is exactly max.
    const Case cases[] = {
        {2, 3, 5, -1},
        {-7, 4, -3, -11},
        {L::max(), 1, L::max(), L::max() - 1},
        {L::max() - 1, 1, L::max(), L::max() - 2},
        {L::min(), -1, L::min(), L::min() + 1},
        {L::min(), 1, L::min() + 1, L::min()},
        {0, L::min(), L::min(), L::max()},
        {-1, L::min(), L::min(), L::max()},
        {L::max(), L::max(), L::max(), 0},
        {L::min(), L::max(), -1, L::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(platform::SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(platform::SaturatingSub(c.a, c.b), c.difference);
    }
    // As static_asserts these also require both functions to stay usable in constant expressions.
    static_assert(platform::SaturatingAdd(std::numeric_limits<int>::max(), 5) == std::numeric_limits<int>::max());
    static_assert(platform::SaturatingSub(std::numeric_limits<int>::min(), 5) == std::numeric_limits<int>::min());
}

}  // namespace
