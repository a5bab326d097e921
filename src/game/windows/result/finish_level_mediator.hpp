#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "game/windows/framework/mediator.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class SimpleButton;
struct EndLevelMessage;

// One reward of a battle: coins, or a spell's recipe.
class EndLevelPlankView : public engine::Component {
public:
    void Construct(int count, engine::Sprite icon, bool isCurrency);

private:
    engine::Ref<engine::CanvasGroup> _currencyCanvas;
    engine::Ref<engine::CanvasGroup> _spellCanvas;
    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::Text> _countText;

    ENGINE_FIELDS(EndLevelPlankView, engine::Component, _currencyCanvas, _spellCanvas, _icons, _countText);
};

// The panel of a win or of a loss: where the player got to, and what was earned.
class EndLevelView : public engine::Component {
public:
    void Construct(const AssetProvider& assetProvider);
    void Init(const EndLevelMessage& result);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    void AddPlank(int count, engine::Sprite icon, bool isCurrency);

    engine::Ref<engine::Text> _locationName;
    engine::Ref<engine::Text> _currentProgressLevel;
    engine::Ref<engine::Text> _maxProgressLevel;
    // Holds the planks.
    engine::Ref<engine::Object> _parent;
    // Shown in their place when there are none.
    engine::Ref<engine::Object> _noRewardsView;
    engine::Sprite _softSprite;

    engine::Ref<const AssetProvider> _assetProvider;

    ENGINE_FIELDS(EndLevelView, engine::Component, _locationName, _currentProgressLevel, _maxProgressLevel, _parent,
                  _noRewardsView, _softSprite);
};

// The window that ends a battle.
class FinishLevelMediator : public Mediator {
public:
    engine::Event<> OnClickEnd;

    void Construct(const AssetProvider& assetProvider);
    // These fill one panel and put it in place of the other; they do not show the window.
    void OpenWinView(const EndLevelMessage& result) { Open(*_winLevelView, result); }
    void OpenLooseView(const EndLevelMessage& result) { Open(*_looseLevelView, result); }

private:
    void OnCreate() override;
    void Open(EndLevelView& view, const EndLevelMessage& result);
    void HideViews();

    engine::Ref<EndLevelView> _winLevelView;
    engine::Ref<EndLevelView> _looseLevelView;
    engine::Ref<SimpleButton> _endButton;

    ENGINE_FIELDS(FinishLevelMediator, Mediator, _winLevelView, _looseLevelView, _endButton);
};

}  // namespace game
