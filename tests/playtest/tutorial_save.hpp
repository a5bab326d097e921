#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace test {

class Playtest;

// The keys of the tutorial's steps in the save, in the order in which a new player completes them.
inline constexpr std::array<std::string_view, 7> TutorialSteps{
    "TutorialCoreStep_1", "TutorialHelperHelpCompleteFirstTutorial",
    "TutorialMetaStep_2", "TutorialCoreStep_3",
    "TutorialMetaStep_4", "TutorialCoreStep_5",
    "TutorialCoreStep_6",
};

// For a game that has neither run a frame nor a save: gives it one with these steps done, and nothing else.
void SaveStepsDone(Playtest& game, std::span<const std::string_view> steps = TutorialSteps);
// In the order above.
std::vector<std::string_view> StepsDone(const Playtest& game);

}  // namespace test
