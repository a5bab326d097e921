#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.hpp"
#include "game/app/template_check.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

class AdaptiveScreenService;
class Game;
class LoadingCurtain;
class MageSimDebugService;
class MusicService;
class SelectRhombusDebugService;
class ShakeCameraService;
class SoundService;
class SpellSimDebugService;
class SwipeInputService;
class TouchInputService;

// The start-up object. Behind the curtain it loads the data and the save, makes every service in
// the order in which they need each other, and hands over to the Game. If any of that fails, the
// curtain stays up and says why. It owns the services until the process ends.
class Bootstrap : public engine::Component {
public:
    // Logged once the first picture of the opening curtain has been shown.
    static constexpr char ReadyText[] = "Ready to play";

    ServiceLocator& Services() { return _serviceLocator; }

private:
    void Start() override;
    void OnDestroy() override;
    engine::Task<> StartUp();
    void ApplyCommandLine();
    engine::Task<> RegisterServices();
    void RegisterDeveloperTools();

    engine::Ref<Game> _game;
    // The resource paths of the two tables. They are read behind the curtain, which can then name a
    // mistake in them, and so can the check of the templates that the first one lists.
    std::string _prefabHub;
    std::string _soundsHub;
    engine::Ref<SoundService> _soundService;
    engine::Ref<MusicService> _musicService;
    engine::Ref<LoadingCurtain> _loadingCurtain;
    engine::Ref<TouchInputService> _touchInputService;
    engine::Ref<SwipeInputService> _swipeInputService;
    engine::Ref<ShakeCameraService> _shakeCameraService;
    engine::Ref<AdaptiveScreenService> _adaptiveScreenService;
    engine::Ref<SpellSimDebugService> _spellSimDebugService;
    engine::Ref<SelectRhombusDebugService> _selectRhombusDebugService;
    // Its object holds the other two panels as well.
    engine::Ref<MageSimDebugService> _mageSimDebugService;

    bool _wildMagick = false;
    bool _autoAttack = false;
    bool _doNotShowCheat = false;
    bool _doNotShowTutorial = false;
    bool _autoConstructSpell = false;

    ServiceLocator _serviceLocator;
    // Reads the templates that the table lists while the services are made.
    std::unique_ptr<TemplateCheck> _templateCheck;

    ENGINE_FIELDS(Bootstrap, engine::Component, _game, _prefabHub, _soundsHub, _soundService, _musicService,
                  _loadingCurtain, _touchInputService, _swipeInputService, _shakeCameraService, _adaptiveScreenService,
                  _spellSimDebugService, _selectRhombusDebugService, _mageSimDebugService, _wildMagick, _autoAttack,
                  _doNotShowCheat, _doNotShowTutorial, _autoConstructSpell);
};

}  // namespace game
