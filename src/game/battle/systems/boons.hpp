#pragma once

#include <string>
#include <vector>

#include "game/battle/systems/battle_system.hpp"

namespace engine {
class Input;
class Random;
}  // namespace engine

namespace game {

class AssetProvider;
class CurrencyService;
class IBoonTutorial;
class Messenger;
class PurchaseService;
class SoundService;
class StaticData;

// Opens a boon room with its offers, and closes it in the run after one was chosen.
class BoonRoomSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Run() override;

private:
    void Open(Entity rooms);
    void Leave(Entity rooms);

    std::vector<BoonWithPayload> SpellOffer(SpellId spell) const;
    std::vector<BoonWithPayload> OrdinaryOffers();
    std::vector<CombineBoonDTO> NamedBoons(const std::vector<std::string>& names) const;
    std::vector<CombineBoonDTO> DrawBoons(bool canUpgrade);
    // A random owned spell that has a level to gain and has not gained one in this battle, or null.
    const SpellDTO* DrawUpgradableSpell() const;
    RunesToChange DrawRunes(const CombineBoonDTO& boon);

    Messenger& _messenger = Inject();
    const StaticData& _staticData = Inject();
    const PurchaseService& _purchaseService = Inject();
    SoundService& _soundService = Inject();
    const AssetProvider& _assetProvider = Inject();
    const engine::Ref<IBoonTutorial>& _tutorialHub = Inject();
    engine::Random& _random = Inject();
};

// Gives the mage a boon the moment it is chosen. It lasts for the rest of the battle.
class RegisterPlayerBoonSystem : public BattleSystem {
public:
    using BattleSystem::BattleSystem;
    void Init() override;
    void Destroy() override;

private:
    void RegisterBoon(const BoonMessage& message);
    void Apply(const BoonValue& boon, const BoonMessage& message);
    void Heal(float amount);
    void Pay(CurrencyType currency, int amount, engine::Vec2 from);

    Messenger& _messenger = Inject();
    CurrencyService& _currencyService = Inject();
    const engine::Input& _input = Inject();
};

}  // namespace game
