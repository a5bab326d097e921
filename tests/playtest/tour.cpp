/*
 * Plays the real game by script, a chapter at a time, and writes a picture at each point worth
 * looking at. `TakeTour` makes a new `Tour` for each chosen chapter and hands it to a plain
 * function, found by name in `TourChapters`. That function drives the game by tapping controls,
 * and changes its services directly where play would take too long. Time moves only when the
 * script runs the game, so each wait decides what the next picture catches. `Shoot` also checks
 * for logged errors, so a chapter stops at the first picture that follows one.
 */
#include "playtest/tour.hpp"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/platform/analytics.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/tutorial/hand_ui.hpp"
#include "game/windows/levels/select_level_mediator.hpp"
#include "game/windows/shop/shop_mediator.hpp"
#include "game/windows/spells/spell_upgrade_mediator.hpp"
#include "playtest/campaign_player.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {

using namespace game;
using engine::EnumName;

namespace {

constexpr int Fortune = 50'000;

// Scrolls a row of this window's list into view.
void Reveal(engine::Object& window, const std::string& row) {
    // The window must hold a scroll view and a control with this name, as both are dereferenced
    // unchecked.
    window.FindInChildren<engine::ScrollView>()->Reveal(*window.Find(row));
}

void TourCurtain(Tour& tour) {
    tour.Use<engine::Attribution>().SetInitialized(false);
    tour.Shoot("loading", 1);

    tour.Restart();
    // Set between the restart and the first run, so that the new start meets data cut off after
    // its first brace.
    tour.Use<engine::Resources>().Override(GameConst::GameDataFilePath, "{");
    tour.Run(1);
    // Broken data is expected to log errors. They are taken here because `Shoot` would throw on
    // them.
    tour.TakeErrors();
    tour.Shoot("failure");
}

// The order matters: the locked location and the stats that are too dear are shot before the coins
// and the unlocking below, which would spoil both.
void TourMenu(Tour& tour) {
    tour.SkipToMenu();
    auto& levels = tour.Service<LevelService>();
    tour.Click("Next");
    tour.Shoot("location-locked");
    tour.Click("Previous");
    // The index of the last room: with 10 rooms the progress is set to 9.
    levels.SetCurrentLevelProgress(int(levels.CurrentLevel().RoomsList.size()) - 1);
    auto& windows = tour.Service<MediatorFactory>();
    tour.Use<engine::Scheduler>().Start(windows, windows.Show<SelectLevelMediator>());
    tour.Shoot("map", 1);

    tour.Click("VersusTab");
    tour.Shoot("versus");
    tour.Click("StatsTab");
    tour.Shoot("stats-too-dear");
    // The coins come while another tab is open, so that the stats tab is opened afresh with them.
    tour.Click("VersusTab");
    tour.Earn(Fortune);
    tour.Click("StatsTab");
    // A click buys one level, and the loop ends only at the last one, so the fortune has to cover
    // them all.
    const auto& stats = tour.Service<PlayerUpgradeService>();
    while (!stats.IsStatReachedMaxLevel(StatType::ManaRegen)) tour.Click("ManaRegen/Buy");
    tour.Shoot("stats", 2);

    // As many unlocks as there are locations, which is enough however many were open before.
    for (size_t i = 0; i < levels.LocationsMap().size(); ++i) levels.UnlockDebugNextLocation();
    tour.Click("BattleTab");
    for (size_t i = 0; i < levels.LocationsMap().size(); ++i) {
        tour.Click("Next");
        tour.Shoot("location-" + EnumName(levels.SelectedLocation()));
    }
    tour.Click("OpenSettings");
    tour.Click("Music/On");
    tour.Shoot("settings");
}

void TourShop(Tour& tour) {
    tour.SkipToMenu();
    tour.Earn(250);
    tour.Click("ShopTab");
    tour.Click("SelfHealingRecipe/Buy");
    engine::Object& shop = tour.Window<ShopMediator>().GetObject();
    tour.Run(2);
    tour.ShootList("offers", shop);

    tour.Earn(Fortune);
    tour.LearnSpells(1);
    for (const LootBoxDTO& offer : tour.Service<PurchaseService>().ShopLootBoxList()) {
        const std::string chest = EnumName(offer.LootBoxType);
        Reveal(shop, chest + "/Buy");
        tour.Step();
        // A bare tap, since `Click` would let 0.6 seconds pass and miss the drop. The strip
        // catches it 0.18, 0.36 and 0.54 seconds after the tap.
        tour.Tap(chest + "/Buy");
        tour.ShootStrip(chest + "-1-drop", 3, 0.18f);
        tour.Shoot(chest + "-2-closed", 1);
        tour.Tap("Open");
        // Seven pictures, from 0.25 to 1.75 seconds after the tap. The open chest follows a second
        // later.
        tour.ShootStrip(chest + "-3-opening", 7, 0.25f);
        tour.Shoot(chest + "-4-open", 1);
        tour.Click("Collect");
        tour.Run(1);
    }
}

void TourSpellsTab(Tour& tour) {
    tour.SkipToMenu();
    auto& purchases = tour.Service<PurchaseService>();
    // Adds only the recipes, in the spell's own currency, and buys nothing, unlike `Upgrade`.
    const auto give = [&](SpellId spell, int recipes) {
        tour.Service<CurrencyService>().AddResource(purchases.GetSpellDto(spell).PriceType, recipes);
    };
    // A row in each state: at its last level, affordable, too dear, short of recipes, and locked.
    for (int i = 0; i < purchases.GetSpellDto(SpellId::FireBall).MaxLevel(); ++i) tour.Upgrade(SpellId::FireBall);
    tour.Earn(150);
    give(SpellId::WaterBubbles, 4);
    give(SpellId::EarthQuake, 4);
    give(SpellId::TemporaryHealthSpell, 2);
    give(SpellId::PoisonSpell, 1);
    tour.Upgrade(SpellId::PeriodicHealingSpell);
    tour.Click("SpellsTab");
    tour.Click("WaterBubbles/Star");
    engine::Object& tab = tour.Window<SpellUpgradeMediator>().GetObject();
    tour.ShootList("rows", tab);

    for (const auto& [id, spell] : purchases.AllPlayerSpellsMap()) {
        Reveal(tab, EnumName(id));
        tour.Step();
        // A fake spell has its row scrolled into view, but its page is not opened.
        if (spell->AvailableType == AvailableType::Fake) continue;
        tour.Click(EnumName(id));
        tour.Shoot("page-" + EnumName(id), 0.4f);
        tour.Click("Page/Close");
    }
}

// `TakeTour` lets the cheats be shown in this chapter alone, so the button tapped here is not to
// be counted on in the others.
void TourCheats(Tour& tour) {
    tour.SkipToMenu();
    tour.Click("OpenCheats");
    tour.Shoot("panel");
    tour.Click("Currency");
    tour.Shoot("currencies");
    tour.Click("WaterFallRecipe");
    tour.Click("CloseCheats");
    tour.Click("Play");
    tour.Press(engine::Key::Space);
    tour.Shoot("developer-panels", 4);
}

// What the tutorial says and points at; empty while it is silent.
std::string Lesson(const Tour& tour) {
    // The text and the path of what the hand follows are joined, so the same words with the hand
    // on another control count as a new lesson.
    std::string lesson;
    for (const engine::UiItem& text : tour.Texts()) {
        if (text.Path.find("TutorialMediator") != std::string::npos) lesson += text.Label;
    }
    const auto hand = HandUI::Instance(tour);
    return hand && hand->Followed() ? lesson + hand->Followed()->Path() : lesson;
}

void TourTutorial(Tour& tour) {
    tour.Await("the first lesson", [&] { return tour.Battle() != nullptr; });
    std::set<std::string> seen;
    const auto lookAround = [&] {
        // `insert` reports whether the lesson is new, so one that comes back is not shot twice.
        // The size after inserting numbers the picture: the first is "01".
        if (const std::string lesson = Lesson(tour); !lesson.empty() && seen.insert(lesson).second) {
            // This runs the game for half a second from inside the condition that the player is
            // checking.
            tour.Shoot(fmt::format("{:02}", seen.size()), 0.5f);
        }
        return StepsDone(tour).size() == TutorialSteps.size();
    };
    // The player stops when all the steps are saved. If the limit comes first, a last picture
    // shows where it got stuck before the chapter fails.
    if (CampaignPlayer(tour, PlayerHabits{}).PlayUntil(lookAround, 3600)) return;
    tour.Shoot("stuck");
    throw std::runtime_error("The tutorial did not end");
}

}  // namespace

// The picture is written before the errors are checked, so a failing chapter still leaves a view
// of the moment. Only the first error goes into the exception.
void Tour::Shoot(std::string_view name) {
    Screenshot(fmt::format("{}{}.png", _prefix, name));
    if (const auto errors = TakeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("before {}{}: {}", _prefix, name, errors.front()));
    }
}

void Tour::Shoot(std::string_view name, float after) {
    Run(after);
    Shoot(name);
}

// The interval also passes before the first frame, so frame n shows the moment n intervals after
// the call.
void Tour::ShootStrip(std::string_view name, int frames, float every) {
    for (int frame = 1; frame <= frames; ++frame) Shoot(fmt::format("{}-{}", name, frame), every);
}

// Pages move by nine tenths of the view, so that a row cut at the bottom edge is seen again on the
// next one. With a view 1000 high and a greatest offset of 2000, the offsets are 0, 900, 1800 and
// 2000. A list that does not scroll has a greatest offset of 0 and gets one picture.
void Tour::ShootList(std::string_view name, const engine::Object& window) {
    auto& list = *window.FindInChildren<engine::ScrollView>();
    const float screenful = list.GetObject().WorldRect().Size().y * 0.9f;
    for (int page = 0; float(page - 1) * screenful < list.MaxOffset(); ++page) {
        list.SetOffset(std::min(float(page) * screenful, list.MaxOffset()));
        Shoot(fmt::format("{}-{}", name, page + 1), 0.1f);
    }
}

void Tour::Click(std::string_view control) {
    Tap(control);
    Run(0.6f);
}

void Tour::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!RunUntil(condition, 30)) throw std::runtime_error(fmt::format("{} waited in vain for {}", _prefix, what));
}

// The steps are saved before the game runs towards the menu, so that it finds the tutorial already
// done.
void Tour::SkipToMenu() {
    SaveStepsDone(*this);
    RunTo<MenuState>();
}

void Tour::Earn(int coins) {
    Service<CurrencyService>().AddResource(CurrencyType::Soft, coins);
}

void Tour::Upgrade(SpellId spell) {
    auto& purchases = Service<PurchaseService>();
    // Must be read before the recipes are added. They unlock a new spell, which would then look
    // owned and be bought a level further.
    const bool isOwned = purchases.PurchasedSpellsLevels().contains(spell);
    const SpellPrice price = purchases.GetSpellPrice(spell);
    Earn(price.Soft);
    // Its recipes unlock a new spell by themselves.
    Service<CurrencyService>().AddResource(purchases.GetSpellDto(spell).PriceType, price.Recipes);
    if (isOwned) purchases.PurchaseSpell(spell);
}

// Brings up what is below the level and lowers nothing. For level 2, a spell at 0 is upgraded
// twice, one at 3 is left alone, and one whose last level is 1 stops there.
void Tour::LearnSpells(int level) {
    auto& purchases = Service<PurchaseService>();
    for (const auto& [id, spell] : purchases.AllPlayerSpellsMap()) {
        const int owned = purchases.GetSpellCurrentPurchaseState(id).Level;
        for (int i = owned; i < std::min(level, spell->MaxLevel()); ++i) Upgrade(id);
    }
}

// A map keeps its keys sorted, so the chapters run in alphabetical order, from "battle" to
// "tutorial", whatever their order in this list.
const std::map<std::string, void (*)(Tour&)>& TourChapters() {
    static const std::map<std::string, void (*)(Tour&)> chapters{
        {"curtain", TourCurtain}, {"menu", TourMenu},         {"shop", TourShop},           {"spells", TourSpellsTab},
        {"cheats", TourCheats},   {"tutorial", TourTutorial}, {"battle", TourBattleScreen}, {"enemy", TourEnemies},
        {"crowd", TourCrowds},    {"cast", TourSpells},
    };
    return chapters;
}

void TakeTour(Options options, const std::string& folder, const std::vector<std::string>& chapters) {
    std::filesystem::create_directories(folder);
    // The tour cheats, so it stays away from any real save.
    options.DataFolder.clear();
    for (const auto& [name, play] : TourChapters()) {
        if (!chapters.empty() && std::ranges::count(chapters, name) == 0) continue;
        // Set anew on each pass, because the same options serve all the chapters.
        options.Flags.DoNotShowCheat = play != TourCheats;
        // For the folder "out" and the chapter "shop", the picture "offers-1" becomes
        // "out/shop-offers-1.png". The game ends with the pass, before the next one is made.
        Tour tour(options, fmt::format("{}/{}-", folder, name));
        play(tour);
    }
}

}  // namespace test
