#pragma once

#include <map>
#include <vector>

#include "game/battle/boon_tutorial.hpp"
#include "game/data/persistent_data.hpp"
#include "game/tutorial/steps/core_steps.hpp"
#include "game/tutorial/steps/meta_steps.hpp"

namespace engine {
class Input;
}

namespace game {

class LevelService;

// Owns the tutorial's steps, chooses the one to run as each battle and each visit to the menu begins,
// and saves each as done the moment it is. A step that is cut short begins anew the next time.
//
//     battle 1 -> stats -> battle 2 -> shop -> battle 3 -> a battle in the second location
class TutorialHub final : public IService, public ISaver, public ILoader, public IBoonTutorial, public engine::Tracked {
public:
    // With `doNotShowTutorial` every step counts as done, and the player is given the spells that they teach.
    TutorialHub(PersistentData& persistentData, const StepServices& services, LevelService& levelService,
                const engine::Input& input, bool doNotShowTutorial);
    // Stops the steps, and stops following them.
    void Dispose();

    bool IsInitialize() const { return _stepsComplete != nullptr; }
    bool IsTutorialStepOneComplete() const { return CheckTutorialComplete(_coreStep_1); }

    // Once the battle's world and screen exist.
    void TryStartCoreSteps(GameAspect& gameAspect, Level& level);
    // Once the menu's windows exist.
    void TryStartMetaSteps();
    // Ends whatever runs, and gives back what it hid or locked.
    void StopTutorial();

    bool IsTutorialRewards() const override { return !CheckTutorialComplete(_coreStep_3); }
    std::optional<std::vector<std::string>> GetSelectedBoons() override { return std::exchange(_boons, {}); }

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;

private:
    // The main steps run one at a time; the helpers run beside them.
    enum class TutorialState { Nothing, MainTutorial, HelperTutorial };
    // A battle, or the menu.
    enum class GameState { Nothing, Core, Meta };

    void ConstructTutorialSteps();
    void ConstructTutorialHelperSteps();
    void AddTutorialSteps(TutorialState tutorialState, GameState gameState, ITutorialStep& step);
    // Starts those filed there that are not done.
    void StartTutorialSteps(TutorialState tutorialState, GameState gameState);
    // Stops the main steps as well.
    void StopHelpers();
    std::vector<ITutorialStep*> AllSteps() const;
    bool CheckTutorialComplete(const ITutorialStep& step) const;
    // Whether the step is not done and the one before it is.
    bool IsNext(const ITutorialStep& step, const ITutorialStep& previous) const;
    void SaveStateCompletion(ITutorialStep& step);
    void SetSelectedBoons(const std::string& name1, const std::string& name2);
    void SkipTutorial();

    TutorialCoreStep_1 _coreStep_1;
    TutorialMetaStep_2 _metaStep_2;
    TutorialCoreStep_3 _coreStep_3;
    TutorialMetaStep_4 _metaStep_4;
    TutorialCoreStep_5 _coreStep_5;
    TutorialCoreStep_6 _coreStep_6;
    TutorialHelperHelpCompleteFirstTutorial _helperStepHelpCompleteFirstTutorial;

    std::map<std::pair<TutorialState, GameState>, std::vector<ITutorialStep*>> _currentSteps;
    bool _doNotShowTutorial;
    LevelService& _levelService;
    PersistentData& _persistentData;
    CurrencyService& _currencyService;
    const engine::Input& _input;
    std::optional<std::vector<std::string>> _boons;
    engine::OrderedMap<std::string, bool>* _stepsComplete = nullptr;
};

}  // namespace game
