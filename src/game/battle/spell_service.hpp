#pragma once

#include <vector>

#include "engine/async/task.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ordered_map.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Context;
class SystemList;
}  // namespace engine

namespace game {

class AdaptiveScreenService;
class FlyItemService;
class GameAspect;
class Level;
class MagicSpellCounterView;
class Messenger;
class PurchaseService;
class StaticData;

// Stands between the rune pad and the battle: it charges for runes, turns a sequence into a cast, and
// tells the pad what the runes cost and how much mana there is. It lasts for the whole game, and each
// battle connects it to its world.
class SpellService : public IService, public engine::Tracked {
public:
    using RuneSlots = std::vector<engine::Ref<MagicSpellCounterView>>;

    SpellService(engine::Context& context, const StaticData& staticData, Messenger& messenger,
                 PurchaseService& purchaseService, AdaptiveScreenService& adaptiveScreenService, bool wildMagick);
    // Stops following purchases and rune locks.
    void Dispose();

    // A battle's hooks.
    void Init(const engine::SystemList& battle);
    void Destroy();

    // The owned spells in the order in which casts are matched, each with its level when it was added.
    const engine::OrderedMap<const SpellDTO*, int>& AvailableSpellsMap() const { return _availableSpellsMap; }
    // The first of them with this recipe, or null.
    const SpellDTO* FindOwnedSpell(const std::vector<ElementType>& runes) const;
    // The runes that the player can enter.
    const std::vector<ElementType>& AvailableElementMap() const { return _availableElementMap; }
    const std::vector<SpellDTO>& AllSpellsForDebug() const { return _data.SpellsList; }
    // The spell must be a record of the static data.
    void AddSpell(const SpellDTO& spell);
    void RemoveSpell(const SpellDTO& spell);

    // The longest sequence that the pad accepts.
    int SpellLength() const { return _spellLength; }
    void SetSpellLength(int length) { _spellLength = length; }
    // The mage's mana as last announced.
    const Mana& ManaStruct() const { return _manaStruct; }
    void SetManaStruct(const Mana& mana) { _manaStruct = mana; }
    float ManaPool() const { return _manaStruct.Value; }

    // Both need a running battle.
    float GetManaCost(ElementType rune) const;
    // With its bonuses, as the whole number that the rune shows.
    float GetRuneDamage(ElementType rune) const;

    // The id must be that of a spell for enemies.
    const SpellDTO& GetEnemySpellDto(SpellId id) const;

    // Pays for a rune that is entered, and refunds one that is taken back.
    void SubtractMana(ElementType rune);
    void AddMana(ElementType rune);
    // Casts the first owned spell with this recipe, and flies the slots' icons to the mage. Without such a
    // spell it casts wild magic, or else refunds a little mana in the next frame.
    void ConstructSpell(std::vector<ElementType> spellRunes, const RuneSlots& elementView);

    engine::Event<const SpellMessage&> OnCastSpell;
    engine::Event<const Mana&> OnChangeManaCost;
    engine::Event<const std::vector<ElementType>&> OnUpdateElementList;
    // The rune, and whether it is blocked.
    engine::Event<ElementType, bool> OnUpdateLockElement;

private:
    void FlyToMage(const RuneSlots& slots);
    engine::Task<> Fizzle();

    void UpdateSpellLength(const game::SpellLength& length);
    void UpdateMana(const Mana& mana);
    void UpdateRuneState(const ChangeRuneState& change);

    engine::Context& _context;
    const GameDTO& _data;
    Messenger& _messenger;
    PurchaseService& _purchaseService;
    AdaptiveScreenService& _adaptiveScreenService;
    bool _wildMagick;

    engine::Ref<GameAspect> _gameAspect;
    engine::Ref<Level> _level;
    FlyItemService* _flyItemService = nullptr;

    engine::OrderedMap<SpellId, const SpellDTO*> _enemySpellsMap;
    engine::OrderedMap<const SpellDTO*, int> _availableSpellsMap;
    std::vector<ElementType> _availableElementMap;
    int _spellLength = 0;
    Mana _manaStruct;
};

}  // namespace game
