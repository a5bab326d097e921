#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AssetProvider;
class PlayerUpgradeService;
class SimpleButton;
struct PlayerDTO;

// Where a stat stands, and what its next level gives and costs.
struct StatOffer {
    int Level = 0;
    float Value = 0;
    float AddedValue = 0;
    float Cost = 0;
    bool IsMaxLevel = false;
    bool IsPercent = false;
    bool CanUpgrade = false;
};

// One stat's row. Its button reports every click, whether or not the level can be bought.
class PlayerUpgradePlankView : public engine::Component {
public:
    engine::Event<game::StatType> OnClickPlank;

    void Init(game::StatType stat, const std::string& name);
    void UpdateView(const StatOffer& offer);

    game::StatType StatType() const { return _statType; }
    engine::Image& StatIcon() const { return *_statIcon; }
    // The small icon beside the value.
    engine::Image& ProgressIcon() const { return *_progressIcon; }
    SimpleButton& BuyButton() const { return *_buyButton; }

private:
    void OnCreate() override;
    engine::Sprite IconOf(game::StatType stat) const;

    engine::Ref<engine::Image> _statIcon;
    engine::Ref<engine::Image> _progressIcon;
    engine::Ref<engine::Text> _price;
    engine::Ref<SimpleButton> _buyButton;
    engine::Ref<engine::Text> _levelTxt;
    engine::Ref<engine::Text> _nameTxt;
    engine::Ref<engine::Text> _currentValue;
    engine::Ref<engine::Text> _additionalValue;
    // The icons of health, damage and mana regeneration.
    std::vector<engine::Sprite> _sprites;
    // The button's look while a click would buy a level, and while it would not.
    engine::Sprite _availableSprite;
    engine::Sprite _unavailableSprite;

    game::StatType _statType = game::StatType::None;

    ENGINE_FIELDS(PlayerUpgradePlankView, engine::Component, _statIcon, _progressIcon, _price, _buyButton, _levelTxt,
                  _nameTxt, _currentValue, _additionalValue, _sprites, _availableSprite, _unavailableSprite);
};

// A card for the mage's picture, health and mana. It shows what its template holds.
class PlayerInfoPlankView : public engine::Component {
public:
    void Init() {}

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Text> _manaText;

    ENGINE_FIELDS(PlayerInfoPlankView, engine::Component, _icon, _healthText, _manaText);
};

// The list of the mage's upgradable stats.
class PlayerUpgradeView : public engine::Component {
public:
    using Planks = std::vector<engine::Ref<PlayerUpgradePlankView>>;

    engine::Event<StatType> OnLevelUpElement;

    // Makes a row for each stat.
    void Construct(const AssetProvider& assetProvider, const PlayerDTO& player);
    void UpdatePlanks(const PlayerUpgradeService& service);

    // Null for a stat that has no row.
    PlayerUpgradePlankView* GetUpgradePlank(StatType stat) const;
    const Planks& GetUpgradePlanks() const { return _playerUpgradePlanks; }

private:
    engine::Ref<engine::Object> _plankParent;
    // Optional.
    engine::Ref<PlayerInfoPlankView> _playerInfoPlank;

    Planks _playerUpgradePlanks;

    ENGINE_FIELDS(PlayerUpgradeView, engine::Component, _plankParent, _playerInfoPlank);
};

}  // namespace game
