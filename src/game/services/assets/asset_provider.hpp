/*
 * Gives typed access to what the two hubs and the engine's resources hold. The short getters
 * forward to the hubs, so Initialize must hand those over first. Load takes another path: it goes
 * by address through LoadModel and its cache, then checks the root for the wanted component. Scene
 * calls go on to the engine's scene service.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/resources.hpp"
#include "game/services/assets/prefab_hub.hpp"
#include "game/toolkit/service_locator.hpp"

namespace game {

// A declaration is enough here, as GetSounds has its body in the .cpp file.
class SoundsHub;

// The one way to the game's templates, sprites, colours, sounds and scenes. PrefabHub tells what
// each lookup falls back on.
class AssetProvider : public IService, public engine::Tracked {
public:
    // Only a reference is kept, so the context must outlive the provider.
    explicit AssetProvider(engine::Context& context) : _context(context) {}

    void Initialize(engine::Asset<PrefabHub> prefabHub, engine::Asset<SoundsHub> soundsHub);

    // This getter and those below it up to GetMagicElementSO return references into the hub, so a
    // result must not be used after the hub is gone.
    const auto& GetPlayerView() const { return _prefabHub->PlayerView; }
    const auto& GetPlayerSkeletalView() const { return _prefabHub->PlayerSkeletalView; }
    const auto& GetFlyItemView() const { return _prefabHub->FlyItemView; }
    const auto& GetTextPrefab() const { return _prefabHub->TextView; }
    const auto& GetEndLevelPlankViewPrefab() const { return _prefabHub->EndLevelPlankViewPrefab; }
    const auto& GetSpellShopPlankView() const { return _prefabHub->SpellShopPlankView; }
    const auto& GetSPlayerUpgradePlankView() const { return _prefabHub->PlayerUpgradePlankView; }
    const auto& GetSpellUpgradePlankView() const { return _prefabHub->SpellUpgradePlankView; }
    const auto& GetSpellBookPlankView() const { return _prefabHub->SpellBookPlankView; }
    const auto& GetCurrencyElementPlankView() const { return _prefabHub->CurrencyElementPlankView; }
    const auto& GetDamageViewPrefab() const { return _prefabHub->DamageViewPrefab; }
    const auto& GetMagicSpellCounterView() const { return _prefabHub->MagicSpellCounterView; }
    const auto& GetMagicElementView() const { return _prefabHub->MagicElementView; }
    const auto& GetBoonPlank() const { return _prefabHub->BoonPlank; }
    const MagicElementSO& GetMagicElementSO() const { return _prefabHub->MagicElementSO; }
    const SoundsHub& GetSounds() const;

    // Lookups by key give their template by value. An enemy without a usable entry gets the first
    // one in the list.
    auto GetEnemyView(EnemyId id) const { return _prefabHub->GetEnemyView(id); }
    auto GetProjectile(SpellId id) const { return _prefabHub->GetProjectileView(id); }
    auto GetLootBoxShopPlankView(LootBoxType type) const { return _prefabHub->GetLootBoxShopPlankView(type); }
    auto GetLootBoxPrefab(LootBoxType type) const { return _prefabHub->GetLootBoxPrefab(type); }

    engine::Color GetDamageColor(SpellId id, DamageColorType type) const { return _prefabHub->GetSpellColor(id, type); }
    // Throws for an unlisted rarity, whereas GetDamageColor answers with a colour in every case.
    engine::Color GetRarityColor(Rarity rarity) const { return _prefabHub->GetRarityColor(rarity); }

    // Searches the same list as GetSpellIconSpite, but by recipe currency instead of by spell.
    engine::Sprite GetSpellSprite(CurrencyType recipe) const { return _prefabHub->GetSpellSprite(recipe); }
    engine::Sprite GetSpellIconSpite(SpellId id) const { return _prefabHub->GetSpellIconSprite(id); }
    engine::Sprite GetSpellFinishRewardSprite(CurrencyType id) const { return _prefabHub->GetSpellFinishSprite(id); }
    engine::Sprite GetStatIconSpite(StatType stat) const { return _prefabHub->GetStatSprite(stat); }
    // Falls back on the last entry of its list, as GetReceiptSpite does; the other single-sprite
    // getters fall back on the first.
    engine::Sprite GetLocationSprite(LocationId id) const { return _prefabHub->GetLocationSprite(id); }
    engine::Sprite GetReceiptSpite(SpellId id) const { return _prefabHub->GetReceiptSprite(id); }
    // The result can be shorter than `resists`, or empty, so its positions do not pair up with the
    // input.
    std::vector<engine::Sprite> GetRuneResistSprites(const std::vector<RuneCoeff>& resists) const {
        return _prefabHub->GetRuneResistSprite(resists);
    }

    // The template at that path; empty when there is none, or its root carries no T. The first load
    // of a path takes a frame, and its outcome is kept.
    template <class T = engine::Object>
    engine::Task<engine::Template<T>> Load(std::string address) {
        const engine::Object* model = co_await LoadModel(address);
        // A plain Object needs no component, so whatever root was found will do. The check comes
        // after the cache, which holds roots regardless of T: one path can fail for one T and
        // succeed for another.
        if constexpr (!std::is_same_v<T, engine::Object>) {
            if (model && !model->FindComponent<T>()) model = nullptr;
        }
        co_return engine::Template<T>{model ? address : std::string()};
    }

    engine::Task<> LoadSceneSingle(std::string sceneName);
    engine::Task<> LoadSceneAdditive(std::string sceneName);
    engine::Task<> UnloadSceneAsync(std::string sceneName);

private:
    // Null when nothing exists at the address.
    engine::Task<const engine::Object*> LoadModel(std::string address);

    engine::Context& _context;
    engine::Asset<PrefabHub> _prefabHub;
    engine::Asset<SoundsHub> _soundsHub;
    // Outcomes by address, with null for a path that was not found.
    std::map<std::string, engine::Ref<const engine::Object>> _completedCashe;
};

}  // namespace game
