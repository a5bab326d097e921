/*
 * Changes balances directly in the map of the save that was given to Load, then raises the events,
 * saves if asked and plays the coin sound, in that order. Load sets the map pointer that the other
 * methods go through, which is why the constructor loads at once. Payments are checked as a whole
 * before a balance is touched.
 */
#include "game/services/economy/currency_service.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/screen.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/audio/sound_service.hpp"
#include "game/services/audio/sounds_hub.hpp"

namespace game {

CurrencyService::CurrencyService(PersistentData& persistentData, SoundService& soundService,
                                 AssetProvider& assetProvider, const engine::Screen& screen)
    : _persistentData(persistentData), _soundService(soundService), _assetProvider(assetProvider), _screen(screen) {
    LoadAllData(_persistentData);
}

bool CurrencyService::AddResource(CurrencyType type, int addedValue, bool autoSave, engine::Vec3 screenPosition,
                                  bool fly, bool flyLeft) {
    if (addedValue < 0) return false;
    if (engine::IsZero(screenPosition)) screenPosition = engine::Vec3(_screen.Size() * 0.5f, 0);

    int& balance = (*_currencyMap)[type];
    // Clips the gain to the room that is left: at a balance of 2147483640, adding 100 adds 7, and
    // the listeners hear of 7. Counting a negative balance as 0 keeps the subtraction itself from
    // overflowing.
    addedValue = std::min(addedValue, std::numeric_limits<int>::max() - std::max(balance, 0));
    balance += addedValue;

    OnValueWithPayloadAdded(type, addedValue, screenPosition, fly, flyLeft);
    OnValueAdded(type, addedValue);
    // Read anew: the recipes may just have been spent on their spell.
    OnValueChanged(type, GetResourceCount(type));
    // Saving comes after the listeners, so the balance written already lacks what they spent.
    if (autoSave) SaveAllData(_persistentData);
    if (type == CurrencyType::Soft) Play(_assetProvider.GetSounds().CollectCoinSound());
    return true;
}

bool CurrencyService::TrySubtractResource(CurrencyType type, int subtractValue, bool autoSave) {
    const Payment payment{type, subtractValue};
    return TrySubtractResources(std::span(&payment, 1), autoSave);
}

bool CurrencyService::TrySubtractResources(std::span<const Payment> payments, bool autoSave) {
    if (!CanSubtractResources(payments)) return false;
    // Every balance is paid before any listener hears of it, so that none can spend in between.
    for (const auto& [type, value] : payments) _currencyMap->at(type) -= value;

    for (const auto& [type, value] : payments) {
        OnValueSubtracted(type, value);
        OnValueChanged(type, GetResourceCount(type));
    }
    if (autoSave) SaveAllData(_persistentData);
    for (const auto& [type, value] : payments) {
        if (type == CurrencyType::Soft) Play(_assetProvider.GetSounds().LostCoinSound());
    }
    return true;
}

bool CurrencyService::CanSubtractResources(std::span<const Payment> payments) const {
    for (const auto& [type, value] : payments) {
        // A negative payment would raise the balance. The test for the entry also keeps the lookup
        // below from throwing.
        if (value < 0 || !_currencyMap->contains(type)) return false;
        long long total = 0;
        // Adds up all payments in this currency: with a balance of 100, two payments of 60 would
        // each pass alone, but their total of 120 refuses both. The sum is a long long because
        // several int amounts may exceed an int. An empty list passes.
        for (const auto& [other, otherValue] : payments) total += other == type ? otherValue : 0;
        if (_currencyMap->at(type) < total) return false;
    }
    return true;
}

int CurrencyService::GetResourceCount(CurrencyType type) {
    return (*_currencyMap)[type];
}

void CurrencyService::Load(GameSave& save) {
    _currencyMap = &save.CurrencyMap;
    for (auto entry = save.CurrencyMap.begin(); entry != save.CurrencyMap.end(); ++entry) {
        // Nothing spends below 0, so a debt comes from an edited save; the counter would hide it.
        entry.value() = std::max(entry->second, 0);
        OnValueSet(entry->first, entry->second);
    }
}

void CurrencyService::Save(GameSave& save) {
    save.CurrencyMap = *_currencyMap;
}

// No position is given, so the builder's default of zero is used.
void CurrencyService::Play(const SoundData& sound) {
    _soundService.CreateSoundBuilder().WithRandomPitch().Play(sound);
}

}  // namespace game
