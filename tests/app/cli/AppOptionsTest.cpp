// The command line: seconds of game time are a number the run can count, or the program says what is
// wrong with the value and does not start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "platform/core/Version.h"
#include "scenes/Content.h"

namespace {

bool Parse(std::vector<std::string> args, app::AppOptions& options, int& exitCode) {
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
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const bool ok = Parse({"--headless", "--seconds", c.value}, options, exitCode);
        const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, c.accepted) << said;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(options.seconds, c.seconds);
        } else {
            EXPECT_NE(exitCode, 0);
            EXPECT_NE(said.find(c.value), std::string::npos) << "the message names the value: " << said;
        }
    }
}

// Packagers and help2man read this line: the name, one space, the version the build declares.
TEST(AppOptionsTest, VersionPrintsNameAndVersionAndExitsCleanly) {
    app::AppOptions options;
    int exitCode = -1;
    testing::internal::CaptureStdout();
    const bool go = Parse({"--version"}, options, exitCode);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(go);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(out, "fingertip " + std::string(platform::AppVersion()) + "\n");
    EXPECT_FALSE(platform::AppVersion().empty());
}

}  // namespace
