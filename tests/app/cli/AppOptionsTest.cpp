// The command line: seconds of game time are a number the run can count, or the program says what is
// wrong with the value and does not start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "platform/core/Version.h"
#include "scenes/Content.h"

namespace {

// Parse turns a list of strings into the argc and argv of a real program start and hands them to
// the option parser. The tests then look at three results together: whether the program should go
// on, the exit code, and the text printed. A false return means the run does not start, which
// covers both faults and requests such as help and version, and the exit code tells the two apart.
bool Parse(std::vector<std::string> args, app::AppOptions& options, int& exitCode) {
    // The program's name goes in as argv[0] before any pointer is taken, because inserting moves
    // the strings and would leave earlier pointers dangling.
    args.insert(args.begin(), "fingertip");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, exitCode,
                             scenes::DefaultResourcesRoot());
}

TEST(AppOptionsTest, SecondsMustBeACountableNumber) {
    struct Case {
        const char* value;
        bool accepted;
        float seconds;
    };
    const Case cases[] = {
        {"30", true, 30},     {"0", true, 0},      {"2.5", true, 2.5f}, {"nan", false, 0},  {"abc", false, 0},
        {"1e30", false, 0},   {"inf", false, 0},   {"-5", false, 0},    {"12s", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        app::AppOptions options;
        int exitCode = 0;
        // Both streams are captured, so the test does not depend on which one carries the message.
        // Each capture must be read back before the next case starts its own, as GoogleTest allows
        // one at a time for each stream.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const bool ok = Parse({"--headless", "--seconds", c.value}, options, exitCode);
        const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, c.accepted) << said;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(options.seconds, c.seconds);
        } else {
            // The code started at 0, so a nonzero value was set by the parser.
            EXPECT_NE(exitCode, 0);
            EXPECT_NE(said.find(c.value), std::string::npos) << "the message names the value: " << said;
        }
    }
}

// Packagers and help2man read this line: the name, one space, the version the build declares.
TEST(AppOptionsTest, VersionPrintsNameAndVersionAndExitsCleanly) {
    app::AppOptions options;
    // Starting from -1 shows that the 0 expected below was really set.
    int exitCode = -1;
    testing::internal::CaptureStdout();
    const bool go = Parse({"--version"}, options, exitCode);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(go);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(out, "fingertip " + std::string(platform::AppVersion()) + "\n");
    EXPECT_FALSE(platform::AppVersion().empty());
}

// Every command line the program cannot run is exit code 2 with a reason, whichever part of the
// parser finds the fault; help is not a fault.
TEST(AppOptionsTest, EveryBadCommandLineExitsWithTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;  // a piece of what the program says
    };
    // The seed 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number
    // can hold. The largest that fits, ending in 615, is among the good lines below.
    const Case cases[] = {
        {{"--hours", "nan"}, "nan"},
        {{"--hours", "inf"}, "inf"},
        {{"--hours", "-inf"}, "inf"},
        {{"--hours", "0"}, "0"},
        {{"--hours", "2h"}, "2h"},
        {{"--seconds", "-inf"}, "inf"},
        {{"--seed", "-1"}, "negative"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--seed", "x"}, "x"},
        {{"--players", "0"}, "0"},
        {{"--jobs", "nan"}, "nan"},
        {{"--game", "chess"}, "chess"},
        {{"--no-such-flag"}, "no-such-flag"},
        {{"--seconds"}, "seconds"},
        {{"--window", "10x10"}, "10x10"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        app::AppOptions options;
        int exitCode = 0;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const bool ok = Parse(c.args, options, exitCode);
        const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << said;
        EXPECT_EQ(exitCode, 2) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    // These sit at the edges of what is allowed: a fraction of an hour, seed 0, the largest seed,
    // and a number in exponent form.
    const std::vector<std::vector<std::string>> good = {
        {"--hours", "0.5", "--seed", "0"}, {"--seed", "18446744073709551615"}, {"--hours", "1e2"}};
    for (const auto& args : good) {
        app::AppOptions options;
        int exitCode = 0;
        // args[1] is the value after the first flag, enough to tell which line failed.
        EXPECT_TRUE(Parse(args, options, exitCode)) << args[1];
    }
    app::AppOptions options;
    // The code starts at 1, so help must set it to 0 itself.
    int exitCode = 1;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Parse({"--help"}, options, exitCode));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--seed"), std::string::npos);
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
