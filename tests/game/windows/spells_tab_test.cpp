/*
 * Checks the text lines that describe a spell's cast, then the spells tab with its list and its
 * preview page. The fixture runs a game in the menu, hands out recipes and coins, taps rows and
 * buttons, and reads back what the page shows. The preview plays in a scene of its own that takes
 * frames to load and unload, so the later tests interrupt it at different frames and count how
 * many such scenes are left. Tests that restart the game check what was saved.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/data/game_const.hpp"
#include "game/data/messages.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/notification_ui.hpp"
#include "game/windows/spells/spell_figures.hpp"
#include "game/windows/spells/spell_info_view.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "game/windows/spells/spell_upgrade_view.hpp"
#include "game/windows/tabs/menu_tabs_mediator.hpp"
#include "playtest/menu_steps.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST(SpellFiguresTest, WordsWhatTheCastReported) {
    using enum ElementType;
    // One spell is changed step by step below, so each check builds on the edits before it.
    SpellDTO spell{.Id = SpellId::FireBall,
                   .TargetsNumber = 2,
                   .TargetType = TargetType::Enemy,
                   .ActionTypes = {ActionType::MakeDamage, ActionType::Stun, ActionType::None},
                   .ElementsRecipe = {Water, Fire, Fire}};
    // Level 1 takes the first action, plain damage, which has no effect to name. 12.2 is rounded
    // up to 13, 0.9 is under one and reads as Instant, and Fire wins the recipe by two to one.
    EXPECT_THAT(SpellFigures(spell, 1, {12.2f, 0.9f}),
                ElementsAre("Damage : 13", "Duration : Instant", "Target : 2", "Effect : Empty", "Element : Fire"));
    // Level 2 takes the second action, Stun. The duration is cut down, not rounded up: 3.7 gives
    // 3.
    EXPECT_THAT(SpellFigures(spell, 2, {5, 3.7f}), IsSupersetOf({"Damage : 5", "Duration : 3", "Effect : Stun"}));
    EXPECT_THAT(SpellFigures(spell, 3, {}), Contains("Effect : Empty"));

    spell.Id = SpellId::PoisonSpell;
    // Fire and Earth appear once each, so neither leads and the element is Neutral.
    spell.ElementsRecipe = {None, None, Fire, Earth};
    // The action at level 2 is still Stun, so the effect comes from the spell's Id here.
    EXPECT_THAT(SpellFigures(spell, 2, {}), IsSupersetOf({"Effect : PeriodicDamage", "Element : Neutral"}));
    spell.Id = SpellId::StoneStun;
    EXPECT_THAT(SpellFigures(spell, 1, {}), Contains("Effect : Stun"));
    spell.Id = SpellId::MassHealing;
    // The action is still MakeDamage, yet the value is worded as healing because of the Id.
    EXPECT_THAT(SpellFigures(spell, 1, {12.2f, 0}), Contains("Heal : 13"));
    spell.Id = SpellId::MirrorSpell;
    spell.TargetType = TargetType::Self;
    EXPECT_THAT(SpellFigures(spell, 1, {14, 10}), Contains("Heal : 14"));
}

class SpellsTabTest : public testing::Test, public engine::Tracked {
protected:
    PurchaseService& Spells() { return game.Service<PurchaseService>(); }
    CurrencyService& Wallet() { return game.Service<CurrencyService>(); }
    SpellUpgradeMediator& Tab() { return game.Window<SpellUpgradeMediator>(); }
    // The spell must have a plank in the list, since the result is dereferenced.
    engine::Object& Row(SpellId id) { return Tab().GetSpellUpgradePlank(id)->GetObject(); }
    template <class T>
    T& Part() {
        return *Tab().GetObject().FindInChildren<T>();
    }

    // Scrolls to the row and taps its picture.
    void TapRow(SpellId id) {
        // A row outside the visible part of the list could not be tapped, so it is scrolled in and
        // given a frame to settle.
        Part<engine::ScrollView>().Reveal(Row(id));
        game.Step();
        game.Tap(engine::Vec2(Row(id).Find("Picture")->Position()) + engine::Vec2(0, 60));
    }

    // Some tests call this only for its scrolling and drop the texts.
    std::vector<std::string> RowTexts(SpellId id) {
        Part<engine::ScrollView>().Reveal(Row(id));
        game.Step();
        return TextsUnder(game, Row(id));
    }
    std::vector<std::string> PageTexts() { return TextsUnder(game, Part<SpellInfoView>().GetObject()); }
    // Reads the number from the first line of figures: from "Damage : 13" it takes the part after
    // the colon, and stoi skips the space and returns 13. The page must be open with its figures
    // filled in.
    int ShownValue() {
        const std::string line = TextsUnder(game, *Tab().GetObject().Find("Page/Figures")).at(0);
        return std::stoi(line.substr(line.find(':') + 1));
    }

    // Counts loaded scenes with the preview's name, so a preview that was left behind or loaded
    // twice shows up.
    int PreviewCount() {
        const auto& scenes = game.Use<engine::Scenes>().Root().Children();
        return int(std::ranges::count(scenes, GameConst::DummyScene, &engine::Object::Name));
    }
    static bool IsBadged(const engine::Object& object) {
        return object.FindInChildren<NotificationUi>()->IsActivateNotification();
    }
    bool IsTabBadged() { return IsBadged(*game.Window<MenuTabsMediator>().GetObject().Find("SpellsTab")); }
    // What a test sees after this came from the save, not from memory.
    void Restart() {
        game.Restart();
        game.RunTo<MenuState>();
    }

    test::MenuGame game;
};

TEST_F(SpellsTabTest, RowsShowTheirStateAndStandInItsOrder) {
    using enum SpellId;
    // Puts spells in different states: one at its maximum, four owned, one with a single recipe
    // and the rest untouched. The coins end up matching the price of DispelDebuff exactly, as the
    // zero balance after its purchase shows.
    RaiseToMaximum(game, FireBall);
    for (const SpellId owned : {PeriodicHealingSpell, WaterBubbles, DispelDebuff, BombSpell}) GivePrice(game, owned);
    GivePrice(game, BombSpell, false);
    GivePrice(game, DispelDebuff);
    Wallet().AddResource(CurrencyType::EarthQuakeRecipe, 1);
    game.Click("SpellsTab");

    size_t place = 0;
    // Among the owned spells, the one that can be bought comes first and the one at its maximum
    // last.
    for (const SpellId id : {DispelDebuff, PeriodicHealingSpell, WaterBubbles, BombSpell, FireBall}) {
        EXPECT_EQ(Row(id).SiblingIndex(), place++) << engine::EnumName(id);
    }
    // Read before the purchase, because the price belongs to the current level.
    const SpellPrice price = Spells().GetSpellPrice(DispelDebuff);
    EXPECT_THAT(RowTexts(DispelDebuff),
                ElementsAre("LvL.1", "Cutting Gust",
                            fmt::format(R"(<sprite="Coin", index=0> {} +<sprite="Scroll", index=0> {} )", price.Soft,
                                        price.Recipes)));
    // Recipes in hand out of recipes needed, shown while there are too few of them.
    EXPECT_THAT(RowTexts(WaterBubbles), ElementsAre("LvL.1", "Water Bubbles", "0/1"));
    EXPECT_THAT(RowTexts(FireBall), ElementsAre("LvL.3", "Fireball", "Max.Level"));
    EXPECT_THAT(RowTexts(EarthQuake), ElementsAre("LvL.0", "Earthquake", "1/2"));
    EXPECT_THAT(RowTexts(FakeSpell_1), ElementsAre("LvL.0", "Faded Page", "Lost for now"));

    // Scrolls the row into view, so that the missing button is due to the price alone.
    RowTexts(BombSpell);
    EXPECT_FALSE(game.FindControl("BombSpell/Buy")) << "too dear";
    TapRow(FakeSpell_1);
    game.Run(0.5f);
    // A tap on a spell of the Fake kind must not load a preview.
    EXPECT_EQ(PreviewCount(), 0);

    RowTexts(DispelDebuff);
    game.Click("DispelDebuff/Buy");
    EXPECT_THAT(RowTexts(DispelDebuff), ElementsAre("LvL.2", "Cutting Gust", "Max.Level"));
    // Reaching its maximum moves the row at once from the top to just behind the other finished
    // spell.
    EXPECT_EQ(Row(DispelDebuff).SiblingIndex(), Row(FireBall).SiblingIndex() + 1);
    EXPECT_EQ(Wallet().GetResourceCount(CurrencyType::Soft), 0);

    // The first click hides spells that are not owned yet, and the second brings them back.
    Part<SpellUpgradeView>().ClickSortButton();
    EXPECT_TRUE(Row(FireBall).IsActive());
    EXPECT_FALSE(Row(EarthQuake).IsActive());
    Part<SpellUpgradeView>().ClickSortButton();
    EXPECT_TRUE(Row(EarthQuake).IsActive());
}

TEST_F(SpellsTabTest, ADragFromAButtonScrollsAndBuysNothingUnlessTheListIsLocked) {
    // The first call unlocks the spell and the second pays for its next level, so the button is
    // live and an unwanted purchase would show as level 2.
    GivePrice(game, SpellId::FireBall);
    GivePrice(game, SpellId::FireBall);
    game.Click("SpellsTab");
    const engine::Vec2 buy = game.FindControl("FireBall/Buy").value().Position;

    Tab().LockedScroll();
    // This drag keeps clear of the button, so only the lock can hold the list still.
    game.Drag(buy - engine::Vec2(0, 600), buy - engine::Vec2(0, 200), 0.3f);
    EXPECT_EQ(Part<engine::ScrollView>().Offset(), 0);

    Tab().UnlockedScroll();
    // Starts on the button and moves far enough to count as a scroll, so the release must not buy.
    game.Drag(buy, buy + engine::Vec2(0, 120), 0.3f);
    game.Run(0.5f);
    EXPECT_GT(Part<engine::ScrollView>().Offset(), 50);
    EXPECT_EQ(Spells().GetSpellCurrentPurchaseState(SpellId::FireBall).Level, 1);
}

TEST_F(SpellsTabTest, TheStarShowsAFavouriteAtOnceAndAfterARestart) {
    // An unlit star is drawn in plain white, so any other colour counts as lit.
    const auto isLit = [this] {
        return Row(SpellId::WaterBubbles).Find("Star/Icon")->GetComponent<engine::Image>().GetColor() != engine::White;
    };
    game.Click("SpellsTab");
    const size_t place = Row(SpellId::WaterBubbles).SiblingIndex();
    EXPECT_FALSE(isLit());
    game.Click("WaterBubbles/Star");
    EXPECT_TRUE(isLit());

    Restart();
    game.Click("SpellsTab");
    EXPECT_TRUE(isLit());
    // Being a favourite changes the star but not the place in the list.
    EXPECT_EQ(Row(SpellId::WaterBubbles).SiblingIndex(), place);
    game.Click("WaterBubbles/Star");
    EXPECT_FALSE(isLit());
}

TEST_F(SpellsTabTest, ANewSpellIsBadgedUntilItsPageIsOpened) {
    EXPECT_FALSE(IsTabBadged());
    // Unlocks the spell, which is what raises the badge on the tab.
    GivePrice(game, SpellId::MirrorSpell);
    EXPECT_TRUE(IsTabBadged());

    // The badge has to come back from the save, since the page has not been opened yet.
    Restart();
    game.Click("SpellsTab");
    EXPECT_TRUE(IsTabBadged());
    EXPECT_TRUE(IsBadged(Row(SpellId::MirrorSpell)));
    EXPECT_FALSE(IsBadged(Row(SpellId::FireBall)));

    // Opening the page marks the spell as seen and clears the badge on both the row and the tab.
    TapRow(SpellId::MirrorSpell);
    game.Run(0.5f);
    EXPECT_FALSE(IsTabBadged());
    EXPECT_FALSE(IsBadged(Row(SpellId::MirrorSpell)));
    Restart();
    EXPECT_FALSE(IsTabBadged());
}

TEST_F(SpellsTabTest, ThePreviewCastsAtOnceThenEveryTwoSecondsUntilItIsClosed) {
    int casts = 0;
    // The preview sends this message for each cast, so counting messages counts casts.
    game.Service<Messenger>().Sub<SpellViewStruct>(this, [&casts](const SpellViewStruct&) { ++casts; });
    game.Click("SpellsTab");

    TapRow(SpellId::FireBall);
    // The first cast waits for the scene to load, so later ones fall just after each two-second
    // mark. That is why two seconds show one cast and not two.
    for (const int expected : {1, 2, 3}) {
        game.Run(2);
        EXPECT_EQ(casts, expected);
    }
    EXPECT_FALSE(game.FindControl("FireBall/Star"));

    game.Click("Page/Close");
    const int castsBefore = casts;
    // Five seconds would fit at least two more casts if the timer were still running.
    game.Run(5);
    EXPECT_EQ(casts, castsBefore);
    EXPECT_TRUE(game.FindControl("FireBall/Star"));
    EXPECT_EQ(PreviewCount(), 0);
}

// At level 1 a spell has one action, whose figures follow from the balance data alone.
TEST_F(SpellsTabTest, EverySpellShowsItsTrueFigures) {
    const float runePower = game.Service<PlayerUpgradeService>().GetStatValue(StatType::Damage);
    game.Click("SpellsTab");
    for (const auto& [id, spell] : Spells().AllPlayerSpellsMap()) {
        if (spell->AvailableType == AvailableType::Fake) continue;
        SCOPED_TRACE(spell->Name);
        const ActionType action = spell->Actions().front();
        // An action that ticks uses the rune power alone, while others multiply it by the length
        // of the recipe.
        const bool ticks = action == ActionType::PeriodicDamage || action == ActionType::PeriodicHealing;
        const float power = ticks ? runePower : runePower * float(spell->Recipe().size());
        std::string value = "Damage : 0";
        std::string duration = "Duration : Instant";
        for (const auto& [statAction, type, amount] : spell->Stats) {
            // A spell lists stats for its later actions too, and those do not show at level 1.
            if (statAction != action) continue;
            if (type == StatType::DamageMultiplier) value = fmt::format("Damage : {}", std::ceil(power * amount));
            // Rounded up like the page does it. With rune power 10, a recipe of three and a
            // multiplier of 0.5, the value is 15, and a ticking action gives 5.
            if (type == StatType::HealMultiplier) value = fmt::format("Heal : {}", std::ceil(power * amount));
            // A duration under one keeps the word Instant.
            if (type == StatType::Duration && amount >= 1) duration = fmt::format("Duration : {}", int(amount));
        }

        TapRow(id);
        game.Run(1);
        EXPECT_THAT(PageTexts(), IsSupersetOf({spell->Name, value, duration, spell->Descriptions[0].FullDescription}));
        game.Click("Page/Close");
    }
}

TEST_F(SpellsTabTest, EverySpellKeepsCastingAtItsMaximumLevelAndLooksNoWeaker) {
    int reports = 0;
    game.Service<Messenger>().Sub<SpellViewStruct>(this, [&reports](const SpellViewStruct&) { ++reports; });
    // Half the frames for the same game time, as this test plays several seconds for each spell.
    game.SetFrameRate(30);
    game.Click("SpellsTab");
    for (const auto& [id, spell] : Spells().AllPlayerSpellsMap()) {
        if (spell->AvailableType == AvailableType::Fake) continue;
        SCOPED_TRACE(spell->Name);
        TapRow(id);
        game.Run(1);
        // Taken before the spell is raised, as the floor for the value at its maximum level.
        const int firstValue = ShownValue();
        game.Click("Page/Close");

        RaiseToMaximum(game, id);
        TapRow(id);
        // Long enough for about three casts in a row, so a spell that only manages its first one
        // is caught.
        game.Run(6);
        EXPECT_GE(ShownValue(), firstValue);
        EXPECT_THAT(PageTexts(), Contains(spell->Descriptions.back().FullDescription));
        EXPECT_THAT(PageTexts(), Not(Contains("Effect : Empty")));
        // After those six seconds another report must still arrive, which shows that casting has
        // not stalled.
        const int reportsBefore = reports;
        EXPECT_TRUE(game.RunUntil([&] { return reports > reportsBefore; }, 5));
        game.Click("Page/Close");
    }
}

TEST_F(SpellsTabTest, ASpellWonInBattleIsBadgedAndPreviewedAfterIt) {
    game.Tap("Play");
    game.RunTo<BattleState>();
    // The spell is unlocked during the battle, so the badge must be worked out when the menu comes
    // back.
    GivePrice(game, SpellId::FireBall);
    LeaveBattle(game);
    game.Tap("End");
    game.RunTo<MenuState>();
    EXPECT_TRUE(IsTabBadged());

    game.Click("SpellsTab");
    TapRow(SpellId::FireBall);
    game.Run(1);
    // A value above zero shows that the preview can still cast after a real battle has come and
    // gone.
    EXPECT_GT(ShownValue(), 0);
}

TEST_F(SpellsTabTest, APreviewThatFailsToLoadLeadsBackToTheList) {
    game.Click("SpellsTab");
    // The preview's layout is now looked for in the menu's scene.
    game.Use<engine::Scenes>().ActiveScene().SetName(GameConst::DummyScene);
    // Announced before the tap, since the load fails and reports its error while the page opens.
    game.ExpectError("DummyLevel");
    TapRow(SpellId::FireBall);
    game.Run(1);
    EXPECT_FALSE(Part<SpellInfoView>().IsOpen());
    // The list can be used again, so the failed load did not leave it covered.
    EXPECT_TRUE(game.FindControl("FireBall/Star"));
}

// Every run of four requests, each in the same frame as the last or in the next.
TEST_F(SpellsTabTest, TheLastRequestWinsWhileThePreviewLoadsOrUnloads) {
    game.Click("SpellsTab");
    SpellInfoView& page = Part<SpellInfoView>();
    const SpellId spells[] = {SpellId::FireBall, SpellId::BombSpell, SpellId::MirrorSpell, SpellId::WaterFall};
    // Eight bits describe one run: the low four choose Show or Hide for each request, the high
    // four whether a frame passes after it. Pattern 24 has bits 3 and 4 set, so it is Hide, one
    // frame, Hide, Hide, Show. Each run starts from whatever the one before it left.
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        SCOPED_TRACE(pattern);
        bool shows = false;
        for (int i = 0; i < 4; ++i) {
            shows = pattern >> i & 1;
            shows ? page.Show(Spells().GetSpellDto(spells[i])) : page.Hide();
            game.Step(pattern >> (4 + i) & 1);
            // Checked after each request, because a second scene might exist only for a moment in
            // between.
            ASSERT_LE(PreviewCount(), 1);
        }
        // Gives the last load or unload time to finish before the final state is checked.
        game.Step(4);
        ASSERT_EQ(page.IsOpen(), shows);
        ASSERT_EQ(PreviewCount(), shows ? 1 : 0);
        // The last request uses the last spell of the array, so its name must be on the page and
        // not that of an earlier one.
        ASSERT_TRUE(!shows || game.Shows("Waterfall"));
    }
}

TEST_F(SpellsTabTest, LeavingTheTabAtAnyMomentLeavesNoPreview) {
    // Leaves after 0 to 13 frames, so the exit falls before, during and after the load of the
    // preview.
    for (int frames = 0; frames < 14; ++frames) {
        SCOPED_TRACE(frames);
        game.Click("SpellsTab");
        TapRow(SpellId::FireBall);
        game.Step(frames);
        game.Click("StatsTab");
        // No frames are stepped after the click, so the preview has to be gone by the time it
        // returns.
        EXPECT_EQ(PreviewCount(), 0);
        EXPECT_FALSE(Part<SpellInfoView>().IsOpen());
    }
}

TEST_F(SpellsTabTest, APreviewThatAnotherSceneReplacesEndsQuietly) {
    // Eight combinations: up to three frames of loading, then none or one frame of unloading
    // before the other scene takes over.
    for (int frames = 0; frames < 4; ++frames) {
        for (int unloadFrames = 0; unloadFrames < 2; ++unloadFrames) {
            // Opens the page directly, without going through the tab or a row.
            Part<SpellInfoView>().Show(Spells().GetSpellDto(SpellId::FireBall));
            game.Step(frames);
            Tab().Hide();
            game.Step(unloadFrames);
            // Replaces the scenes while the preview may still be on its way in or out, and no
            // preview may turn up afterwards.
            game.Use<engine::Scenes>().Open("MainScene");
            game.Step(4);
            EXPECT_EQ(PreviewCount(), 0);
        }
    }
}

}  // namespace
}  // namespace game
