// The page's query string as options: each parameter as its flag, a bad one named and defaulted.
#include "app/cli/QueryOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// ParseQuery turns a query string into the same options the command line fills, plus a log switch
// and a list of problems. A good parameter changes its option. A bad one adds a line to the
// problems and leaves the default in place, and parsing carries on with the rest.
TEST(QueryOptionsTest, EveryParameterSetsItsOption) {
    // The leading question mark is optional: the queries further down leave it out.
    QueryOptions q = ParseQuery("?game=investigation&autoplay=1&seed=42&ads=flaky&splash=native&analytics=off&seconds=12.5&log=1");
    EXPECT_TRUE(q.problems.empty());
    EXPECT_EQ(q.options.game, "investigation");
    EXPECT_TRUE(q.options.autoplay);
    EXPECT_EQ(q.options.seed, 42u);
    EXPECT_EQ(q.options.ads, "flaky");
    EXPECT_EQ(q.options.splash, "native");
    EXPECT_EQ(q.options.analytics, "off");
    EXPECT_FLOAT_EQ(q.options.seconds, 12.5f);
    EXPECT_TRUE(q.log);
    // Values are percent-decoded before they are checked: %6B is the letter k, so the value reads
    // knife.
    EXPECT_EQ(ParseQuery("game=%6Bnife").options.game, "knife");
    EXPECT_TRUE(ParseQuery("").problems.empty());
}

TEST(QueryOptionsTest, ABadParameterIsNamedAndItsDefaultKept) {
    struct Case {
        const char* query;
        const char* named;
    };
    // A bad value is reported as name="value", while an unknown name such as colour is quoted by
    // itself. The last seed is larger than 64 bits can hold.
    const Case cases[] = {{"game=chess", "game=\"chess\""},     {"seed=-1", "seed=\"-1\""},
                          {"seed=12x", "seed=\"12x\""},         {"seconds=abc", "seconds=\"abc\""},
                          {"seconds=-5", "seconds=\"-5\""},     {"ads=sometimes", "ads=\"sometimes\""},
                          {"splash=", "splash=\"\""},           {"autoplay=yes", "autoplay=\"yes\""},
                          {"log=2", "log=\"2\""},               {"colour=red", "\"colour\""},
                          {"analytics=maybe", "analytics=\"maybe\""},
                          {"seed=99999999999999999999", "seed="}};
    const AppOptions defaults;
    for (const Case& c : cases) {
        QueryOptions only = ParseQuery(c.query);
        // This stops the test on a mismatch, because the next line reads the first problem.
        ASSERT_EQ(only.problems.size(), 1u) << c.query;
        EXPECT_NE(only.problems[0].find(c.named), std::string::npos) << only.problems[0];
        // The other options are compared as well, so a bad parameter may not disturb its
        // neighbours.
        EXPECT_EQ(only.options.game, defaults.game);
        EXPECT_EQ(only.options.seed, defaults.seed);
        EXPECT_EQ(only.options.seconds, defaults.seconds);
        EXPECT_EQ(only.options.ads, defaults.ads);
        EXPECT_EQ(only.options.autoplay, defaults.autoplay);
        EXPECT_EQ(only.options.analytics, defaults.analytics);
        EXPECT_FALSE(only.log);
    }
    // The good parameters beside a bad one still count.
    QueryOptions mixed = ParseQuery("game=chess&seed=9");
    EXPECT_EQ(mixed.options.seed, 9u);
    EXPECT_EQ(mixed.problems.size(), 1u);
}

}  // namespace
}  // namespace app
