/*
 * Builds the player and enemy entities from their DTOs, with a view for each, and fills the rooms
 * with enemies. NewEnemy and FillHealth are the shared steps for battle and practice: the first
 * sets plain values, and a battle then overwrites some of them with the room's and the
 * difficulty's multipliers. Other systems learn of a filled room by the spawned count and the
 * EnterBattleRoom message.
 */
#include "game/battle/systems/spawning.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/characters/player_skeletal_view.hpp"

namespace game {
namespace {

// The mage is drawn at 0.
constexpr int FirstEnemyDisplayOrder = 2;

const DifficultyMultiplier& DifficultyOf(const LevelRoomsData& level) {
    const auto& offered = level.LevelDto->DifficultyMultipliers;
    const auto found = std::ranges::find(offered, level.Difficulty, &DifficultyMultiplier::Difficulty);
    if (found == offered.end()) {
        throw std::out_of_range("The level does not offer the difficulty " + engine::EnumName(level.Difficulty));
    }
    return *found;
}

}  // namespace

// Health is left to the caller, and rage is added for battles alone. The view is made first, so a
// slot outside EnemyPositions throws before an entity exists.
Entity SpawnSystem::NewEnemy(const EnemyDTO& dto, int slot) {
    EnemyBase& view = _scenes.Instantiate(_assetProvider.GetEnemyView(dto.Id), *_level.EnemyPositions.at(slot));
    view.Init(dto.Id);
    view.SetDisplayOrder(FirstEnemyDisplayOrder + slot);
    view.SetResistImage(_assetProvider.GetRuneResistSprites(dto.RuneResists));

    const Entity enemy = _aspect.NewEntity();
    _aspect.Enemies.Add(enemy, {dto.Id, engine::CeilToInt(dto.Reward), dto.DropManaAmount});
    _aspect.CharacterViews.Add(enemy, {view});
    _aspect.CurrentStates.Add(enemy, {StateType::Idle});
    _aspect.Damages.Add(enemy, {dto.Damage});
    _aspect.AttackTimers.Add(
        enemy, {.FullDuration = dto.AttackDuration, .Reload = dto.AttackCooldown, .AutoAttackFly = dto.AttackFlyTime});
    _aspect.RunesResists.Add(enemy).Init(dto.RuneResists);
    _aspect.RunesWeakness.Add(enemy).Init(dto.RuneWeakness);
    _aspect.SpellsList.Add(enemy);
    return enemy;
}

// Sets the maximum along with the value, and works for a new character as well as a refill. The
// character must already have its view.
void SpawnSystem::FillHealth(Entity character, float health) {
    _aspect.Health.GetOrAdd(character) = {.Value = health, .MaxValue = health};
    _aspect.ViewOf(character).SetHealth(health, health, SpellId::Default);
}

void InitPlayerSystem::Init() {
    const PlayerDTO& dto = _staticData.GameDTO().PlayerDto;
    const Entity player = _aspect.NewEntityWith(_aspect.Players);
    // With auto-attack the mage starts in Reload, whose end leads to the first attack; a dummy
    // starts idle.
    _aspect.CurrentStates.Add(player, {_isAutoAttack && !_isDummy ? StateType::Reload : StateType::Idle});
    _aspect.Damages.Add(player);
    _aspect.AttackTimers.Add(player, {.AutoAttackTime = dto.AutoAttackAnimationTime,
                                      .AutoAttackFly = dto.AutoAttackFlyTime,
                                      .AutoAttackReload = dto.AutoAttackReloadTime});
    _aspect.SelectedBoons.Add(player);
    _aspect.EnemiesGlobalAffixes.Add(player, {.ManaDropMultiplier = 1, .RageGainMultiplier = 1});
    // For a dummy the component is absent altogether, so readers have to check for it.
    if (!_isDummy) _aspect.InBattleResources.Add(player).Threshold = dto.ShardsDamageThreshold;
    AddMagic(player, dto);
    // The view has to exist before FillHealth, which shows the health on it.
    AddView(player);
    FillHealth(player, _playerUpgradeService.GetStatValue(StatType::HealthPoints));
}

void InitPlayerSystem::AddMagic(Entity player, const PlayerDTO& dto) {
    _aspect.Mana.Add(player, {dto.StartMana, dto.MaxMana, _playerUpgradeService.GetStatValue(StatType::ManaRegen)});
    _aspect.SpellLength.Add(player, {dto.MaxSpellLength});

    RunesDamage& damage = _aspect.RunesDamage.Add(player);
    RunesManacost& costs = _aspect.RunesManacost.Add(player);
    for (const ElementDTO& rune : dto.MagickElementsList) {
        // The runes share one damage stat and start without a bonus; only their costs differ.
        damage.Set(rune.Id, _playerUpgradeService.GetStatValue(StatType::Damage));
        damage.SetBonus(rune.Id, 0);
        costs.Set(rune.Id, rune.Manacost);
    }

    const auto& levels = _purchaseService.PurchasedSpellsLevels();
    // A copy of the purchased levels, so the battle does not change the purchase service's own
    // map.
    _aspect.PlayerSpellsLevelsMap.Add(player).Value.insert(levels.begin(), levels.end());
}

void InitPlayerSystem::AddView(Entity player) {
    PlayerSkeletalView& view = _scenes.Instantiate(_assetProvider.GetPlayerSkeletalView(), *_level.PlayerPosition);
    view.InitMessenger(_messenger);
    view.SetDisplayOrder(0);
    _aspect.CharacterViews.Add(player, {view});
    _level.PlayerSkeletalView = view;
}

void SpawnEnemiesSystem::Run() {
    for (const Entity rooms : _aspect.SpawnEnemyIt) {
        _aspect.SpawnEnemyTriggers.Del(rooms);
        // Resets the count from the last room. The reference stays in use below, where it sees
        // what SpawnEnemy has counted.
        RoomProgressData& progress = _aspect.RoomProgressDatas.Get(rooms) = {};

        // A debug tag replaces the room's list with its one chosen enemy.
        if (const DebugTag* chosen = _aspect.DebugTags.Find(rooms)) {
            SpawnEnemy(rooms, chosen->EnemyId, chosen->PosIndex, chosen->IsPassive);
        } else {
            int slot = 0;
            for (const EnemyId id : _aspect.LevelRoomsDatas.Get(rooms).Room().EnemiesTypes) {
                // The slot advances for empty places too: an enemy, a gap and an enemy take
                // positions 0 and 2.
                SpawnEnemy(rooms, id, slot++, /*isPassive=*/false);
            }
        }
        // With nobody spawned no death could clear the room, so it is cleared at once.
        if (progress.SpawnedEnemiesCount == 0) _aspect.ClearRoom();
        _messenger.Pub(EnterBattleRoom{});
    }
}

void SpawnEnemiesSystem::SpawnEnemy(Entity rooms, EnemyId id, int slot, bool isPassive) {
    // Default stands for an empty place.
    if (id == EnemyId::Default) return;
    const LevelRoomsData& level = _aspect.LevelRoomsDatas.Get(rooms);
    const RoomDTO& room = level.Room();
    const DifficultyMultiplier& difficulty = DifficultyOf(level);
    const EnemyDTO& dto = _staticData.GameDTO().Enemy(id);

    const Entity enemy = NewEnemy(dto, slot);
    // The multipliers stack: 100 health at 1.5 for the room and 2 for the difficulty gives 300.
    FillHealth(enemy, dto.Health * room.HealthMultiplier * difficulty.HealthMultiplier);
    _aspect.Damages.Get(enemy).Value = dto.Damage * room.DamageMultiplier * difficulty.DamageMultiplier;
    // Worked out from the DTO and not from the reward NewEnemy has already rounded: 2.5 at 1.5 is
    // 3.75 and becomes 4, while rounding first would give 5.
    _aspect.Enemies.Get(enemy).Reward = engine::CeilToInt(dto.Reward * room.GoldMultiplier);
    _aspect.Rages.Add(enemy, {.Max = dto.MaxRage, .DamageBonus = dto.RageDamage, .AddPerAttack = dto.RagePerHit});
    _aspect.ViewOf(enemy).SetRageBar(0, dto.MaxRage, dto.RagePerHit);
    // A passive enemy keeps the Idle state from NewEnemy; the others are switched to Spawn.
    if (isPassive) {
        _aspect.IsPassive.Add(enemy);
    } else {
        _aspect.CurrentStates.Get(enemy).State = StateType::Spawn;
    }

    ++_aspect.RoomProgressDatas.Get(rooms).SpawnedEnemiesCount;
    if (id == EnemyId::Ent) {
        _messenger.Pub(
            EventAnalyticStruct{.EventType = EventAnalyticType::TutorialEvent, .TutorialName = ShowFirstLocationBoss});
    }
}

void SpawnDummyEnemySystem::Init() {
    const EnemyDTO& dto = _staticData.GameDTO().Enemy(GameConst::PracticeEnemy);
    // The practice enemy gets its DTO health without multipliers.
    FillHealth(NewEnemy(dto, 0), dto.Health);
}

// Brings a dead enemy back on the same entity: full health again, and the state set to Idle
// directly. Enemies in other states are left alone.
void EnemyDummyResetHealthSystem::Run() {
    for (const Entity enemy : _aspect.EnemyStatesIt) {
        StateType& state = _aspect.CurrentStates.Get(enemy).State;
        if (state != StateType::Dead) continue;
        FillHealth(enemy, _aspect.Health.Get(enemy).MaxValue);
        state = StateType::Idle;
    }
}

}  // namespace game
