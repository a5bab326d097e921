#pragma once

#include <string>

#include "engine/async/scheduler.hpp"
#include "engine/core/event.hpp"
#include "game/toolkit/messenger.hpp"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace game {

class AssetProvider;
class CurrencyService;
class MediatorFactory;
class StaticData;
class TutorialMediator;

// One step of the tutorial, as the hub sees it.
class ITutorialStep {
public:
    engine::Event<ITutorialStep&> OnComplete;

    // Its key in the save.
    virtual const std::string& StepKeyName() const = 0;
    // Runs its script from the beginning.
    virtual void Start() = 0;
    // Ends the script where it stands, and disposes.
    virtual void Stop() = 0;
    // Gives back the screen.
    virtual void Dispose() = 0;

protected:
    ~ITutorialStep() = default;
};

// What the steps work with.
struct StepServices {
    game::Messenger& Messenger;
    TutorialMediator& Window;
    MediatorFactory& Windows;
    AssetProvider& Assets;
    CurrencyService& Currency;
    game::StaticData& StaticData;
};

// Something that a script waits for. It hears what it is told to listen to from then on, for as long as it lives.
class Cue : public engine::Tracked {
public:
    template <class Message>
    void Listen(Messenger& messenger) {
        messenger.Sub<Message>(this, [this](const Message&) { _isGiven = true; });
    }
    template <class... Args>
    void Listen(engine::Event<Args...>& event) {
        event.Add(this, [this](Args...) { _isGiven = true; });
    }

    // Ends at once if the cue has been given since the last wait.
    engine::Routine Wait();

private:
    bool _isGiven = false;
};

// What all steps have in common: one script, hosted by the tutorial window, and the words that it is written in.
// Timed waits are on game time, and stand still in a pause.
class TutorialStep : public ITutorialStep, public engine::Tracked {
public:
    const std::string& StepKeyName() const final { return _stepKeyName; }
    void Start() final;
    void Stop() final;
    void Dispose() override;

protected:
    static constexpr float SpotlightScale = 1.1f;

    TutorialStep(std::string stepKeyName, const StepServices& services);
    ~TutorialStep() = default;

    virtual engine::Routine TutorialRoutine() = 0;

    // Only a message that is published from now on counts.
    template <class Message>
    engine::Routine WaitFor() {
        Cue cue;
        cue.Listen<Message>(_messenger);
        co_await cue.Wait();
    }
    engine::Routine WaitBattleRoom();
    engine::Routine WaitBoonRoom();
    // Through the window factory.
    engine::Routine ShowTutorialMediator();
    engine::Routine ShowText(std::string text, engine::Seconds time);
    void ShowBlackout(engine::Image& control, float scale = SpotlightScale);
    // The hand and the blackout together.
    void Spotlight(engine::Image& control, float scale = SpotlightScale);
    void EndSpotlight();
    void SendTutorialEvent(std::string name);

    Messenger& _messenger;
    MediatorFactory& _mediatorFactory;
    engine::Ref<TutorialMediator> _tutorialMediator;

private:
    std::string _stepKeyName;
    engine::TaskHandle _tutorialRoutine;
};

}  // namespace game
