#pragma once

#include <array>

#include "game/data/enums.hpp"

// Constants that several parts of the game must agree on.
namespace game::GameConst {

// The balance sheets: the marks in a page, and the names of the six pages.
inline constexpr char BaseStat[] = "BaseStat";
inline constexpr char DividerTag[] = "-->";
inline constexpr char Key[] = "KEY";
inline constexpr char Owner[] = "Owner";
inline constexpr char ListIndex[] = "ListIndex_";
inline constexpr char Empty[] = "EMPTY";
inline constexpr char PlayerDTO[] = "player";
inline constexpr char ShopDTO[] = "shop";
inline constexpr char SpellsDTO[] = "spells";
inline constexpr char EnemiesDTO[] = "enemies";
inline constexpr char LevelsDTO[] = "levels";
inline constexpr char BoonRoomDTO[] = "boons";

inline constexpr char GameDataFileName[] = "GameData";
inline constexpr char GameDataFilePath[] = "GameData/GameData";
inline constexpr char PersistentKey[] = "PersistentDataSaveKey";

inline constexpr char MainScene[] = "MainScene";
inline constexpr char BattleScene[] = "BattleScene";
inline constexpr char DummyScene[] = "DummyScene";

// The places for enemies in the battle scene, and so the most enemies that a battle room may list.
inline constexpr int EnemyPlaces = 3;
// The most runes that the battle screen shows in a row at any shape: a plank of its spell book has room for a recipe
// of three, and so the pad has at most three slots, and a spell at most three runes.
inline constexpr int RuneSlots = 3;
// The places of the chest-opening window for what one chest gives: its recipes, and coins for the draws that find none.
inline constexpr int ChestPlaces = 6;
// The rarities of the shop's sections of recipe offers, one each, as its template lays them out.
inline constexpr std::array ShopRarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
// The target of the spell preview and of the lessons' practice casts, and the first lesson's harmless enemy.
inline constexpr EnemyId PracticeEnemy = EnemyId::BaseEnemy;
inline constexpr EnemyId LessonEnemy = EnemyId::Mushroom1;
// The most health that the label on an enemy's bar has room for: six digits fill it.
inline constexpr int MostShownHealth = 999'999;
// The mage's stats that the battle and the windows ask for.
inline constexpr std::array MageStats{StatType::HealthPoints, StatType::ManaRegen, StatType::Damage};

// The animation event at which an attack hits.
inline constexpr char MakeAttack[] = "MakeAttack";

// World units.
inline constexpr float DistanceThreshold = 0.5f;
inline constexpr float ProjectileDeviation = 0.1f;
inline constexpr float BombDeviation = 2;
inline constexpr float DamageViewDistance = 2;
// The way that a spell lesson's cast is held to. From the mage to where the practice target at the last enemy place is
// hit is a little less than 4 units, and this leaves room; the second target of a lesson of two stands at the farthest
// place, about 7.5 units away, and the lesson goes on whether or not its cast lands there.
inline constexpr float PracticeFlight = 5;

// Seconds.
inline constexpr float PlayerProjectileFlyTime = 0.065f;
inline constexpr float PlayerCastTime = 0.5f;
inline constexpr float EnemyProjectileFlyTime = 0.15f;
inline constexpr float DeathTimer = 0.85f;
inline constexpr float BoonWindowTimer = 10;
// A flight whose spell gives no pace takes so many seconds for each unit of its way.
inline constexpr float DefaultFlightPace = 0.15f;
// The first lesson wakes its enemy so long after the first cast, and the enemy then strikes after its reload.
inline constexpr float FirstLessonWake = 1.5f;
inline constexpr float FirstLessonReload = 0.25f;
// A spell room's lesson takes its practice targets away so long after the cast.
inline constexpr float SpellLessonWait = 1.5f;

// What the shop lesson points at: the recipe offer on the shop's tab, and that spell's row on the spells' tab.
inline constexpr CurrencyType ShopLessonRecipe = CurrencyType::SelfHealingRecipe;
inline constexpr SpellId ShopLessonSpell = SpellId::PeriodicHealingSpell;
// The spells whose recipes the core lessons hand out, in rooms that they turn into spell rooms, and how many recipes
// each card gives.
inline constexpr std::array RoomLessonSpells{SpellId::FireBall, SpellId::WaterBubbles, SpellId::TemporaryHealthSpell};
inline constexpr int LessonRecipes = 1;

// The runes that the lessons have the mage enter for a cast, in their order: the fireball and the water bubbles of the
// first lesson, the shield of the third and the heal of the spell book's. The first lesson begins with one rune.
inline constexpr ElementType FirstLessonRune = ElementType::Fire;
inline constexpr std::array FireballLessonRunes{ElementType::Fire, ElementType::Fire};
inline constexpr std::array WaterBubblesLessonRunes{ElementType::Air, ElementType::Air, ElementType::Water};
inline constexpr std::array ShieldLessonRunes{ElementType::Air, ElementType::Air, ElementType::Earth};
inline constexpr std::array HealLessonRunes{ElementType::Water, ElementType::Water};

// The two offers that the second lesson shows, by name.
inline constexpr char TutorialBoon1[] = "More Pain More Gain";
inline constexpr char TutorialBoon2[] = "Siphon The Power";

}  // namespace game::GameConst
