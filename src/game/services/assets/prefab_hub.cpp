#include "game/services/assets/prefab_hub.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.hpp"
#include "game/data/records.hpp"

namespace game {
namespace {

using engine::Sprite;
using engine::Template;

enum class Fallback { First, Last };

// An entry whose key field is empty matches no key.
template <class Entry, class Key, class Field>
const Entry* Find(const std::vector<Entry>& list, Key key, Field Entry::*field) {
    // An empty optional never equals a real key, which is what passes over keyless entries. The
    // pointer returned leads into the list and is null on a miss.
    const auto found = std::ranges::find(list, key, field);
    return found != list.end() ? &*found : nullptr;
}

template <class Entry, class Key>
const Entry* Find(const std::vector<Entry>& list, Key key) {
    return Find(list, key, &Entry::Id);
}

template <class Key>
[[noreturn]] void ThrowMissing(Key key) {
    throw std::out_of_range("PrefabHub has nothing for the " + std::string(engine::TypeName<Key>()) + " " +
                            engine::EnumName(key));
}

template <class Entry, class Key, class Value>
Value Pick(const std::vector<Entry>& list, Key key, std::optional<Key> Entry::*keyField, Value Entry::*valueField,
           Fallback fallback) {
    // Must come first: front() and back() below are undefined on an empty list.
    if (list.empty()) ThrowMissing(key);
    const Entry* match = Find(list, key, keyField);
    if (match && match->*valueField) return match->*valueField;
    return (fallback == Fallback::First ? list.front() : list.back()).*valueField;
}

template <class Entry, class Key>
auto PickView(const std::vector<Entry>& list, Key key) {
    return Pick(list, key, &Entry::Id, &Entry::View, Fallback::First);
}

template <class Entry, class Key>
Sprite PickSprite(const std::vector<Entry>& list, Key key, Fallback fallback = Fallback::First) {
    return Pick(list, key, &Entry::Id, &Entry::Sprite, fallback);
}

}  // namespace

Template<EnemyBase> PrefabHub::GetEnemyView(EnemyId id) const {
    return PickView(_enemyPrefabs, id);
}

Template<ProjectileBase> PrefabHub::GetProjectileView(SpellId id) const {
    return PickView(_projectiles, id);
}

Template<LootBoxShopPlankView> PrefabHub::GetLootBoxShopPlankView(LootBoxType type) const {
    return PickView(_lootBoxPrefabs, type);
}

Template<LootBoxOpenView> PrefabHub::GetLootBoxPrefab(LootBoxType type) const {
    // Find rather than Pick, so even an empty list gives an empty template and does not throw.
    const auto* chest = Find(LootBoxes, type);
    return chest ? chest->View : Template<LootBoxOpenView>{};
}

// Two searches, spell first and then kind of hit, each with its own answer for a miss.
engine::Color PrefabHub::GetSpellColor(SpellId id, DamageColorType type) const {
    const auto* spell = Find(_spellColor, id, &DamageColorHandler::SpellId);
    if (!spell) return {0.5f, 0.5f, 0.5f, 1};
    const auto* entry = Find(spell->Colors, type, &ColorStruct::DamageColorType);
    return entry ? entry->Color : engine::Clear;
}

engine::Color PrefabHub::GetRarityColor(Rarity rarity) const {
    const auto* entry = Find(_rarityColorHandler, rarity, &RarityColorHandler::Rarity);
    if (!entry) ThrowMissing(rarity);
    return entry->Color;
}

Sprite PrefabHub::GetSpellSprite(CurrencyType recipe) const {
    return PickSprite(_spellSprites, recipe);
}

Sprite PrefabHub::GetSpellIconSprite(SpellId id) const {
    // Names its key field because Id in this list is the currency; PickSprite would search by
    // that.
    return Pick(_spellSprites, id, &SpellSprite::SpellId, &SpellSprite::Sprite, Fallback::First);
}

Sprite PrefabHub::GetSpellFinishSprite(CurrencyType recipe) const {
    return PickSprite(_spellFinishSprites, recipe);
}

Sprite PrefabHub::GetStatSprite(StatType stat) const {
    return PickSprite(_statSpites, stat);
}

Sprite PrefabHub::GetLocationSprite(LocationId id) const {
    return PickSprite(_locationSprites, id, Fallback::Last);
}

Sprite PrefabHub::GetReceiptSprite(SpellId id) const {
    return PickSprite(_receiptSprites, id, Fallback::Last);
}

std::vector<Sprite> PrefabHub::GetRuneResistSprite(const std::vector<RuneCoeff>& resists) const {
    std::vector<Sprite> sprites;
    // Walks the table, not `resists`, which sets the order and keeps a resist named twice from
    // adding its mark twice. For a table of A, B, C and resists C, A, C the result is the marks of
    // A, C.
    for (const auto& image : _resistImages) {
        // The Id test guards the dereference after it.
        if (image.Id && Find(resists, *image.Id, &RuneCoeff::Type)) sprites.push_back(image.Sprite);
    }
    return sprites;
}

}  // namespace game
