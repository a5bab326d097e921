/*
 * Plants and reads the tutorial's progress in a playtest: one function writes a JSON save if the
 * game has none, the other has the game's persistent data load its save into a reader.
 */
#include "playtest/tutorial_save.hpp"

#include <fmt/format.h>

#include "engine/platform/preferences.hpp"
#include "game/data/game_const.hpp"
#include "game/data/persistent_data.hpp"
#include "playtest/playtest.hpp"

namespace test {

void SaveStepsDone(Playtest& game, std::span<const std::string_view> steps) {
    if (steps.empty() || game.Use<engine::Preferences>().HasKey(game::GameConst::PersistentKey)) return;
    // The separator closes one entry and opens the next, so steps A and B give
    // {"TutorialStepsComplete": {"A": true, "B": true}}. An empty list would yield an empty key,
    // which the check above prevents.
    game.SetSave(fmt::format(R"({{"TutorialStepsComplete": {{"{}": true}}}})", fmt::join(steps, R"(": true, ")")));
}

std::vector<std::string_view> StepsDone(const Playtest& game) {
    struct Reader final : game::ILoader {
        void Load(game::GameSave& save) override {
            for (const std::string_view step : TutorialSteps) {
                if (save.TutorialStepsComplete.at(std::string(step))) Done.push_back(step);
            }
        }
        std::vector<std::string_view> Done;
    } reader;
    game.Service<game::PersistentData>().LoadToObject(reader);
    return reader.Done;
}

}  // namespace test
