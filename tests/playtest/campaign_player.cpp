#include "playtest/campaign_player.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/app/states/menu_states.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/tutorial/tutorial_mediator.hpp"
#include "game/windows/chest/loot_box_mediator.hpp"
#include "game/windows/levels/level_preview_mediator.hpp"
#include "game/windows/settings/setting_mediator.hpp"
#include "playtest/playtest.hpp"
#include "playtest/shopper.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {

using namespace game;

namespace {

// The menu's buttons answer once they are back up; only then is it clear what to tap next.
constexpr float ButtonTime = 0.2f;

bool IsShown(const engine::Object& window) {
    return window.GetComponent<engine::CanvasGroup>().Alpha() > 0;
}

// The newest, unless it was reached so fast that the second location still holds the last lesson.
LocationId LocationToPlay(const Playtest& game) {
    const auto& levels = game.Service<LevelService>();
    LocationId newest{};
    for (const auto& [id, location] : levels.LocationsMap()) {
        if (levels.GetLevelStatus(id, 0) != CompletionState::Locked) newest = id;
    }
    const bool isLastLessonDue = StepsDone(game).size() == TutorialSteps.size() - 1;
    return isLastLessonDue ? std::min(newest, LocationId::Second) : newest;
}

}  // namespace

bool CampaignPlayer::ActInMenu() {
    const bool hasTapped = TakeMenuStep();
    if (hasTapped) _game.Run(ButtonTime);
    return hasTapped;
}

bool CampaignPlayer::TakeMenuStep() {
    if (!_game.State<MenuState>()) return false;
    const auto& windows = _game.Service<MediatorFactory>();
    // Until the menu is up, and while a lesson leads through it, there is nothing to decide.
    if (!windows.Find<SettingMediator>() || IsShown(_game.Window<TutorialMediator>().GetObject())) return false;

    if (const auto chest = windows.Find<LootBoxMediator>(); chest && chest->IsOpening()) {
        const auto controls = _game.Controls();
        if (!controls.empty()) _game.Tap(controls.back().Position);
        return true;
    }
    if (const auto purchase = NextPurchase(_game, !_habits.WildMagicOnly); purchase && _habits.Spends) {
        return Buy(*purchase);
    }
    if (!IsShown(_game.Window<LevelPreviewMediator>().GetObject())) return TryTap("BattleTab");
    const bool isThere = _game.Service<LevelService>().SelectedLocation() == LocationToPlay(_game);
    return TryTap(isThere ? "Play" : "LevelPreviewMediator/Next");
}

bool CampaignPlayer::Buy(const Purchase& purchase) {
    if (!IsShown(*purchase.Page)) return TryTap(purchase.Tab);
    // A spell's page lies in place of the list.
    if (TryTap("SpellUpgradeMediator/Close")) return true;
    const engine::Ref<engine::Object> button = purchase.Page->Find(purchase.Row + "/Buy");
    return TryTap(*button) || ScrollTo(*button);
}

bool CampaignPlayer::ScrollTo(const engine::Object& control) {
    const auto* list = control.FindInParents<engine::ScrollView>();
    if (!list) return false;
    const engine::Rect view = list->GetObject().WorldRect();
    const float reach = view.Size().y * 0.4f;
    const float distance = view.Center().y - control.WorldRect().Center().y;
    if (std::abs(distance) < reach) return false;

    const engine::Vec2 end = view.Center() + engine::Vec2(0, std::copysign(reach, distance));
    _game.TouchDown(view.Center());
    _game.TouchMove(engine::Lerp(view.Center(), end, 0.2f));
    _game.TouchMove(end);
    // Lifted at once, the finger would fling the list.
    _game.Run(0.3f);
    _game.TouchUp(end);
    return true;
}

}  // namespace test
