/*
 * Checks the command line parser both ways: good arguments fill an Options and return nothing,
 * while a bad one returns a non-zero code and prints the usage.
 */
#include "game/app/options.hpp"

#include <gmock/gmock.h>

namespace game {
namespace {

std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    arguments.insert(arguments.begin(), "runewalk");
    return ParseCommandLine(int(arguments.size()), arguments.data(), options);
}

TEST(Options, SetOnlyWhatTheCommandLineNames) {
    Options options;
    EXPECT_FALSE(Parse({"--size", "768x1024", "--seed", "0", "--show-cheats", "--skip-tutorial"}, options));
    EXPECT_EQ(options.Size, (engine::PixelSize{768, 1024}));
    EXPECT_EQ(options.Seed, 0);
    EXPECT_EQ(options.Flags.DoNotShowCheat, false);
    EXPECT_EQ(options.Flags.DoNotShowTutorial, true);
    // A flag has three states: true, false, or empty when no argument named it.
    EXPECT_EQ(options.Flags.WildMagick, std::nullopt);
}

TEST(Options, AMistakeGivesTheUsageAndAFailure) {
    for (const char* mistake : {"--fly", "--size=540", "--size=0x960", "--size=540x960x2", "--size=540x99999",
                                "--seed=many", "--assets=/no/such/folder"}) {
        Options options;
        testing::internal::CaptureStderr();
        // An empty result, which means success, becomes 0 here and so fails the check as well.
        EXPECT_NE(Parse({mistake}, options).value_or(0), 0) << mistake;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Usage")) << mistake;
    }
}

}  // namespace
}  // namespace game
