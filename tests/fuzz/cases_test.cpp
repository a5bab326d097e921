/*
 * Replays the stored inputs of each fuzz target, one folder per target name, and expects Run to
 * let no exception out.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/files.hpp"
#include "fuzz/targets.hpp"

namespace fuzz {
namespace {

class FuzzCases : public testing::TestWithParam<const char*> {};

TEST_P(FuzzCases, EndInAClearErrorOrARunningGame) {
    for (const auto& file : std::filesystem::directory_iterator(std::string("tests/fuzz/cases/") + GetParam())) {
        const std::string input = engine::ReadFile(file.path());
        // Run passes over an input whose first line names no project file, so without this check a
        // renamed asset would leave its case passing untested.
        ASSERT_TRUE(std::filesystem::exists(input.substr(0, input.find('\n')))) << file;
        EXPECT_NO_THROW(fuzz::Run(TargetNamed(GetParam()), input)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Values("save", "static_data", "template", "sheet"),
                         [](const auto& target) { return target.param; });

}  // namespace
}  // namespace fuzz
