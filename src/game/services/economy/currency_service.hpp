#pragma once

#include <span>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "game/data/persistent_data.hpp"

namespace engine {
class Screen;
}

namespace game {

class AssetProvider;
class SoundService;
struct SoundData;

// So much of a currency to pay.
using Payment = std::pair<CurrencyType, int>;

// The player's wallet: one balance for each currency. Every gain and every payment passes through it.
class CurrencyService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    CurrencyService(PersistentData& persistentData, SoundService& soundService, AssetProvider& assetProvider,
                    const engine::Screen& screen);

    // Refuses only a negative amount; a balance stops at the largest int. `fly` asks the currency bar to fly
    // icons from the screen position, for which zero means the middle of the screen.
    bool AddResource(CurrencyType type, int addedValue, bool autoSave = true, engine::Vec3 screenPosition = {},
                     bool fly = false, bool flyLeft = false);
    // True when paid. A currency that was never added or asked for cannot pay even 0.
    bool TrySubtractResource(CurrencyType type, int subtractValue, bool autoSave = true);
    // Pays them all, or none when the balances cannot pay them together; several may be in one currency.
    bool TrySubtractResources(std::span<const Payment> payments, bool autoSave = true);
    // Whether TrySubtractResources would pay them.
    bool CanSubtractResources(std::span<const Payment> payments) const;
    // Enters an absent currency at 0.
    int GetResourceCount(CurrencyType type);

    void Load(GameSave& save) override;
    void Save(GameSave& save) override;
    void LoadAllData(PersistentData& store) { store.LoadToObject(*this); }
    void SaveAllData(PersistentData& store) { store.SaveFromObject(*this); }

    // With the balance loaded.
    engine::Event<CurrencyType, int> OnValueSet;
    // With the amount added, the screen position, fly and flyLeft.
    engine::Event<CurrencyType, int, engine::Vec3, bool, bool> OnValueWithPayloadAdded;
    // With the amount. A listener may spend at once.
    engine::Event<CurrencyType, int> OnValueAdded;
    engine::Event<CurrencyType, int> OnValueSubtracted;
    // With the new balance.
    engine::Event<CurrencyType, int> OnValueChanged;

private:
    void Play(const SoundData& sound);

    engine::OrderedMap<CurrencyType, int>* _currencyMap = nullptr;
    PersistentData& _persistentData;
    SoundService& _soundService;
    AssetProvider& _assetProvider;
    const engine::Screen& _screen;
};

}  // namespace game
