// The sorted centres give the figures a sort of every centre gives (extent and order statistics),
// however the centres come, go and move: ties, zeros of both signs, infinities, and stale places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/CentreSpread.h"

using platform::CentreSpread;
using platform::Vector3;

namespace {

struct Held {
    Vector3 centre;
    CentreSpread::Places at = {0, 0, 0};
};

// Compares every figure with a full sort of the centres held.
void ExpectSameAsSorting(const CentreSpread& spread, const std::vector<Held>& held, const std::string& where) {
    ASSERT_EQ(spread.size(), held.size()) << where;
    ASSERT_TRUE(spread.ordered()) << where;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<float> column;
        for (const Held& h : held) column.push_back(h.centre[axis]);
        std::sort(column.begin(), column.end());
        for (size_t k = 0; k < column.size(); ++k) {
            // Equal values stand for each other: a zero of either sign is the same figure.
            ASSERT_TRUE(spread.Nth(axis, k) == column[k]) << where << ", axis " << axis << ", k " << k;
        }
        if (!column.empty()) {
            EXPECT_TRUE(spread.Low(axis) == column.front()) << where;
            EXPECT_TRUE(spread.High(axis) == column.back()) << where;
        }
    }
}

TEST(CentreSpread, MatchesASortOfEveryCentreThroughRandomChanges) {
    struct Case {
        const char* name;
        uint32_t seed;
        int grid;         // values on a grid of this many steps: many ties
        bool specials;    // zeros of both signs and infinities among them
    };
    const Case cases[] = {{"fine values", 1, 100000, false}, {"coarse grid", 2, 6, false}, {"specials", 3, 4, true}};
    for (const Case& c : cases) {
        std::mt19937 random(c.seed);
        std::uniform_int_distribution<int> step(-c.grid, c.grid);
        std::uniform_int_distribution<int> percent(0, 99);
        auto value = [&]() -> float {
            if (c.specials) {
                switch (percent(random) % 8) {
                    case 0: return -0.0f;
                    case 1: return 0.0f;
                    case 2: return std::numeric_limits<float>::infinity();
                    case 3: return -std::numeric_limits<float>::infinity();
                    default: break;
                }
            }
            return 0.25f * float(step(random));
        };
        CentreSpread spread;
        std::vector<Held> held;
        for (int round = 0; round < 2000; ++round) {
            const int what = percent(random);
            if (held.empty() || what < 30) {
                Held h{Vector3(value(), value(), value())};
                spread.Insert(h.centre, h.at);
                held.push_back(h);
            } else if (what < 50) {
                const size_t i = size_t(percent(random)) % held.size();
                ASSERT_TRUE(spread.Erase(held[i].centre, held[i].at)) << c.name;
                held[i] = held.back();
                held.pop_back();
            } else {
                // Mostly small moves, as between steps; now and then a jump on one axis only.
                Held& h = held[size_t(percent(random)) % held.size()];
                Vector3 to = h.centre;
                const int axis = percent(random) % 3;
                to[axis] = what < 90 && std::isfinite(to[axis]) ? to[axis] + 0.25f * float(percent(random) % 3 - 1) : value();
                ASSERT_TRUE(spread.Move(h.centre, to, h.at)) << c.name;
                h.centre = to;
            }
            ExpectSameAsSorting(spread, held, std::string(c.name) + ", round " + std::to_string(round));
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(CentreSpread, ANaNLeavesTheColumnsUnorderedUntilItGoes) {
    CentreSpread spread;
    Held a{Vector3(1, 2, 3)}, b{Vector3(4, std::nanf(""), 6)};
    spread.Insert(a.centre, a.at);
    spread.Insert(b.centre, b.at);
    EXPECT_FALSE(spread.ordered());
    EXPECT_EQ(spread.size(), 2u);
    const Vector3 healed(4, 5, 6);
    ASSERT_TRUE(spread.Move(b.centre, healed, b.at));
    b.centre = healed;
    EXPECT_TRUE(spread.ordered());
    ExpectSameAsSorting(spread, {a, b}, "after the move");
    EXPECT_FALSE(spread.Erase(Vector3(7, 7, 7), a.at)) << "a centre never held";
}

}  // namespace
