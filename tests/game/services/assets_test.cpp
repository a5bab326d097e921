/*
 * Exercises the asset lookups of AssetProvider against small hubs written as JSON in the tests and
 * against the assets that the test engine starts with. UseHub swaps in a hub of the test's own and
 * initializes the provider from it, while StartLoad runs a load on the scheduler and leaves its
 * outcome in an optional that the test inspects before and after a frame.
 */
#include <gmock/gmock.h>

#include "game/data/static_data.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/simple_button.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

class AssetsTest : public testing::Test {
protected:
    // The override must come before the load, which would otherwise read the hub that was there
    // already.
    void UseHub(std::string json) {
        auto& resources = _game.Use<engine::Resources>();
        resources.Override("Hub", std::move(json));
        _assets.Initialize(resources.Load<PrefabHub>("Hub"), {});
    }

    // Starts a load; the result is set when it is done.
    template <class T>
    void StartLoad(std::string address, std::optional<engine::Template<T>>& result) {
        // The coroutine takes its address by value and captures nothing, so it can outlive this
        // call. The result is held by reference and has to stay alive until the load is done.
        const auto load = [](AssetProvider& assets, std::string address, auto& result) -> engine::Task<> {
            result = co_await assets.Load<T>(address);
        };
        // An empty optional means that the load is still running. A finished load sets it even
        // when it found nothing, and the template inside is then false.
        result.reset();
        _game.Use<engine::Scheduler>().Start(_assets, load(_assets, address, result));
    }

    test::GameEngine _game;
    // Refers to a member of _game, which therefore has to be declared first.
    AssetProvider& _assets = _game.Assets;
};

TEST_F(AssetsTest, EachLookupHasItsOwnFallback) {
    UseHub(R"({
      "enemyPrefabs": [{"Id": "Thief", "View": "GameData/Widgets/Card"}, {"Id": "Vraska"},
                       {"Id": "Ent", "View": "GameData/Widgets/Bar"}, {"Id": "Ent", "View": "GameData/Widgets/Icon"}],
      "LootBoxes": [{"Id": "RARE", "View": "GameData/Widgets/Card"}],
      "statSpites": [{"Id": "Damage", "Sprite": "ui/icons/sword"}, {"Id": "ManaRegen", "Sprite": "ui/icons/mana"}],
      "locationSprites": [{"Id": "First", "Sprite": "ui/icons/flag"}, {"Id": "Second", "Sprite": "ui/icons/star"}],
      "spellColor": [{"SpellId": "FireBall", "Colors": [{"DamageColorType": "Resistance", "Color": "#ff0000"}]}]
    })");
    // Of two entries for one enemy the first wins, so this is Bar and not Icon.
    EXPECT_EQ(_assets.GetEnemyView(EnemyId::Ent).Path, "GameData/Widgets/Bar");
    // An entry without a view and an enemy without an entry both fall back to the first entry's
    // view.
    EXPECT_EQ(_assets.GetEnemyView(EnemyId::Vraska).Path, "GameData/Widgets/Card");
    EXPECT_EQ(_assets.GetEnemyView(EnemyId::Skaven1).Path, "GameData/Widgets/Card");
    EXPECT_TRUE(_assets.GetLootBoxPrefab(LootBoxType::RARE));
    // Loot boxes have no fallback: a missing type gives an empty template.
    EXPECT_FALSE(_assets.GetLootBoxPrefab(LootBoxType::EPIC));
    // A missing stat takes the first entry, whereas a missing location takes the last one.
    EXPECT_EQ(_assets.GetStatIconSpite(StatType::Amount).Name(), "ui/icons/sword");
    EXPECT_EQ(_assets.GetLocationSprite(LocationId::Tenth).Name(), "ui/icons/star");

    EXPECT_EQ(_assets.GetDamageColor(SpellId::FireBall, DamageColorType::Resistance), (engine::Color{1, 0, 0, 1}));
    // A spell that is listed but lacks the asked kind of colour gives Clear, while a spell that is
    // not listed at all gives grey.
    EXPECT_EQ(_assets.GetDamageColor(SpellId::FireBall, DamageColorType::Weak), engine::Clear);
    EXPECT_EQ(_assets.GetDamageColor(SpellId::BombSpell, DamageColorType::Weak), (engine::Color{0.5, 0.5, 0.5, 1}));

    // The hub above lists neither rarity colours nor projectiles, and these lookups throw rather
    // than fall back.
    EXPECT_THROW(_assets.GetRarityColor(Rarity::Epic), std::out_of_range);
    EXPECT_THROW(_assets.GetProjectile(SpellId::FireBall), std::out_of_range);
}

// An entry that leaves out the key that a lookup matches stands for no record: the spell pictures that give only their
// spell are no coin's, and the first entry of a list stands in for what is missing.
TEST_F(AssetsTest, AnEntryWithoutItsKeyIsNeverFound) {
    UseHub(R"({
      "MagicElementSO": {"elementSprites": [{"Sprite": "ui/runes/air"}, {"Type": "Fire", "Sprite": "ui/runes/fire"}]},
      "enemyPrefabs": [{"Id": "Thief", "View": "GameData/Widgets/Card"}, {"View": "GameData/Widgets/Bar"}],
      "spellColor": [{"Colors": [{"Color": "#00ff00"}]}, {"SpellId": "FireBall", "Colors": [{"Color": "#0000ff"}]}],
      "spellSprites": [{"Id": "FireBallRecipe", "SpellId": "FireBall", "Sprite": "ui/spells/fire_ball"},
                       {"Id": "Hard", "Sprite": "ui/icons/gem"},
                       {"SpellId": "SelfHealing", "Sprite": "ui/spells/self_healing"},
                       {"Id": "Soft", "Sprite": "ui/icons/coin"}]
    })");
    // Each lookup is wrapped in a function, so it runs in the loop and its failure is reported
    // with its own description.
    const struct {
        const char* Lookup;
        std::function<std::string()> Found;
        const char* Expected;
    } cases[] = {
        {"coins, listed after a spell without a currency",
         [&] { return _assets.GetSpellSprite(CurrencyType::Soft).Name(); }, "ui/icons/coin"},
        {"a spell with its currency", [&] { return _assets.GetSpellSprite(CurrencyType::FireBallRecipe).Name(); },
         "ui/spells/fire_ball"},
        {"a spell without a currency", [&] { return _assets.GetSpellIconSpite(SpellId::SelfHealing).Name(); },
         "ui/spells/self_healing"},
        {"the first member of the spells, which only currencies leave out",
         [&] { return _assets.GetSpellIconSpite(SpellId::Default).Name(); }, "ui/spells/fire_ball"},
        {"the first member of the enemies", [&] { return _assets.GetEnemyView(EnemyId::Default).Path; },
         "GameData/Widgets/Card"},
        {"an element with its entry", [&] { return _assets.GetMagicElementSO().GetSprite(ElementType::Fire).Name(); },
         "ui/runes/fire"},
    };
    for (const auto& lookup : cases) EXPECT_EQ(lookup.Found(), lookup.Expected) << lookup.Lookup;
    // The air picture has no Type, and must not be taken for the entry of None.
    EXPECT_FALSE(_assets.GetMagicElementSO().GetSprite(ElementType::None)) << "the first member of the elements";
    // Grey shows that the green entry without a SpellId was not matched to Default. In the same
    // way, Clear below shows that the blue without a kind is not FireBall's Default colour.
    EXPECT_EQ(_assets.GetDamageColor(SpellId::Default, DamageColorType::Default), (engine::Color{0.5, 0.5, 0.5, 1}));
    EXPECT_EQ(_assets.GetDamageColor(SpellId::FireBall, DamageColorType::Default), engine::Clear);

    // A key that names no member of its enumeration is refused where it is written.
    EXPECT_THAT([&] { UseHub(R"({"spellSprites": [{"Id": "Sofft", "Sprite": "ui/icons/coin"}]})"); },
                testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("spellSprites[0].Id")));
}

TEST_F(AssetsTest, ResistMarksComeInTheTablesOrder) {
    // Earth is passed first and comes back second. Its value of 0 still earns it a mark.
    const auto marks = _assets.GetRuneResistSprites({{ElementType::Earth, 0}, {ElementType::Fire, 0.5f}});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Name(), "ui/runes/fire_resist");
    EXPECT_EQ(marks[1].Name(), "ui/runes/earth_resist");
}

TEST_F(AssetsTest, EveryShippedSpellHasItsOwnPictureAndColours) {
    const auto data = engine::FromJson<GameDTO>(_game.Use<engine::Resources>().Text("GameData/GameData"), "data");
    for (const SpellDTO& spell : data.SpellsList) {
        SCOPED_TRACE(spell.Name);
        const engine::Sprite icon = _assets.GetSpellIconSpite(spell.Id);
        // Holds in both directions: every fake spell shows the mystery picture, and no other spell
        // does.
        EXPECT_EQ(icon.Name() == "ui/spells/mystery", spell.AvailableType == AvailableType::Fake);
        EXPECT_NO_THROW(_assets.GetRarityColor(spell.Rarity));
        if (spell.AvailableType == AvailableType::Fake) continue;
        EXPECT_NE(_assets.GetDamageColor(spell.Id, DamageColorType::Weak),
                  _assets.GetDamageColor(spell.Id, DamageColorType::Default));
        // The currency lookups below are checked for the remaining spells only, and both must give
        // the same picture as the lookup by spell.
        if (spell.AvailableType == AvailableType::Enemy) continue;
        EXPECT_EQ(_assets.GetSpellSprite(spell.PriceType), icon);
        EXPECT_EQ(_assets.GetSpellFinishRewardSprite(spell.PriceType), icon);
    }
}

TEST_F(AssetsTest, ALoadTakesAFrameAndItsOutcomeIsKept) {
    std::optional<engine::Template<SimpleButton>> button, missing;
    StartLoad("GameData/Widgets/Button", button);
    // Nothing is stored under this address yet, so the load is bound to come back empty.
    StartLoad("Late", missing);
    // Starting a load never finishes it on the spot the first time, even for an asset that exists.
    EXPECT_FALSE(button.has_value());
    _game.Step();
    EXPECT_EQ(button.value().Path, "GameData/Widgets/Button");
    EXPECT_FALSE(missing.value());

    _game.Use<engine::Resources>().Override("Late", R"({"base": "GameData/Widgets/Button"})");
    StartLoad("Late", missing);
    // No frame has passed, yet the result is set: the failed outcome was kept, and the asset added
    // since then is not picked up.
    EXPECT_FALSE(missing.value());

    std::optional<engine::Template<FlyItemView>> wrongType;
    StartLoad("GameData/Widgets/Button", wrongType);
    // The button is known by now, so the answer comes without a frame, but asking for it as
    // another type gives an empty template.
    EXPECT_FALSE(wrongType.value());
}

}  // namespace
}  // namespace game
