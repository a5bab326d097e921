#pragma once

#include <optional>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "game/data/enums.hpp"
#include "game/services/assets/magic_element_so.hpp"

namespace game {

class BoonPlankView;
class CurrencyElementPlankView;
class DamageView;
class EndLevelPlankView;
class EnemyBase;
class FlyItemView;
class LootBoxOpenView;
class LootBoxShopPlankView;
class MagicElementView;
class MagicSpellCounterView;
class PlayerSkeletalView;
class PlayerUpgradePlankView;
class PlayerView;
class ProjectileBase;
class SpellBookPlankView;
class SpellShopPlankView;
class SpellUpgradePlankView;
class TextView;
struct RuneCoeff;

// An entry of a list is found by its key; one that gives none stands for nothing and is never found.
template <class Key, class T>
struct KeyedView {
    std::optional<Key> Id;
    engine::Template<T> View;
    BOOST_DESCRIBE_CLASS(KeyedView, (), (Id, View), (), ())
};

template <class Key>
struct KeyedSprite {
    std::optional<Key> Id;
    engine::Sprite Sprite;
    BOOST_DESCRIBE_CLASS(KeyedSprite, (), (Id, Sprite), (), ())
};

// A spell's picture, found by the spell or by its recipe currency. A spell that has no recipe, such as one that
// only enemies cast, gives only the spell; a coin gives only its currency.
struct SpellSprite {
    std::optional<CurrencyType> Id;
    std::optional<game::SpellId> SpellId;
    engine::Sprite Sprite;
};
BOOST_DESCRIBE_STRUCT(SpellSprite, (), (Id, SpellId, Sprite))

using EnemyPrefab = KeyedView<EnemyId, EnemyBase>;
using LootBoxPlankPrefab = KeyedView<LootBoxType, LootBoxShopPlankView>;
using ProjectilePrefab = KeyedView<SpellId, ProjectileBase>;
using RuneResistImage = KeyedSprite<ElementType>;
using StatSpite = KeyedSprite<StatType>;
using ReceiptSprite = KeyedSprite<SpellId>;
using LocationSprite = KeyedSprite<LocationId>;
using SpellFinishSprite = SpellSprite;

struct RarityColorHandler {
    std::optional<game::Rarity> Rarity;
    engine::Color Color;
};
BOOST_DESCRIBE_STRUCT(RarityColorHandler, (), (Rarity, Color))

struct ColorStruct {
    std::optional<game::DamageColorType> DamageColorType;
    engine::Color Color;
};
BOOST_DESCRIBE_STRUCT(ColorStruct, (), (DamageColorType, Color))

struct DamageColorHandler {
    std::optional<game::SpellId> SpellId;
    std::vector<ColorStruct> Colors;
};
BOOST_DESCRIBE_STRUCT(DamageColorHandler, (), (SpellId, Colors))

// The table of the game's templates, sprites and colours (GameData/PrefabHub). Each lookup takes the
// first entry with its key; an entry without a key is passed over. Where there is none, or it is blank,
// the list's first entry stands in, unless said otherwise; an empty list throws.
class PrefabHub {
public:
    engine::Template<game::PlayerView> PlayerView;
    engine::Template<game::PlayerSkeletalView> PlayerSkeletalView;
    engine::Template<game::FlyItemView> FlyItemView;
    engine::Template<game::TextView> TextView;
    engine::Template<EndLevelPlankView> EndLevelPlankViewPrefab;
    engine::Template<game::SpellShopPlankView> SpellShopPlankView;
    engine::Template<game::PlayerUpgradePlankView> PlayerUpgradePlankView;
    engine::Template<game::SpellUpgradePlankView> SpellUpgradePlankView;
    engine::Template<game::SpellBookPlankView> SpellBookPlankView;
    engine::Template<game::CurrencyElementPlankView> CurrencyElementPlankView;
    engine::Template<DamageView> DamageViewPrefab;
    engine::Template<game::MagicSpellCounterView> MagicSpellCounterView;
    engine::Template<game::MagicElementView> MagicElementView;
    game::MagicElementSO MagicElementSO;
    engine::Template<BoonPlankView> BoonPlank;
    std::vector<KeyedView<LootBoxType, LootBoxOpenView>> LootBoxes;

    engine::Template<EnemyBase> GetEnemyView(EnemyId id) const;
    engine::Template<ProjectileBase> GetProjectileView(SpellId id) const;
    engine::Template<LootBoxShopPlankView> GetLootBoxShopPlankView(LootBoxType type) const;
    // No template for a chest that is not listed.
    engine::Template<LootBoxOpenView> GetLootBoxPrefab(LootBoxType type) const;

    // Grey for a spell that is not listed; clear for a kind of hit that the spell's entry lacks.
    engine::Color GetSpellColor(SpellId id, DamageColorType type) const;
    // Throws for a rarity that is not listed.
    engine::Color GetRarityColor(Rarity rarity) const;

    engine::Sprite GetSpellSprite(CurrencyType recipe) const;
    engine::Sprite GetSpellIconSprite(SpellId id) const;
    engine::Sprite GetSpellFinishSprite(CurrencyType recipe) const;
    engine::Sprite GetStatSprite(StatType stat) const;
    // These two fall back on their list's last entry.
    engine::Sprite GetLocationSprite(LocationId id) const;
    engine::Sprite GetReceiptSprite(SpellId id) const;
    // The marks of the elements named, in the table's order.
    std::vector<engine::Sprite> GetRuneResistSprite(const std::vector<RuneCoeff>& resists) const;

private:
    std::vector<RarityColorHandler> _rarityColorHandler;
    std::vector<DamageColorHandler> _spellColor;
    std::vector<RuneResistImage> _resistImages;
    std::vector<EnemyPrefab> _enemyPrefabs;
    std::vector<LootBoxPlankPrefab> _lootBoxPrefabs;
    std::vector<ProjectilePrefab> _projectiles;
    std::vector<StatSpite> _statSpites;
    std::vector<SpellSprite> _spellSprites;
    std::vector<ReceiptSprite> _receiptSprites;
    std::vector<LocationSprite> _locationSprites;
    std::vector<SpellFinishSprite> _spellFinishSprites;

    BOOST_DESCRIBE_CLASS(PrefabHub, (),
                         (PlayerView, PlayerSkeletalView, FlyItemView, TextView, EndLevelPlankViewPrefab,
                          SpellShopPlankView, PlayerUpgradePlankView, SpellUpgradePlankView, SpellBookPlankView,
                          CurrencyElementPlankView, DamageViewPrefab, MagicSpellCounterView, MagicElementView,
                          MagicElementSO, BoonPlank, LootBoxes),
                         (),
                         (_rarityColorHandler, _spellColor, _resistImages, _enemyPrefabs, _lootBoxPrefabs, _projectiles,
                          _statSpites, _spellSprites, _receiptSprites, _locationSprites, _spellFinishSprites))
};

}  // namespace game
