/*
 * Turns the runes that the player has laid into a cast, and answers questions about rune costs,
 * rune damage and enemy spells. The constructor and Dispose bracket the subscriptions for the
 * service's whole life, Init and Destroy those for one battle. Cost and damage are read from the
 * battle's world, so they need Init first. Casts, mana changes and input locks go out through the
 * messenger, and news of mana, spell length and locked runes comes in by it.
 */
#include "game/battle/spell_service.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/ecs/systems.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/views/characters/player_skeletal_view.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/spell_counter.hpp"

namespace game {
namespace {

// For runes that spell nothing, whatever they cost.
constexpr float FizzleRefund = 3;

}  // namespace

SpellService::SpellService(engine::Context& context, const StaticData& staticData, Messenger& messenger,
                           PurchaseService& purchaseService, AdaptiveScreenService& adaptiveScreenService,
                           bool wildMagick)
    : _context(context),
      _data(staticData.GameDTO()),
      _messenger(messenger),
      _purchaseService(purchaseService),
      _adaptiveScreenService(adaptiveScreenService),
      _wildMagick(wildMagick),
      _availableSpellsMap(purchaseService.GetAvailableSpells()),
      _availableElementMap(purchaseService.GetAvailableElements()) {
    for (const SpellDTO& spell : _data.SpellsList) {
        // Only enemy spells are entered, so GetEnemySpellDto cannot be used to look up the
        // player's.
        if (spell.AvailableType == AvailableType::Enemy) AddOnce(_enemySpellsMap, spell.Id, spell);
    }
    _purchaseService.OnPurchaseSpell.Add(this, &SpellService::AddSpell);
    _messenger.Sub<ChangeRuneState>(this, &SpellService::UpdateRuneState);
}

// Has to mirror the constructor's two subscriptions, or the messenger and the purchase service
// would keep calling a service that is gone.
void SpellService::Dispose() {
    _purchaseService.OnPurchaseSpell.Remove(this, &SpellService::AddSpell);
    _messenger.Unsub<ChangeRuneState>(this, &SpellService::UpdateRuneState);
}

void SpellService::Init(const engine::SystemList& battle) {
    _gameAspect = battle.Get<GameAspect>();
    _level = battle.Get<Level>();
    _flyItemService = &battle.Get<FlyItemService>();
    // Taken from the player's record so that the length is right before the first message about
    // it. The player must therefore exist by now.
    _spellLength = _gameAspect->SpellLength.Get(_gameAspect->PlayerEntity()).Value;
    _messenger.Sub<game::SpellLength>(this, &SpellService::UpdateSpellLength);
    _messenger.Sub<Mana>(this, &SpellService::UpdateMana);
}

void SpellService::Destroy() {
    _messenger.Unsub<game::SpellLength>(this, &SpellService::UpdateSpellLength);
    _messenger.Unsub<Mana>(this, &SpellService::UpdateMana);
}

void SpellService::AddSpell(const SpellDTO& spell) {
    // Spells are keyed by address, so a copy of an owned spell would count as another one. A spell
    // that is owned already keeps its level.
    _availableSpellsMap.try_emplace(&spell, 1);
    // The elements are fetched again, since a new spell can change which are available, and
    // listeners get the fresh map.
    _availableElementMap = _purchaseService.GetAvailableElements();
    OnUpdateElementList(_availableElementMap);
}

void SpellService::RemoveSpell(const SpellDTO& spell) {
    _availableSpellsMap.erase(&spell);
}

float SpellService::GetManaCost(ElementType rune) const {
    return _gameAspect->RunesManacost.Get(_gameAspect->PlayerEntity()).Get(rune);
}

float SpellService::GetRuneDamage(ElementType rune) const {
    const RunesDamage& damage = _gameAspect->RunesDamage.Get(_gameAspect->PlayerEntity());
    // Rounds to a whole number, by default with halves going to the even one: 5 times 2.5 is 12.5
    // and gives 12.
    return std::nearbyint(damage.Get(rune) * damage.Multiplier(rune));
}

const SpellDTO& SpellService::GetEnemySpellDto(SpellId id) const {
    return *engine::At(_enemySpellsMap, id);
}

void SpellService::SubtractMana(ElementType rune) {
    // Names the rune and no amount, so whoever receives the message has to work out the cost.
    _messenger.Pub(ManaMessage{.ElementType = rune, .OpType = ManaOpType::Subtract});
}

void SpellService::AddMana(ElementType rune) {
    _messenger.Pub(ManaMessage{.ElementType = rune, .OpType = ManaOpType::Add});
}

void SpellService::ConstructSpell(std::vector<ElementType> spellRunes, const RuneSlots& elementView) {
    // Leaves before the lock, as nothing further on would release it for an empty cast.
    if (spellRunes.empty()) return;
    // Each way out from here has to unlock the input again: Fizzle does it for a failed cast, and
    // the lines after FlyToMage for the others.
    _messenger.Pub(InputLock{true});
    _messenger.Pub(PlayerCastSpell{});

    const SpellDTO* spell = FindOwnedSpell(spellRunes);
    if (!spell && !_wildMagick) {
        _context.Use<engine::Scheduler>().Start(*this, Fizzle());
        return;
    }

    // Starts the icons and does not wait for them, so the unlock and the cast follow in the same
    // call.
    FlyToMage(elementView);
    _context.Use<engine::Log>().Info("flyFinished");
    _messenger.Pub(InputLock{false});
    const SpellMessage cast =
        spell ? MakeSpellMessage(*spell, spellRunes) : MakeWildSpellMessage(_data.PlayerDto, spellRunes);
    _messenger.Pub(cast);
    OnCastSpell(cast);
}

const SpellDTO* SpellService::FindOwnedSpell(const std::vector<ElementType>& runes) const {
    for (const auto& [spell, level] : _availableSpellsMap) {
        // The recipe must match in length and order, so the right runes in another order do not
        // count. If two owned spells shared a recipe, the first one met would be taken.
        if (spell->Recipe() == runes) return spell;
    }
    return nullptr;
}

void SpellService::FlyToMage(const RuneSlots& slots) {
    for (const auto& slot : slots) {
        // The icons fly in screen coordinates, so the mage's position is converted before it
        // becomes their goal.
        const engine::Vec3 mage = _level->PlayerSkeletalView->TakeDamagePoint().Position();
        _flyItemService->FlyItem({.Sprite = slot->SpellIcon(),
                                  .StartPosition = slot->GetObject().Position(),
                                  .EndPosition = {_adaptiveScreenService.GetScreenObjectPos(mage), 0},
                                  .DelayToStart = 0,
                                  .FlyDuration = 0.15f,
                                  .ScaleFlyDestroy = 0});
    }
}

engine::Task<> SpellService::Fizzle() {
    // Keeps the input locked until the next frame, then unlocks it and pays the refund.
    co_await engine::NextFrame();
    _messenger.Pub(InputLock{false});
    // Unlike AddMana this sends a fixed amount and no rune, so the refund is 3 for one rune or for
    // five.
    _messenger.Pub(ManaMessage{.ManaAmount = FizzleRefund, .OpType = ManaOpType::Add});
}

void SpellService::UpdateSpellLength(const game::SpellLength& length) {
    _spellLength = length.Value;
}

void SpellService::UpdateMana(const Mana& mana) {
    // Keeps the latest mana for later reads as well as passing it on to listeners.
    _manaStruct = mana;
    OnChangeManaCost(mana);
}

void SpellService::UpdateRuneState(const ChangeRuneState& change) {
    OnUpdateLockElement(change.Rune, change.Block);
}

}  // namespace game
