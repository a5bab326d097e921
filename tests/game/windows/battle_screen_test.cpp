/*
 * Plays the battle screen inside a whole running game: rune pad, slots, gauges, room strip, boon
 * cards and spell book. The fixture learns three spells, starts a fight against harmless enemies
 * and records each cast. Tests act on the screen by taps, or publish the messages that the battle
 * would send, and then read slots, texts, pictures and mana back. Publishing steps two frames, so
 * what is read next shows the result. Anything that has to be in place when the screen is built
 * needs the fixture that leaves the start to the test.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/spell_service.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/windows/battle/battle_mediator.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "game/windows/battle/room_progress_display.hpp"
#include "game/windows/currency/currency_mediator.hpp"
#include "game/windows/developer/select_rhombus_debug_service.hpp"
#include "playtest/battle_game.hpp"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ElementType;
using Runes = std::vector<ElementType>;

// The screen of a real battle whose first enemy neither attacks nor dies.
class BattleScreen : public testing::Test, public engine::Tracked {
protected:
    // The spells are learned and the listener is added before Start, so the fight begins with them
    // known and no cast goes unrecorded.
    explicit BattleScreen(Options options = {}) : Game(std::move(options)) {
        Game.Learn({SpellId::FireBall, SpellId::WaterBubbles, SpellId::TemporaryHealthSpell});
        Game.Service<SpellService>().OnCastSpell.Add(this, [this](const SpellMessage& cast) { Casts.push_back(cast); });
    }

    void SetUp() override { Start(); }

    void Start() {
        Game.StartFight();
        GameAspect& battle = *Game.Battle();
        for (const Entity enemy : battle.EnemyStatesIt) {
            battle.IsPassive.Add(enemy);
            battle.Health.Get(enemy) = {1e6, 1e6};
        }
        // Gives the start of the fight time to settle, after which the mana is set to a known
        // value.
        Game.Run(1.5f);
        SetMana(25);
    }

    // Looked up anew on each call, so tests need not hold on to a window that the game may
    // replace.
    BattleMediator& Screen() const { return Game.Window<BattleMediator>(); }
    // The path must name a part that exists, since the result of Find is dereferenced at once.
    engine::Object& Part(std::string_view path) const { return *engine::Ref(*Screen().GetObject().Find(path)); }
    std::string TextOf(std::string_view path) const { return Part(path).GetComponent<engine::Text>().GetText(); }
    // The texts on show below a part of the screen, from left to right.
    std::vector<std::string> TextsIn(std::string_view path) const {
        // Starts from the texts of the whole game and keeps those whose path begins with the
        // part's own. A text scaled to nothing counts as not shown. The sort is stable, so texts
        // at the same x keep their order.
        std::vector<engine::UiItem> items = Game.Texts();
        std::erase_if(items, [&](const engine::UiItem& item) {
            return !item.Path.starts_with(Part(path).Path()) || item.Source->Scale().x == 0;
        });
        std::ranges::stable_sort(items, {}, [](const engine::UiItem& item) { return item.Position.x; });
        std::vector<std::string> texts;
        for (const engine::UiItem& item : items) texts.push_back(item.Label);
        return texts;
    }

    template <class Message>
    void Publish(Message message) {
        Game.Service<Messenger>().Pub(std::move(message));
        // Gives the handlers and the layout two frames to follow the message before a test reads
        // the screen.
        Game.Step(2);
    }
    // Counts the messages of a type from now on.
    template <class Message>
    const int& Count() {
        // Each call makes a new counter that starts at 0. The test keeps the reference and sees it
        // grow.
        int& count = _counts.emplace_back();
        Game.Service<Messenger>().Sub<Message>(this, [&count](const Message&) { ++count; });
        return count;
    }

    // Mana stands still at this value.
    void SetMana(float value) { Publish(Game.Battle()->Mana.Get(Game.Battle()->PlayerEntity()) = {value, 25, 0}); }
    // Asks the spell service, whereas SetMana writes the battle's component and publishes it, so a
    // check on this value also shows that the two agree.
    float ManaLeft() const { return Game.Service<SpellService>().ManaPool(); }

    void Enter(const Runes& runes) {
        for (const ElementType rune : runes) Game.Tap(Screen().Rune(rune).GetObject().Position());
    }
    // One letter for each slot: a capital for a rune, a small one for a hint, a dash for neither.
    std::string Slots() const {
        std::string row;
        for (const auto& slot : Part("Slots").GetComponent<SpellCounter>().MagicCounterViews()) {
            const auto& hint = slot->GetObject().Find("Hint")->GetComponent<engine::Image>();
            // The hint is tested after the rune, so a slot that shows both for the same element
            // reads as a small letter. A capital therefore also tells that this hint has gone.
            char letter = '-';
            for (const ElementType rune : {Fire, Water, Air, Earth}) {
                const engine::Sprite sprite = Game.Service<AssetProvider>().GetMagicElementSO().GetSprite(rune);
                const char initial = engine::EnumName(rune).front();
                if (!slot->IsEmpty() && slot->SpellIcon() == sprite) letter = initial;
                if (hint.IsActive() && hint.GetSprite() == sprite) letter = char(std::tolower(initial));
            }
            row += letter;
        }
        return row;
    }

    const GameDTO& Data() const { return Game.Service<StaticData>().GameDTO(); }
    CombineBoonDTO Offer(const std::string& name) const {
        const auto& offers = Data().BoonRoomDto.CombineBoons;
        // An unknown name gives an index equal to the size, and at() throws instead of handing out
        // a wrong offer.
        return offers.at(std::ranges::find(offers, name, &CombineBoonDTO::Name) - offers.begin());
    }
    BoonPlankView& Card(size_t index) const {
        return *Part("Boons").GetComponent<BoonSelectorView>().Planks().at(index);
    }
    void TapCard(size_t index) { Game.Tap(Card(index).GetObject().Position()); }

    test::BattleGame Game;
    std::vector<SpellMessage> Casts;

private:
    // A deque, because adding at its end leaves the references to earlier counters valid; a vector
    // could move them while tests and handlers still hold them.
    std::deque<int> _counts;
};

// The same, for a test that has something to set before the battle starts.
class BattleScreenBeforeStart : public BattleScreen {
protected:
    using BattleScreen::BattleScreen;
    void SetUp() override {}
};

class RunePadLayout : public BattleScreenBeforeStart, public testing::WithParamInterface<RhombusType> {};

TEST_P(RunePadLayout, QuickTapsCastTheRightSpellEveryTime) {
    // Chosen before Start, since the pad takes its shape when the battle's screen is built.
    Game.Service<SelectRhombusDebugService>().RhombusType = GetParam();
    Start();
    const Vec2 cast = Screen().ActivateSpellButton().GetObject().Position();
    const Vec2 fire = Vec2(Screen().FireRune().GetObject().Position()) - cast;
    // MiddleButton2 alone puts Fire more than 100 above the cast button; the other two layouts
    // must not.
    EXPECT_EQ(fire.y > 100, GetParam() == RhombusType::MiddleButton2) << "a square, or else a diamond";
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 for an upright
    // rune.
    EXPECT_NEAR(std::abs(Screen().FireRune().GetObject().Rotation().w), 1, 1e-4) << "upright";

    // The last row of runes belongs to none of the three learned spells and is expected to come
    // out as Default.
    const std::pair<Runes, SpellId> spells[] = {{{Air, Air, Water}, SpellId::WaterBubbles},
                                                {{Air, Air, Earth}, SpellId::TemporaryHealthSpell},
                                                {{Earth, Fire, Water}, SpellId::Default}};
    // 80 ms is a whole number of frames at each of these rates.
    for (const int rate : {25, 50, 125}) {
        Game.SetFrameRate(rate);
        for (const auto& [runes, id] : spells) {
            SetMana(25);
            Casts.clear();
            // The turn after the last rune taps the cast button, so a spell of three runes takes
            // four taps.
            for (size_t i = 0; i <= runes.size(); ++i) {
                Game.Tap(i < runes.size() ? Vec2(Screen().Rune(runes[i]).GetObject().Position()) : cast);
                // Leaves two frames of the 80 ms to the tap itself: at 25 frames a second that is
                // 2 - 2 = 0 more steps, at 50 it is 4 - 2 = 2, and at 125 it is 10 - 2 = 8.
                Game.Step(rate * 80 / 1000 - 2);
            }
            ASSERT_EQ(Casts.size(), 1u) << rate;
            EXPECT_EQ(Casts[0].Id, id);
            EXPECT_EQ(Casts[0].Elements, runes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, RunePadLayout,
                         testing::Values(RhombusType::MiddleButton1, RhombusType::HideButton,
                                         RhombusType::MiddleButton2));

TEST_F(BattleScreen, ASecondThumbEntersItsOwnRuneWhileTheFirstIsStillDown) {
    // Neither finger is lifted, so both runes must be entered on touching down, each under its own
    // finger id.
    Game.TouchDown(Screen().AirRune().GetObject().Position(), 1);
    Game.TouchDown(Screen().FireRune().GetObject().Position(), 2);
    EXPECT_EQ(Slots(), "AF-");
}

TEST_F(BattleScreen, ARuneNeedsItsManaAndAFreeSlot) {
    const int& presses = Count<PlayerPressRune>();
    const float cost = Game.Service<SpellService>().GetManaCost(Fire);
    // Just short of the price the rune is refused; at exactly the price it is taken and leaves 0.
    SetMana(cost - 0.1f);
    Enter({Fire});
    EXPECT_EQ(Slots(), "---");
    SetMana(cost);
    Enter({Fire});
    EXPECT_EQ(Slots(), "F--");
    EXPECT_EQ(ManaLeft(), 0);

    SetMana(25);
    Enter({Water, Air, Earth});
    EXPECT_EQ(Slots(), "FWA");
    // Water and Air are paid for. Earth finds the row full and must cost nothing.
    EXPECT_EQ(ManaLeft(), 25 - 2 * cost);
    // Presses are counted even when they are refused: one without mana, one that was taken, and
    // three more, of which the last had no slot.
    EXPECT_EQ(presses, 5);
    EXPECT_THAT(Casts, IsEmpty());
}

TEST_F(BattleScreen, UndoTakesRunesBackWithTheirMana) {
    const float cost = Game.Service<SpellService>().GetManaCost(Fire);
    // Below the maximum of 25, so that a refund that is too large would show and not be cut off at
    // the top.
    SetMana(20);
    Enter({Fire, Water, Fire});
    Game.Tap("Undo");
    Game.Tap("Undo");
    EXPECT_EQ(Slots(), "F--");
    EXPECT_THAT(Screen().EnteredRunes(), ElementsAre(Fire));
    EXPECT_EQ(ManaLeft(), 20 - cost);
    // The first of these two takes back the last rune; the second meets an empty row and must give
    // no mana.
    Game.Tap("Undo");
    Game.Tap("Undo");
    EXPECT_EQ(ManaLeft(), 20);
}

TEST_F(BattleScreen, ARuneEnteredRightAfterACastStaysInSight) {
    Enter({Fire, Fire});
    Game.Tap("Cast");
    Enter({Air});
    // Long enough for whatever the cast still does to the row to finish, which must not wipe the
    // rune entered after it.
    Game.Run(0.2f);
    EXPECT_EQ(Slots(), "A--");
}

TEST_F(BattleScreen, ALockedPadIsDimmedAndDeaf) {
    const int& presses = Count<PlayerPressRune>();
    Publish(InputLock{true});
    Enter({Fire});
    // A locked pad must not even report the press, unlike a rune refused for want of mana, which
    // does.
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Screen().WaterRune().ImageView().Alpha(), 0.2f);
    EXPECT_EQ(Screen().ActivateSpellButton().Button().TargetImage().Alpha(), 0.2f);

    Publish(InputLock{false});
    Enter({Fire});
    EXPECT_EQ(Slots(), "F--");
    EXPECT_EQ(Screen().WaterRune().ImageView().Alpha(), 1);
}

TEST_F(BattleScreen, BoonsSealRunesAndChangeTheirFigures) {
    // Read before the boons arrive, to show below that Fire, which none of them names, keeps its
    // price.
    const std::string fireCost = TextOf("Fire/Cost");
    const float cost = Game.Service<SpellService>().GetManaCost(Air);
    Publish(BoonMessage{{{BoonType::BlockRandomRune, 1},
                         {BoonType::RandomRuneCostIncrease, 1.5f},
                         {BoonType::RandomRuneDamageIncrease, 1}},
                        nullptr,
                        {.BlockRune = Water, .IncreaseCost = Air, .AddDamageBonus = Air}});
    Publish(CloseBoonWindow{});
    EXPECT_EQ(TextOf("Fire/Cost"), fireCost);
    EXPECT_EQ(std::stof(TextOf("Air/Cost")), cost + 1.5f);
    // A bonus of 1 means 100% more, so Air shows twice the damage of Fire, which has no bonus.
    EXPECT_EQ(std::stof(TextOf("Air/Damage")), 2 * std::stof(TextOf("Fire/Damage")));

    // Water is sealed and takes no slot, so Air lands in the first one.
    Enter({Water, Air});
    EXPECT_EQ(Slots(), "A--");
    EXPECT_TRUE(Part("Water/Lock").IsActive());
}

class AutoConstruct : public BattleScreen {
protected:
    // The flag goes in through the options, so it is set before the game starts.
    AutoConstruct() : BattleScreen({.Flags = {.AutoConstructSpell = true}}) {}
};

TEST_F(AutoConstruct, ThePressThatFindsTheRowFullCastsIt) {
    // Three runes fill the row without casting it. The fourth press sends those three off and is
    // itself not entered, so the row is empty afterwards.
    Enter({Air, Air, Water});
    EXPECT_THAT(Casts, IsEmpty());
    Enter({Fire});
    ASSERT_EQ(Casts.size(), 1u);
    EXPECT_EQ(Casts[0].Id, SpellId::WaterBubbles);
    EXPECT_THAT(Screen().EnteredRunes(), IsEmpty());
}

TEST_F(BattleScreen, ShownAgainItKeepsItsOnePad) {
    Enter({Fire});
    Screen().Hide();
    Game.Step(2);
    EXPECT_FALSE(Game.FindControl("Cast"));
    Screen().Show();
    Game.Step(2);
    // If showing the screen again had hooked up a second pad, this tap would enter two runes, and
    // the cast below would be reported twice.
    Enter({Fire});
    EXPECT_EQ(Slots(), "FF-");
    Game.Tap("Cast");
    EXPECT_EQ(Casts.size(), 1u);
}

TEST_F(BattleScreen, TheGaugesShowWholeNumbersRoundedDown) {
    EXPECT_EQ(std::stof(TextOf("Health/Label")), Game.Battle()->Health.Get(Game.Battle()->PlayerEntity()).MaxValue);
    // 30.9 of 123.6 is a quarter, so the fill is taken from the exact figures while the label
    // drops the fraction. Mana of 7.9 likewise reads 7, but power keeps its half.
    Publish(HealthDisplayMessage{30.9f, 123.6f});
    SetMana(7.9f);
    Publish(PowerDisplayMessage{12.5f});
    EXPECT_EQ(TextOf("Health/Label"), "30");
    EXPECT_FLOAT_EQ(Part("Health/Fill").GetComponent<engine::Image>().FillAmount(), 0.25f);
    EXPECT_EQ(TextOf("Mana/Label"), "7");
    EXPECT_EQ(TextOf("Power/Label"), "12.5");
}

TEST_F(BattleScreen, EachBossUnfoldsTheBarAnew) {
    EXPECT_THAT(TextsIn("BossHealth"), IsEmpty());
    // The second round shows that a bar hidden at health 0 starts folded up again for the next
    // boss, instead of standing open from the last one.
    for (int boss = 0; boss < 2; ++boss) {
        Publish(BossHealth{500, 500});
        // The first message merely starts the unfolding; the four seconds that follow let it reach
        // full width.
        EXPECT_LT(Part("BossHealth").LocalScale().x, 0.1f);
        Game.Run(4);
        Publish(BossHealth{120.5f, 500});
        EXPECT_EQ(Part("BossHealth").LocalScale().x, 1);
        EXPECT_THAT(TextsIn("BossHealth"), ElementsAre("120"));
        Publish(BossHealth{0, 500});
        EXPECT_THAT(TextsIn("BossHealth"), IsEmpty());
    }
}

TEST_F(BattleScreen, ASpellsNameStaysForASecondUnlessItIsWildOrCheatsHidIt) {
    auto& display = Part("SpellName").GetComponent<SpellDisplay>();
    Enter({Fire, Fire});
    Game.Tap("Cast");
    Game.Run(0.5f);
    // A single Earth makes a wild spell half a second after Fireball. Its name must not replace
    // the one on show, which still stands a second after its own cast.
    Enter({Earth});
    Game.Tap("Cast");
    Game.Run(0.5f);
    EXPECT_THAT(TextsIn("SpellName"), ElementsAre("Fireball"));

    display.ShowName("Second");
    // The second name came as the first was about to go. It is still there after its full second
    // and has faded 0.7 s later.
    Game.Run(1);
    EXPECT_THAT(TextsIn("SpellName"), ElementsAre("Second")) << "the first name's fade-out is off";
    Game.Run(0.7f);
    EXPECT_THAT(TextsIn("SpellName"), IsEmpty());

    for (const auto& part : Screen().GetDisplays()) part->Hide();
    Game.Run(0.5f);
    for (const char* part : {"Health", "Mana", "Power", "Rooms"}) EXPECT_THAT(TextsIn(part), IsEmpty()) << part;
    // This brings the gauges back, as the mana text shows, but spell names stay off, so the third
    // one must not appear.
    for (const auto& part : Screen().GetDisplays()) part->Show();
    display.ShowName("Third");
    Game.Run(0.5f);
    EXPECT_THAT(TextsIn("Mana"), testing::SizeIs(1));
    EXPECT_THAT(TextsIn("SpellName"), IsEmpty());
}

TEST_F(BattleScreen, TheStripSlidesAlongToTheBoss) {
    using enum RoomProgressType;
    // Each step gives the kinds of the current room and the two after it, and the numbers that the
    // strip must then show. The last room, 6, stands at the end from the start, and is not shown
    // twice once it is among the next three.
    const struct {
        std::vector<RoomProgressType> Rooms;
        std::vector<std::string> Numbers;
    } steps[] = {
        {{Current, Boon, Battle}, {"1", "2", "3", "6"}},
        {{Current, Battle, Boon}, {"2", "3", "4", "6"}},
        {{Current, Boon, Battle}, {"3", "4", "5", "6"}},
        {{Current, Battle, Boss}, {"4", "5", "6"}},
        {{Current, Boss, None}, {"5", "6"}},
        {{Boss, None, None}, {"6"}},
    };
    const auto pictureOf = [](engine::Object& icon) {
        return icon.Find("Icon")->GetComponent<engine::Image>().GetSprite();
    };
    // Raised in the message itself, so after it this is the room's number counted from 1. For the
    // fifth room the part is (5 - 1) % 4 + 1, which is Room1 again.
    int index = 0;
    for (const auto& step : steps) {
        Publish(NextRoomMessage{index++, step.Rooms, 5});
        Game.Run(1.2f);
        EXPECT_EQ(TextsIn("Rooms"), step.Numbers);

        // The four icons take the current place in turn.
        engine::Object& current = Part("Room" + std::to_string((index - 1) % 4 + 1));
        EXPECT_NEAR(current.Position().x, Part("Rooms/Current").Position().x, 0.01f);
        EXPECT_EQ(current.LocalScale().x, 1.4f);
        // The current icon must match the boss's picture in the last step, and differ from it in
        // the steps before.
        EXPECT_EQ(pictureOf(current) == pictureOf(Part("BossRoom")), index == 6);
    }
    EXPECT_EQ(Part("Track").GetComponent<engine::Image>().FillAmount(), 0) << "it leads nowhere";
}

TEST_F(BattleScreen, TheStripOfALevelOfTwoRoomsShowsNoThird) {
    using enum RoomProgressType;
    // The last index is 1, so the None in third place lies beyond the level and must get no
    // number.
    Publish(NextRoomMessage{0, {Current, Boss, None}, 1});
    Game.Run(1.2f);
    EXPECT_THAT(TextsIn("Rooms"), ElementsAre("1", "2"));
    Publish(NextRoomMessage{1, {Current, None, None}, 1});
    Game.Run(1.2f);
    EXPECT_THAT(TextsIn("Rooms"), ElementsAre("2"));
}

TEST_F(BattleScreen, ARoomOfAKindWithoutAPictureKeepsItsPlace) {
    using enum RoomProgressType;
    // A transition room is None too, but within the level.
    Publish(NextRoomMessage{0, {Current, None, Battle}, 6});
    // The last index is 6, so the None at index 1 is a real room and keeps its number 2, and the
    // end of the strip reads 7.
    Game.Run(1.2f);
    EXPECT_THAT(TextsIn("Rooms"), ElementsAre("1", "2", "3", "7"));
}

TEST_F(BattleScreen, TheStripKeepsTogetherWhenTheWindowIsResizedAsItSlides) {
    using enum RoomProgressType;
    Publish(NextRoomMessage{1, {Current, Battle, Boon}, 5});
    // The slide has only just begun here. Targets worked out for the old size would leave the icon
    // beside its place.
    Game.Resize({1080, 2400});
    Game.Run(1);
    EXPECT_LT(glm::distance(Part("Room2").Position(), Part("Rooms/Current").Position()), 0.01f);
}

TEST_F(BattleScreen, TheCoinCounterNeverCoversTheStripAsItSlides) {
    using enum RoomProgressType;
    const engine::Object& counter = *Game.Window<CurrencyMediator>().GetObject().Find("Soft View Element");
    std::vector<const engine::Object*> strip;
    // A std::function, so that the lambda can call itself for the children. The pointers are
    // gathered once, so the strip's objects have to live on through both sizes.
    const std::function<void(const engine::Object&)> collect = [&](const engine::Object& part) {
        strip.push_back(&part);
        for (const auto& child : part.Children()) collect(*child);
    };
    collect(Part("Rooms"));
    for (const engine::PixelSize size : {engine::PixelSize{540, 960}, {1170, 2532}}) {
        SCOPED_TRACE(size.Width);
        Game.Resize(size);
        // Goes back to the first room for each size, so that the message after it starts the same
        // slide.
        Publish(NextRoomMessage{0, {Current, Battle, Boon}, 5});
        Game.Run(1);
        // The passed room's icon shrinks away to the left while the others move up.
        Publish(NextRoomMessage{1, {Current, Boon, Battle}, 5});
        // Looks at each of 40 frames, because an overlap in the middle of the slide would be gone
        // by its end.
        for (int frame = 0; frame < 40; ++frame) {
            for (const engine::Object* part : strip) {
                // Parts that are hidden or have no area cover nothing.
                if (!part->IsActive() || part->LocalRect().IsEmpty()) continue;
                EXPECT_TRUE(part->WorldRect().Intersection(counter.WorldRect()).IsEmpty()) << part->Path();
            }
            Game.Step(1);
        }
    }
}

TEST_F(BattleScreen, CardsWordTheirOffers) {
    // A rune for each kind of change, all different, so a card that names the wrong one is caught.
    const RunesToChange runes{.BlockRune = Fire, .IncreaseCost = Air, .AddDamageBonus = Earth};
    // Shares are worded as percentages, 0.15 as 15 and 0.125 as 12.5, while coins and mana are
    // shown as they are. Gains are green and losses red, and two effects make two lines.
    const std::pair<std::vector<BoonValue>, std::string> cases[] = {
        {{{BoonType::IncreaseSpellDamage, 0.15f}, {BoonType::SoftBonus, 40}},
         "+<color=#00FF00>15</color>% spell power\nTake <color=#00FF00>40</color> coins"},
        {{{BoonType::DecreaseSpellDamage, 0.125f}}, "-<color=#FF0000>12.5</color>% spell power"},
        {{{BoonType::BlockRandomRune, 1}}, "The <color=#FF0000>Fire </color>rune is sealed"},
        {{{BoonType::RandomRuneCostIncrease, 1}},
         "<color=#FF0000>Air</color> costs <color=#FF0000>1</color> more mana"},
        {{{BoonType::RandomRuneDamageIncrease, 0.7f}}, "+<color=#00FF00>70</color>% power to Earth spells"},
    };
    for (const auto& [effects, text] : cases) {
        Publish(OpenBoonWindow{{{.Boon = {.BoonValues = effects, .Name = "Gift"}, .Runes = runes}}});
        EXPECT_EQ(TextOf("Cards/Description"), text);
        // Opening the window again must replace the former card, not add to it.
        EXPECT_EQ(Part("Cards").Children().size(), 1u);
    }

    const SpellDTO& spell = Data().Spell(SpellId::WaterBubbles);
    for (const BoonType type : {BoonType::NewRecipe, BoonType::SpellUpgrade}) {
        Publish(OpenBoonWindow{{{.Boon = {.BoonValues = {{type, 1}}}, .Spell = &spell}}});
        const bool isNew = type == BoonType::NewRecipe;
        EXPECT_THAT(TextsIn("Cards"),
                    testing::UnorderedElementsAre(
                        spell.Name, isNew ? "Learn a recipe" : spell.Descriptions.back().ShortDescription));
        // A new recipe shows the spell's icon in a part of its own, while an upgrade shows it
        // where other boons have their picture.
        EXPECT_EQ(Part(isNew ? "Cards/Spell/Icon" : "Cards/Boon").GetComponent<engine::Image>().GetSprite(),
                  Game.Service<AssetProvider>().GetSpellIconSpite(spell.Id));
        EXPECT_EQ(Part("Cards/Recipe").GetComponent<SpellCounter>().GetCurrentSpellCounterViews().size(), 3u);
    }
}

TEST_F(BattleScreen, EveryOfferOfTheGameHasAPictureOfItsOwn) {
    const auto pictureOf = [&](const CombineBoonDTO& offer) {
        Publish(OpenBoonWindow{{{.Boon = offer}}});
        return Part("Cards/Boon").GetComponent<engine::Image>().GetSprite();
    };
    // A name that no offer has yields the fallback picture. An offer that shows this same picture
    // has none of its own.
    const engine::Sprite plain = pictureOf({.Name = "Unheard Of"});
    for (const CombineBoonDTO& offer : Data().BoonRoomDto.CombineBoons) {
        // An upgrade shows its spell.
        if (offer.BoonValues.front().Type != BoonType::SpellUpgrade) {
            EXPECT_NE(pictureOf(offer), plain) << offer.Name;
        }
    }
}

TEST_F(BattleScreen, OnlyOneCardIsTakenAndNoneWhileTheyAreLocked) {
    const int& choices = Count<BoonMessage>();
    // Locked before the window opens, so the lock has to hold for cards that are made later.
    Screen().DisableBoonViewInteraction();
    Publish(OpenBoonWindow{{{.Boon = Offer("Heal")}, {.Boon = Offer(GameConst::TutorialBoon2), .Runes = {Earth}}}});
    TapCard(0);
    Game.Run(0.5f);
    EXPECT_EQ(choices, 0);
    Enter({Fire});
    EXPECT_EQ(Slots(), "F--") << "a lesson needs the pad beside its card";

    Screen().EnableBoonViewInteraction();
    // Both cards are tapped in a row with no wait between them. One choice is counted, and the
    // lock on Earth shows that it was the first tap's card.
    TapCard(1);
    TapCard(0);
    Game.Run(0.5f);
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(Part("Earth/Lock").IsActive());
    EXPECT_THAT(TextsIn("Boons"), IsEmpty());
}

TEST_F(BattleScreen, TheBookPausesTheGameAndListsWhatIsOwned) {
    const int& openings = Count<OpenSpellBook>();
    const auto& clock = Game.Use<engine::Clock>();
    Game.Click("OpenBook");
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(clock.Scale(), 0);
    EXPECT_EQ(Screen().PeriodicHealPlank(), nullptr);
    // Closing the settings would set the game going behind the book.
    std::vector<std::string> controls;
    // Lists what can be reached at this moment. The exact match means that nothing of the screen
    // behind the book, such as the pad or the settings, may be among it.
    for (const engine::UiItem& control : Game.Controls()) controls.push_back(control.Name);
    EXPECT_THAT(controls,
                testing::UnorderedElementsAre("FireBall", "WaterBubbles", "TemporaryHealthSpell", "CloseBook"));

    Game.Click("CloseBook");
    EXPECT_EQ(clock.Scale(), 1);
    // Leaving the book without choosing a spell gives no hints.
    EXPECT_EQ(Slots(), "---");
}

// The content check allows a spell as many runes as a plank of the book shows beside its title, at any shape.
TEST_F(BattleScreen, APlankOfTheBookShowsTheLongestRecipeThatTheDataMayHave) {
    Game.Click("OpenBook");
    const auto control = Game.FindControl("FireBall");
    ASSERT_TRUE(control);
    engine::Object& plank = *control->Source;
    SpellCounter& recipe = plank.Find("Recipe")->GetComponent<SpellCounter>();
    // A slot fits when it lies wholly within the plank and does not touch the title. The two
    // frames let the layout follow a new size or a new slot first.
    const auto fits = [&] {
        Game.Step(2);
        const engine::Rect title = plank.Find("Title")->WorldRect();
        return std::ranges::all_of(recipe.MagicCounterViews(), [&](const auto& slot) {
            const engine::Rect place = slot->GetObject().WorldRect();
            return place.Intersection(plank.WorldRect()) == place && place.Intersection(title).IsEmpty();
        });
    };
    const auto& slot = Game.Service<AssetProvider>().GetMagicSpellCounterView();
    // Adds slots to those already there: Fireball has two runes, so this makes RuneSlots - 2 more.
    recipe.InitSpellCounter(slot, GameConst::RuneSlots - int(recipe.MagicCounterViews().size()));
    ASSERT_EQ(recipe.MagicCounterViews().size(), size_t(GameConst::RuneSlots));
    for (const engine::PixelSize size : {engine::PixelSize{540, 960}, {768, 1024}, {1170, 2532}}) {
        Game.Resize(size);
        EXPECT_TRUE(fits()) << size.Width;
    }
    // One slot more must fail, which proves that the constant is the true limit and that the check
    // is able to fail.
    recipe.InitSpellCounter(slot, 1);
    EXPECT_FALSE(fits());
}

TEST_F(BattleScreen, AMageWhoCastsUntilHeHasFadedAwayLosesWithoutAnError) {
    // Each frame covers 0.1 s, so the fade is over well within the hundred turns of the loop.
    Game.SetFrameRate(10);
    GameAspect& battle = *Game.Battle();
    battle.RequestState(battle.PlayerEntity(), StateType::Dead);
    // One cast before every frame, the battle's very last included.
    for (engine::FingerId finger = 0; Game.Battle() && finger < 100; ++finger) {
        Screen().ActivateSpellButton().OnClick();
        Game.Service<Messenger>().Pub(Mana{25, 25, 0});
        Game.TouchDown(Screen().FireRune().GetObject().Position(), finger);
    }
    EXPECT_FALSE(Game.Battle());
    // Shows that the mage really went on casting while he faded, so the loop did test what it is
    // meant to.
    EXPECT_GT(Casts.size(), 20u);
}

TEST_F(BattleScreen, ABattleThatEndsUnderTheOpenBookLeavesNoPause) {
    Game.Click("OpenBook");
    // The battle is lost while the book holds the clock at 0, and nobody closes the book, so
    // ending the battle has to set the clock going.
    Publish(LooseGame{});
    ASSERT_TRUE(Game.State<EndBattleState>());
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
}

TEST_F(BattleScreen, AChosenRecipeIsHintedUntilThePlayerStrays) {
    const int& choices = Count<PlayerSelectSpell>();
    // Clicking a spell also closes the book, so the slots can be read at once.
    const auto choose = [&](const char* spell) {
        Game.Click("OpenBook");
        Game.Click(spell);
        return Slots();
    };
    // Each choice replaces the hints of the one before: three letters give way to two, and the
    // dash shows that none is left over.
    EXPECT_EQ(choose("WaterBubbles"), "aaw");
    EXPECT_EQ(choose("FireBall"), "ff-");
    EXPECT_EQ(choose("TemporaryHealthSpell"), "aae");
    // Air agrees with the recipe, so its hint turns into the rune and the other two stay. Earth is
    // not the second rune, and all hints go.
    Enter({Air});
    EXPECT_EQ(Slots(), "Aae");
    Enter({Earth});
    EXPECT_EQ(Slots(), "AE-");

    // With Air and Earth already entered, Water Bubbles can no longer be completed, so no hint
    // appears, yet the choice is still reported as the fourth.
    EXPECT_EQ(choose("WaterBubbles"), "AE-");
    EXPECT_EQ(choices, 4);
    EXPECT_EQ(Game.Use<engine::Clock>().Scale(), 1);
}

TEST_F(BattleScreen, EveryControlIsInReachAndClearOfTheEdgesAtAnyShape) {
    // The cards are open during the checks, so the pad has to stay within reach beside them.
    Publish(OpenBoonWindow{{{.Boon = Offer("Heal")}, {.Boon = Offer("Gold Pile")}}});
    for (const engine::PixelSize size : {engine::PixelSize{540, 960}, {768, 1024}, {1080, 2400}}) {
        Game.Resize(size);
        Game.Step(2);
        const engine::Rect picture = Part("Picture").WorldRect();
        EXPECT_EQ(Part("Picture").GetComponent<engine::RawImage>().Texture(),
                  Game.Service<AdaptiveScreenService>().CurrentTexture());
        // The lower edge of a card must stay above that of the picture, and so clear of what lies
        // below it.
        EXPECT_GT(Card(1).GetObject().WorldRect().Min.y, picture.Min.y);
        for (const char* name : {"Fire", "Water", "Air", "Earth", "Cast", "Undo", "OpenBook"}) {
            const auto control = Game.FindControl(name);
            // FindControl comes back empty for a control that cannot be found on the screen, and
            // the next line needs its object.
            ASSERT_TRUE(control) << name;
            EXPECT_GT(control->Source->WorldRect().Min.y, 40) << name;
        }
    }
}

}  // namespace
}  // namespace game
