#include <gmock/gmock.h>

#include "engine/core/files.hpp"
#include "playtest/monkey.hpp"
#include "playtest/soak.hpp"
#include "playtest/test_game.hpp"
#include "support/temp_folder.hpp"

namespace game {
namespace {

constexpr char RichSave[] = "tests/saves/rich.json";

void ExpectToSurviveTheMonkey(test::TestGame& game) {
    const test::MonkeyReport report = test::RunMonkey(game, 90);
    EXPECT_EQ(report.Failure, "") << report.LastActions;
}

TEST(Monkey, BreaksNothingInANewGame) {
    test::TestGame game;
    ExpectToSurviveTheMonkey(game);
}

TEST(Monkey, BreaksNothingInARichGame) {
    test::TestGame game({.Seed = 2});
    game.SetSave(engine::ReadFile(RichSave));
    ExpectToSurviveTheMonkey(game);
}

TEST(Soak, BattlesLeaveNothingBehind) {
    test::TestGame game;
    // Only the first location is open, so that the first battles load all that the others need.
    test::SaveStepsDone(game);
    game.SetFrameRate(10);
    // The first round only warms up: it differs from the others, as it starts without any progress.
    test::Soak(game, 2);
    const test::Census early = test::Soak(game, 2);
    const test::Census late = test::Soak(game, 2);

    std::ostringstream figures;
    early.Print(figures, "early");
    late.Print(figures, "late");
    EXPECT_FALSE(late.HasGrownSince(early)) << figures.str();
}

TEST(DataFolder, TheGamePlaysOnAndSaysSoWhenItCannotBeMade) {
    const test::TempFolder folder;
    // Unlike a permission, a file in the way stops root too.
    engine::ReplaceFile(folder / "file", "");
    test::MenuGame game({.DataFolder = folder / "file/data"});
    game.ExpectError("file/data");

    game.Click("Play");
    EXPECT_TRUE(game.RunUntil([&] { return game.Battle() != nullptr; }));
}

}  // namespace
}  // namespace game
