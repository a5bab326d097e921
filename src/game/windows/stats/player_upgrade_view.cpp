/*
 * Turns the state of each upgradable stat into a row with its level, value, gain and price.
 * UpdatePlanks gathers one StatOffer for each row and hands it over, so the rows don't ask the
 * service themselves. A click goes back as the row's stat, through the list's event.
 */
#include "game/windows/stats/player_upgrade_view.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/data/records.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/toolkit/helper.hpp"
#include "game/widgets/simple_button.hpp"

namespace game {
namespace {

// With up to two decimals.
std::string GainText(float gain) {
    // A gain of 1.256 becomes 125.6, then 126, then 1.26.
    return Helper::FloatText(std::round(gain * 100) / 100);
}

StatOffer OfferOf(StatType stat, const PlayerUpgradeService& service) {
    StatOffer offer{
        .Level = service.GetStatLevel(stat),
        .Value = service.GetStatValue(stat),
        .AddedValue = service.GetAddedValue(stat),
        .Cost = service.GetStatCost(stat),
        .IsMaxLevel = service.IsStatReachedMaxLevel(stat),
        .CanUpgrade = service.CanStatBeUpgradedForCurrency(stat),
    };
    // Mana regeneration is shown as a whole percentage, which replaces the raw figures read above.
    // By default nearbyint takes halves to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
    if (stat == StatType::ManaRegen) {
        offer.Value = std::nearbyint(service.GetStatPercentManaValue(stat));
        offer.AddedValue = std::nearbyint(service.GetAddedPercentManaValue(stat));
        offer.IsPercent = true;
    }
    return offer;
}

}  // namespace

void PlayerUpgradePlankView::Init(game::StatType stat, const std::string& name) {
    _statType = stat;
    _statIcon->SetSprite(IconOf(stat));
    _progressIcon->SetSprite(IconOf(stat));
    _nameTxt->SetText(name);
}

void PlayerUpgradePlankView::UpdateView(const StatOffer& offer) {
    const char* unit = offer.IsPercent ? "%" : "";
    _levelTxt->SetText(fmt::format("LVL.{}", offer.Level));
    _currentValue->SetText(fmt::format("<color=#FFF600>{}{}", Helper::FloatText(offer.Value), unit));
    _additionalValue->SetText(offer.IsMaxLevel ? ""
                                               : fmt::format("<color=#00FF00>+{}{}", GainText(offer.AddedValue), unit));

    const std::string price =
        offer.IsMaxLevel ? "Max Level" : R"(<sprite="Coin", index=0> )" + Helper::FloatText(offer.Cost);
    // The colour goes by CanUpgrade alone, also when the text is "Max Level".
    _price->SetText(fmt::format("<color=#{}>{}", offer.CanUpgrade ? "FFFFFFFF" : "FF0000FF", price));
    const bool isAvailable = offer.CanUpgrade && !offer.IsMaxLevel;
    // Only the picture changes. The button still sends its clicks, and it is the upgrade service
    // that refuses them.
    _buyButton->Button().TargetImage().SetSprite(isAvailable ? _availableSprite : _unavailableSprite);
}

void PlayerUpgradePlankView::OnCreate() {
    // Reads _statType at the click, so Init may set it after this handler was added.
    _buyButton->OnClick.Add(this, [this] { OnClickPlank(_statType); });
}

// _sprites must hold at least three pictures in this order, as at() throws for a missing one.
// Other stats get an empty sprite.
engine::Sprite PlayerUpgradePlankView::IconOf(game::StatType stat) const {
    switch (stat) {
        case game::StatType::HealthPoints: return _sprites.at(0);
        case game::StatType::Damage: return _sprites.at(1);
        case game::StatType::ManaRegen: return _sprites.at(2);
        default: return {};
    }
}

// Adds rows without looking for existing ones, so a second call would double the list. The rows
// are made in the order of UpgradableStats.
void PlayerUpgradeView::Construct(const AssetProvider& assetProvider, const PlayerDTO& player) {
    for (const UpgradableStat& stat : player.UpgradableStats) {
        auto& plank = Use<engine::Scenes>().Instantiate(assetProvider.GetSPlayerUpgradePlankView(), *_plankParent);
        plank.GetObject().SetName(engine::EnumName(stat.Type));
        plank.Init(stat.Type, stat.Name);
        plank.OnClickPlank.Add(this, [this](StatType clicked) { OnLevelUpElement(clicked); });
        _playerUpgradePlanks.emplace_back(plank);
    }
}

void PlayerUpgradeView::UpdatePlanks(const PlayerUpgradeService& service) {
    for (const auto& plank : _playerUpgradePlanks) plank->UpdateView(OfferOf(plank->StatType(), service));
}

// If a stat were listed twice, the first of its rows would be returned.
PlayerUpgradePlankView* PlayerUpgradeView::GetUpgradePlank(StatType stat) const {
    const auto found = std::ranges::find(_playerUpgradePlanks, stat, &PlayerUpgradePlankView::StatType);
    return found == _playerUpgradePlanks.end() ? nullptr : found->Get();
}

}  // namespace game
