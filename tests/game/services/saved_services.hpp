/*
 * Runs the saving services on a test engine, with a small game data and an in-place restart. The
 * constructor and Restart both go through Start, which reads the stored text and builds the
 * services on top of one another. A test acts on them through Get and looks at the result in the
 * store, or restarts to see what was really kept. References to services end with each restart.
 */
#pragma once

#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/analytic_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/services/notification_service.hpp"
#include "game/services/register_services.hpp"
#include "game/toolkit/messenger.hpp"
#include "support/test_engine.hpp"

namespace game {

// The services that own part of the save, on the real store and on a small game data of their own.
class SavedServices : public testing::Test {
protected:
    // The tests calculate with these numbers, so a change here moves their expected prices, levels
    // and rooms. Enum values appear both as names and as numbers, and one spell has an extra
    // field, because both forms must load and the field must be ignored. The halves in the unlock
    // amounts, the None among the actions and the second entry for the fireball are there for
    // particular edge cases.
    static constexpr char Data[] = R"({
      "PlayerDto": {
        "MaxMana": 50,
        "UpgradableStats": [
          {"Type": "HealthPoints", "StartValue": 100, "LevelBonus": 20, "Cost": 25, "MaxLevel": 3},
          {"Type": "ManaRegen", "StartValue": 2.5, "LevelBonus": 0.5, "Cost": 10.7, "MaxLevel": 9}],
        "RarityCostList": [
          {"Type": "Common", "UnlockShardsAmount": 3.5, "SoftUpgradeLvlCoeff": 150, "ShardsUpgradeLvlCoeff": 1.5},
          {"Type": "Rare", "UnlockShardsAmount": 2.5, "SoftUpgradeLvlCoeff": 10, "ShardsUpgradeLvlCoeff": 1}],
        "MagickElementsList": [{"Id": "Fire"}, {"Id": "Water"}, {"Id": "Air", "IsAvailableOnStart": true}]},
      "ShopDto": {"CurrencyShopDTO": [{"CurrencyType": "WaterFallRecipe", "UnlockFromLevelText": "Soon"}]},
      "SpellsList": [
        {"Id": "WaterFall", "Name": "Wave", "AvailableType": "FromCore", "Rarity": "Rare",
         "PriceType": "WaterFallRecipe", "ActionTypes": ["MakeDamage", "None", "Stun"], "ElementsRecipe": ["Water"]},
        {"Id": 300, "AvailableType": 1, "Rarity": 1, "PriceType": 101, "ActionTypes": [90, 40, 41],
         "ElementsRecipe": [1, 1], "NoSuchField": true},
        {"Id": "WaterBubbles", "Name": "Bubbles", "AvailableType": "FromShop", "Rarity": "Common",
         "PriceType": "WaterBubblesRecipe", "ActionTypes": ["MakeDamage"], "ElementsRecipe": ["Water"]},
        {"Id": "FakeSpell_1", "AvailableType": "Fake", "Rarity": "Rare", "PriceType": "FakeSpell_1_Recipe"},
        {"Id": "FireBall", "AvailableType": "Enemy"},
        {"Id": "MassHealing", "AvailableType": "Enemy"}],
      "LocationsList": [
        {"LocationId": "First", "AvailableFromStart": true, "Levels": [
          {"AvailableFromStart": true, "RoomsList": [{}, {}, {}, {}],
           "DifficultyMultipliers": [{"Difficulty": "Easy"}, {"Difficulty": "Normal"}, {"Difficulty": "Hard"}],
           "RewardRooms": [{"Id": 3, "Difficulty": "Easy", "LootBoxType": "EPIC"},
                           {"Id": 3, "Difficulty": "Normal", "LootBoxType": "RARE"}]},
          {"RoomsList": [{}], "DifficultyMultipliers": [{"Difficulty": "Easy"}]}]},
        {"LocationId": "Second", "Levels": [{"RoomsList": [{}], "DifficultyMultipliers": [{"Difficulty": "Easy"}]}]},
        {"LocationId": "Third", "Levels": [{"RoomsList": [{}], "DifficultyMultipliers": [{"Difficulty": "Easy"}]}]}]
    })";

    // A test therefore begins with the services already running on a first start.
    SavedServices() { Start(); }

    // Closes the game and starts it again, on the given save when there is one.
    void Restart(std::optional<std::string> save = {}) {
        // The services go first, since they hold references to parts of the engine that is about
        // to restart. The save is set before Start, which reads it; without one, the text already
        // in the store is used again.
        _services.reset();
        if (save) _engine.Use<engine::Preferences>().SetString(GameConst::PersistentKey, *save);
        _engine.Restart();
        Start();
    }

    template <class Service>
    Service& Get() const {
        // The reference is valid until the next Restart.
        return _services->Get<Service>();
    }

    // Shows what has been written, not what the services hold in memory, so unsaved changes do not
    // appear.
    std::string StoredText() const { return _engine.Use<engine::Preferences>().GetString(GameConst::PersistentKey); }
    // Parsed anew at each call, so a test may index or change the result without touching the
    // save.
    GameSave Stored() const { return engine::FromJson<GameSave>(StoredText(), "the save"); }

    // Declared before the services and so destroyed after them.
    test::TestEngine _engine;
    // What the next start reads as the game data.
    std::string _gameData = Data;
    // The owner of a test's own listeners.
    engine::Tracked _listener;

private:
    void Start() {
        // Has to come before the build below, which finds MusicService by its name. It is repeated
        // at each start because the engine has been restarted.
        RegisterServicesComponents(_engine.Use<engine::ComponentTypes>());
        auto& resources = _engine.Use<engine::Resources>();
        auto& sounds =
            _engine.Build<SoundService>(R"({"base": "GameData/App/Audio", "components": {"MusicService": null}})");
        // The wallet keeps using this object's sound service, and a scene load would otherwise
        // remove it.
        _engine.Use<engine::Scenes>().KeepAcrossLoads(sounds.GetObject());

        _services = std::make_unique<ServiceLocator>();
        // Not loaded as the game's file, which must give the mage all his stats.
        auto& data = _services->Make<StaticData>(engine::FromJson<GameDTO>(_gameData, "the services' game data"));
        // The order from here on follows the dependencies: the store and the assets come first,
        // the wallet before the shop and the stats that pay from it, and the shop before the
        // notifications that ask it about spells.
        auto& store = _services->Make<PersistentData>(_engine.Use<engine::Preferences>());
        // Done before the services below are built on the same store, so they find the saved
        // values when they are made.
        store.Initialize();
        auto& assets = _services->Make<AssetProvider>(_engine.Engine());
        assets.Initialize({}, resources.Load<SoundsHub>("GameData/SoundsHub"));

        _services->Make<AnalyticService>(_services->Make<Messenger>(), store, _engine.Use<engine::Analytics>());
        auto& wallet = _services->Make<CurrencyService>(store, sounds, assets, _engine.Use<engine::Screen>());
        _services->Make<LevelService>(store, data, assets, _engine.Use<engine::Scenes>());
        auto& purchases = _services->Make<PurchaseService>(store, wallet, data, _engine.Use<engine::Random>());
        _services->Make<PlayerUpgradeService>(store, wallet, data);
        _services->Make<NotificationService>(store, purchases);
    }

    // The last member, so it is destroyed first, while the engine and the listener's owner still
    // exist.
    std::unique_ptr<ServiceLocator> _services;
};

}  // namespace game
