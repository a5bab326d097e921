/*
 * Decides which tutorial step runs when a battle or the menu opens, and keeps the record of
 * finished steps. TryStartCoreSteps and TryStartMetaSteps first stop everything, then start the
 * helpers for that state and at most one main step, chosen by which steps are marked as done. A
 * step reports through OnComplete, which marks it in the save's own map and writes the save at
 * once.
 */
#include "game/tutorial/tutorial_hub.hpp"

#include "engine/platform/input.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/helper.hpp"

namespace game {

TutorialHub::TutorialHub(PersistentData& persistentData, const StepServices& services, LevelService& levelService,
                         const engine::Input& input, bool doNotShowTutorial)
    : _coreStep_1(services),
      _metaStep_2(services),
      _coreStep_3(services),
      _metaStep_4(services),
      _coreStep_5(services),
      _coreStep_6(services),
      _helperStepHelpCompleteFirstTutorial(services, [this] { return IsTutorialStepOneComplete(); }),
      _doNotShowTutorial(doNotShowTutorial),
      _levelService(levelService),
      _persistentData(persistentData),
      _currencyService(services.Currency),
      _input(input) {
    // The order matters: AllSteps reads the lists filled here, so the steps must be registered
    // before the subscriptions and before loading, where Load gives each of them an entry.
    ConstructTutorialSteps();
    ConstructTutorialHelperSteps();
    for (ITutorialStep* step : AllSteps()) step->OnComplete.Add(this, &TutorialHub::SaveStateCompletion);
    _coreStep_3.OnSetSelectedBoons.Add(this, &TutorialHub::SetSelectedBoons);
    _persistentData.LoadToObject(*this);
}

void TutorialHub::Dispose() {
    StopTutorial();
    for (ITutorialStep* step : AllSteps()) step->OnComplete.RemoveAll(this);
    _coreStep_3.OnSetSelectedBoons.RemoveAll(this);
}

// The branches follow the order of the lessons, with menu steps in between. With only
// TutorialCoreStep_1 done, no main step starts here until TutorialMetaStep_2 is done too; then
// TutorialCoreStep_3 does. TutorialCoreStep_6 also waits for the second location and stays pending
// elsewhere. It is no BattleStep, so it starts without Init.
void TutorialHub::TryStartCoreSteps(GameAspect& gameAspect, Level& level) {
    StopTutorial();
    StartTutorialSteps(TutorialState::HelperTutorial, GameState::Core);
    const auto start = [&](BattleStep& step) {
        step.Init(gameAspect, level);
        step.Start();
    };
    if (!IsTutorialStepOneComplete()) {
        start(_coreStep_1);
    } else if (IsNext(_coreStep_3, _metaStep_2)) {
        start(_coreStep_3);
    } else if (IsNext(_coreStep_5, _metaStep_4)) {
        start(_coreStep_5);
    } else if (IsNext(_coreStep_6, _coreStep_5) && _levelService.CurrentLocation() == LocationId::Second) {
        _coreStep_6.Start();
    }
}

void TutorialHub::TryStartMetaSteps() {
    StopTutorial();
    StartTutorialSteps(TutorialState::HelperTutorial, GameState::Meta);
    if (IsNext(_metaStep_2, _coreStep_1)) {
        _metaStep_2.Start();
    } else if (IsNext(_metaStep_4, _coreStep_3)) {
        _metaStep_4.Start();
    }
}

void TutorialHub::StopTutorial() {
    StopHelpers();
    // Meant for a battle that is over, they would turn up in the first boon room of the next.
    _boons.reset();
}

void TutorialHub::Load(GameSave& save) {
    // Keeps a pointer into the save, which must therefore outlive its use here. try_emplace leaves
    // existing marks alone and adds false for new steps, so that at() in CheckTutorialComplete
    // finds every key.
    _stepsComplete = &save.TutorialStepsComplete;
    for (const ITutorialStep* step : AllSteps()) _stepsComplete->try_emplace(step->StepKeyName(), false);
    if (_doNotShowTutorial) SkipTutorial();
}

void TutorialHub::Save(GameSave& save) {
    save.TutorialStepsComplete = *_stepsComplete;
}

void TutorialHub::ConstructTutorialSteps() {
    const std::initializer_list<ITutorialStep*> steps{&_coreStep_1, &_metaStep_2, &_coreStep_3,
                                                      &_metaStep_4, &_coreStep_5, &_coreStep_6};
    // The menu steps share this key with the battle steps. Main steps are not started from this
    // list; it serves AllSteps, while the TryStart methods pick them directly.
    for (ITutorialStep* step : steps) AddTutorialSteps(TutorialState::MainTutorial, GameState::Core, *step);
}

void TutorialHub::ConstructTutorialHelperSteps() {
    AddTutorialSteps(TutorialState::HelperTutorial, GameState::Meta, _helperStepHelpCompleteFirstTutorial);
}

void TutorialHub::AddTutorialSteps(TutorialState tutorialState, GameState gameState, ITutorialStep& step) {
    Helper::TryAdd(_currentSteps[{tutorialState, gameState}], &step);
}

void TutorialHub::StartTutorialSteps(TutorialState tutorialState, GameState gameState) {
    for (ITutorialStep* step : _currentSteps[{tutorialState, gameState}]) {
        if (!CheckTutorialComplete(*step)) step->Start();
    }
}

// Stops the main steps as well as the helpers, whether or not they have run.
void TutorialHub::StopHelpers() {
    for (ITutorialStep* step : AllSteps()) step->Stop();
}

std::vector<ITutorialStep*> TutorialHub::AllSteps() const {
    std::vector<ITutorialStep*> all;
    for (const auto& [key, steps] : _currentSteps) all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

bool TutorialHub::CheckTutorialComplete(const ITutorialStep& step) const {
    return _stepsComplete->at(step.StepKeyName());
}

bool TutorialHub::IsNext(const ITutorialStep& step, const ITutorialStep& previous) const {
    return CheckTutorialComplete(previous) && !CheckTutorialComplete(step);
}

void TutorialHub::SaveStateCompletion(ITutorialStep& step) {
    (*_stepsComplete)[step.StepKeyName()] = true;
    _persistentData.SaveFromObject(*this);
}

void TutorialHub::SetSelectedBoons(const std::string& name1, const std::string& name2) {
    _boons = std::vector{name1, name2};
}

void TutorialHub::SkipTutorial() {
    // Writing through operator[] inside the loop is allowed because each key comes from the map
    // itself, so nothing is inserted.
    for (const auto& [key, isDone] : *_stepsComplete) (*_stepsComplete)[key] = true;

    using enum CurrencyType;
    _currencyService.AddResource(Soft, 1, /*autoSave=*/true, {}, /*fly=*/true);
    // These are the recipes named by the three spell lessons of the battles, which a skipped
    // tutorial never reaches.
    for (const CurrencyType recipe : {FireBallRecipe, TemporaryHealthSpellRecipe, WaterBubblesRecipe}) {
        _currencyService.AddResource(recipe, 1, /*autoSave=*/true, {_input.PointerPosition(), 0}, /*fly=*/true);
    }
}

}  // namespace game
