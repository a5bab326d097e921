/*
 * Plays battles through the automatic player and then counts what is still alive: heap, objects,
 * tweens, tasks, listeners and textures. Soak leaves the game in the menu after each battle, so
 * two censuses are taken in the same place and can be compared. Each round repeats the same seeds,
 * which keeps the battles of a later round close to those of the first. HasGrownSince then treats
 * any increase as growth, except a small one of the heap.
 */
#include "playtest/soak.hpp"

#include <ostream>

#include <fmt/core.h>

#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "game/app/states/battle_states.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/battle/spell_service.hpp"
#include "game/services/economy/currency_service.hpp"
#include "game/services/economy/player_upgrade_service.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/input/swipe_input_service.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/fly_item_service.hpp"
#include "game/widgets/simple_button.hpp"
#include "playtest/auto_player.hpp"
#include "playtest/playtest.hpp"
#include "support/heap.hpp"

namespace test {
namespace {

using namespace game;

// For lists that keep the capacity of their busiest moment, and freed blocks that malloc still counts as in use.
constexpr size_t HeapSlack = 96 << 10;

// Counts the whole tree below the object, itself included. Both button types have to be asked for,
// as each has its own OnClick.
size_t ButtonListeners(const engine::Object& object) {
    size_t count = 0;
    for (const auto& component : object.Components()) {
        if (const auto* button = dynamic_cast<engine::Button*>(&*component)) count += button->OnClick.ListenerCount();
        if (const auto* button = dynamic_cast<SimpleButton*>(&*component)) count += button->OnClick.ListenerCount();
    }
    for (const auto& child : object.Children()) count += ButtonListeners(*child);
    return count;
}

size_t ServiceListeners(const Playtest& game) {
    // Adds up the listeners of however many events it is given. The fold has no value for an empty
    // list, so it needs at least one.
    const auto count = [](const auto&... events) { return (events.ListenerCount() + ...); };
    const auto& currency = game.Service<CurrencyService>();
    const auto& purchases = game.Service<PurchaseService>();
    const auto& spells = game.Service<SpellService>();
    const auto& touches = game.Service<TouchInputService>();
    return game.Service<Messenger>().CallbacksCount() +
           count(currency.OnValueSet, currency.OnValueWithPayloadAdded, currency.OnValueAdded,
                 currency.OnValueSubtracted, currency.OnValueChanged) +
           count(purchases.OnLootBoxShow, purchases.OnPurchaseSpell, purchases.OnUpgradeSpell) +
           count(spells.OnCastSpell, spells.OnChangeManaCost, spells.OnUpdateElementList, spells.OnUpdateLockElement) +
           count(touches.OnTouchedEnd, touches.OnLockedInput, game.Service<SwipeInputService>().OnSwipe) +
           count(game.Service<PlayerUpgradeService>().OnUpgradeStat, game.Service<LevelService>().OnSelectNextLevel,
                 game.Service<FlyItemService>().OnFlyFinished);
}

// Plays one battle from the menu to its end and back, and leaves the menu at a location that can
// be played, ready for the next call.
void PlayBattle(Playtest& game) {
    AutoPlayer player(game);
    const auto playTo = [&](auto isThere) {
        // Textures are made only for what is drawn.
        if (!player.PlayUntil([&] { return game.Engine().Draw(), isThere(); })) {
            throw std::runtime_error("The automatic player is stuck");
        }
    };
    // The end of the battle is awaited first, because the menu state alone would already be true
    // at the start.
    playTo([&game] { return game.State<EndBattleState>(); });
    playTo([&game] { return game.State<MenuState>(); });
    // The player stops as soon as the state is reached; this also waits for the curtain to lift.
    game.RunTo<MenuState>();
    // Taps at least once, and goes on until a location shows the Play button.
    do {
        game.Tap("LevelPreviewMediator/Next");
        game.Run(0.5f);
    } while (!game.FindControl("Play"));
}

}  // namespace

// The suffix becomes part of each name, as in heap_bytes_after_10, so that two censuses can share
// one output.
void Census::Print(std::ostream& out, std::string_view suffix) const {
    const auto print = [&](const char* name, size_t value) { out << fmt::format("{}_{}: {}\n", name, suffix, value); };
    print("heap_bytes", HeapBytes);
    print("objects", Objects);
    print("tweens", Tweens);
    print("tasks", Tasks);
    print("listeners", Listeners);
    print("textures", Textures);
}

bool Census::HasGrownSince(const Census& earlier) const {
    // The heap may grow by up to 98304 bytes. The other counts get no slack: equal passes, and one
    // more fails.
    return HeapBytes > earlier.HeapBytes + HeapSlack || Objects > earlier.Objects || Tweens > earlier.Tweens ||
           Tasks > earlier.Tasks || Listeners > earlier.Listeners || Textures > earlier.Textures;
}

// Can be called again on the same game, as RunSoak does. A count of zero or less plays nothing and
// just takes the census.
Census Soak(Playtest& game, int battles) {
    game.Host().StopRecording();
    game.RunTo<MenuState>();
    for (int i = 0; i < battles; ++i) {
        // The seed depends on the place in the round. With rounds of 10, battle 23 counted from 0
        // uses the game's seed plus 3, just as battle 3 did.
        game.Use<engine::Random>() = engine::Random(game.Seed() + i % SoakRound);
        PlayBattle(game);
    }
    // Gives tweens and tasks left over from the last battle time to finish, so that they are not
    // counted as leaks.
    game.Run(5);
    // A window would have done so long ago; here the pixels of every new sprite and glyph would wait on the heap.
    game.Host().UploadTextures();

    const auto& scenes = game.Use<engine::Scenes>();
    // Members are set in the order written, so the heap is measured before the other counts are
    // taken.
    return {.HeapBytes = HeapBytes(),
            .Objects = scenes.ObjectCount(),
            .Tweens = game.Use<engine::Tweens>().ActiveCount(),
            .Tasks = game.Use<engine::Scheduler>().TaskCount(),
            .Listeners = ServiceListeners(game) + ButtonListeners(scenes.Root()),
            .Textures = game.Host().TextureCount()};
}

}  // namespace test
