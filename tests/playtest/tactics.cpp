#include "playtest/tactics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/battle/spell_messages.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/static_data.hpp"
#include "game/views/characters/character_view.hpp"

namespace test {

using namespace game;

namespace {

// What the time spent on a cast counts as, in mana. It makes one long spell beat two short ones.
constexpr float CastOverhead = 1;
// What each rune that the mana's flow pays for comes to, with the spells' multipliers and the mana that enemies drop.
constexpr float TypicalMultiplier = 2.25f;
// The other taps are on Cast.
constexpr float RunesPerTap = 0.7f;
// A blow that kills is worth this many seconds of its victim's attacks on top.
constexpr float KillSeconds = 1;
// A storm strikes five times a second, and each enemy is within its reach for about two thirds of the time.
constexpr float StormHitsPerSecond = 3.4f;

}  // namespace

// A spell as these runes would cast it, with only the actions that its level allows.
struct Tactics::Cast {
    SpellMessage Spell;
    // The damage of all of its runes, with the mage's bonuses.
    float Power = 0;

    bool IsStorm() const { return Spell.Id == SpellId::ChannelFireStorm; }
    float Stat(ActionType action, StatType stat) const {
        const auto found = Spell.Stats.find(CombineEnums(action, stat));
        return found == Spell.Stats.end() ? 0 : found->second;
    }
    // For what ticks each second with the power of one rune.
    float OverTime(ActionType action, StatType multiplier) const {
        const float ticks = std::floor(Stat(action, StatType::Duration));
        return Power / float(Spell.Elements.size()) * Stat(action, multiplier) * ticks;
    }
};

Tactics::Tactics(const GameAspect& battle, const SpellService& spells, const StaticData& data,
                 const PlayerHabits& habits)
    : _battle(battle),
      _spells(spells),
      _playerDto(data.GameDTO().PlayerDto),
      _wildMagicOnly(habits.WildMagicOnly),
      _mage(battle.PlayerEntity()) {
    for (const Entity enemy : battle.AliveEnemiesIt) {
        _enemies.push_back(enemy);
        _threat += ThreatOf(enemy);
    }
    const auto place = [&](Entity character) { return battle.ViewOf(character).Transform().Position(); };
    std::ranges::stable_sort(_enemies, {}, [&](Entity enemy) { return glm::distance(place(enemy), place(_mage)); });

    // A slow hand runs out of taps before it runs out of mana.
    const float runesPerSecond = std::min(spells.ManaStruct().RegenPerSec / spells.GetManaCost(ElementType::Fire),
                                          RunesPerTap / habits.TapEvery);
    const float damagePerSecond = runesPerSecond * spells.GetRuneDamage(ElementType::Fire) * TypicalMultiplier;
    _healthWorth = damagePerSecond / std::max(_threat, 1.f);
}

Runes Tactics::BestSequence(const Runes& entered, const Runes& usable) const {
    Runes best = entered;
    if (int(entered.size()) >= _spells.SpellLength()) return best;
    float bestWorth = entered.empty() ? -1 : WorthPerMana(entered);
    for (const ElementType rune : usable) {
        Runes longer = entered;
        longer.push_back(rune);
        longer = BestSequence(longer, usable);
        if (const float worth = WorthPerMana(longer); worth > bestWorth) {
            best = std::move(longer);
            bestWorth = worth;
        }
    }
    return best;
}

Tactics::Cast Tactics::CastOf(const Runes& runes) const {
    const SpellDTO* owned = _spells.FindOwnedSpell(runes);
    Cast cast{owned ? MakeSpellMessage(*owned, runes) : MakeWildSpellMessage(_playerDto, runes)};

    const auto& levels = _battle.PlayerSpellsLevelsMap.Get(_mage).Value;
    const auto level = levels.find(cast.Spell.Id);
    cast.Spell.ActionTypes.resize(level == levels.end() ? 1 : level->second);

    const RunesDamage& damage = _battle.RunesDamage.Get(_mage);
    for (const ElementType rune : runes) cast.Power += damage.Get(rune) * damage.Multiplier(cast.Spell.MainElement);
    return cast;
}

float Tactics::WorthPerMana(const Runes& runes) const {
    if (_wildMagicOnly && _spells.FindOwnedSpell(runes)) return 0;
    const Cast cast = CastOf(runes);
    float worth = 0;
    if (cast.Spell.TargetType == TargetType::Enemy) {
        const size_t reach = cast.IsStorm() ? _enemies.size() : std::max(cast.Spell.TargetsNumber, 1);
        const size_t targets = std::min(reach, _enemies.size());
        for (size_t i = 0; i < targets; ++i) worth += WorthAgainst(_enemies[i], cast);
    } else {
        worth = WorthToMage(cast);
    }

    float cost = CastOverhead;
    for (const ElementType rune : runes) cost += _spells.GetManaCost(rune);
    return worth / cost;
}

float Tactics::WorthAgainst(Entity enemy, const Cast& cast) const {
    float hit = 0, overTime = 0, splash = 0, stun = 0;
    for (const ActionType action : cast.Spell.ActionTypes) {
        const float damage = cast.Power * cast.Stat(action, StatType::DamageMultiplier);
        const float duration = cast.Stat(action, StatType::Duration);
        switch (action) {
            case ActionType::MakeDamage: hit += cast.IsStorm() ? damage * duration * StormHitsPerSecond : damage; break;
            case ActionType::Bomb:
                hit += damage;
                splash = damage * float(_enemies.size() - 1);
                break;
            case ActionType::PeriodicDamage:
            case ActionType::PeriodicDamage2: overTime = cast.OverTime(action, StatType::DamageMultiplier); break;
            case ActionType::Stun: stun = duration; break;
            default: break;
        }
    }
    if (const PeriodicDamage* running = _battle.Poison.Find(enemy)) {
        overTime = std::max(0.f, overTime - running->Damage * running->Duration / running->TickTimeValue);
    }
    if (_battle.Disable.Has(enemy)) stun = 0;

    float factor = 1;
    if (const ElementType element = cast.Spell.MainElement; element != ElementType::None) {
        factor += _battle.RunesWeakness.Get(enemy).Get(element) - _battle.RunesResists.Get(enemy).Get(element);
        factor = std::max(factor, 0.f);
    }
    const float health = _battle.Health.Get(enemy).Value;
    const float secondsSpared = hit * factor >= health ? KillSeconds : stun;
    return std::min((hit + overTime) * factor, health) + splash + secondsSpared * ThreatOf(enemy) * _healthWorth;
}

float Tactics::WorthToMage(const Cast& cast) const {
    const Health& health = _battle.Health.Get(_mage);
    float healed = 0, spared = 0, returned = 0;
    for (const ActionType action : cast.Spell.ActionTypes) {
        // No more blows than these will fall while the effect lasts.
        const float incoming = _threat * cast.Stat(action, StatType::Duration);
        if (action == ActionType::PeriodicHealing || action == ActionType::PeriodicHealing2) {
            if (!_battle.PeriodicHealing.Has(_mage)) healed = cast.OverTime(action, StatType::HealMultiplier);
        } else if (action == ActionType::TemporaryHealth && !_battle.TemporaryHealth.Has(_mage)) {
            spared += std::min(cast.Power * cast.Stat(action, StatType::HealMultiplier), incoming);
        } else if (action == ActionType::DamageReturn && !_battle.DamageReturn.Has(_mage)) {
            returned += incoming / 2;
        } else if (action == ActionType::Mirror && !_battle.Mirror.Has(_mage) && !_enemies.empty()) {
            const float blow = _battle.Damages.Get(_enemies.front()).Value;
            spared += blow;
            returned += blow;
        }
    }
    const float missing = health.MaxValue - health.Value;
    // Health is of no use at the end of the level, so it counts in full only once half of it is gone.
    const float urgency = std::min(0.5f + missing / health.MaxValue, 1.25f);
    return (std::min(healed, missing) + spared) * _healthWorth * urgency + returned;
}

float Tactics::ThreatOf(Entity enemy) const {
    if (_battle.IsPassive.Has(enemy)) return 0;
    const AttackTimers& timers = _battle.AttackTimers.Get(enemy);
    return _battle.Damages.Get(enemy).Value / std::max(timers.FullDuration + timers.Reload, 1.f);
}

float Tactics::Rate(const BoonMessage& boon) const {
    float worth = 0;
    for (const BoonValue& effect : boon.Boons) worth += Rate(effect, boon.RunesToChange);
    return worth;
}

float Tactics::Rate(const BoonValue& effect, const RunesToChange& runes) const {
    const Health& health = _battle.Health.Get(_mage);
    const float missing = 1 - health.Value / health.MaxValue;
    switch (effect.Type) {
        case BoonType::HealthRegen: return std::min(effect.Amount, missing) * (0.5f + missing);
        case BoonType::MaxHealthBonus:
        case BoonType::IncreaseSpellDamage: return effect.Amount;
        case BoonType::DecreaseSpellDamage: return -effect.Amount;
        case BoonType::IncreaseManaRegen: return (effect.Amount - 1) * 0.7f;
        case BoonType::IncreaseEnemyManaDrop: return effect.Amount * 0.2f;
        case BoonType::IncreaseEnemyRagePerHit: return -effect.Amount * 0.15f;
        case BoonType::RandomRuneDamageIncrease: return effect.Amount * ShareUsing(runes.AddDamageBonus);
        case BoonType::RandomRuneCostIncrease:
            return -effect.Amount / _spells.GetManaCost(runes.IncreaseCost) * ShareUsing(runes.IncreaseCost);
        case BoonType::BlockRandomRune: return -0.6f * ShareUsing(runes.BlockRune);
        case BoonType::SpellUpgrade:
        case BoonType::NewRecipe: return 0.12f;
        // Coins win no fight.
        default: return 0.02f;
    }
}

float Tactics::ShareUsing(ElementType rune) const {
    const auto& owned = _spells.AvailableSpellsMap();
    // Wild magic is the same with any rune.
    if (owned.empty()) return 0.25f;
    const auto usesRune = [rune](const auto& spell) {
        return std::ranges::count(spell.first->ElementsRecipe, rune) > 0;
    };
    return float(std::ranges::count_if(owned, usesRune)) / float(owned.size());
}

}  // namespace test
