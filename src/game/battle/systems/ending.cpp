/*
 * Reports the end of a battle: each win or loss marker becomes one EndLevelMessage, which Result
 * puts together from the player's gains and the room progress, and is then removed. Init stores
 * the location at the start, since the current one can change before the report.
 */
#include "game/battle/systems/ending.hpp"

#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {

void EndLevelSystem::Init() {
    _playedLocation = _levelService.CurrentLocation();
}

EndLevelMessage EndLevelSystem::Result(bool win) const {
    const InBattleResources& gains = _aspect.InBattleResources.Get(_aspect.PlayerEntity());
    const LevelRoomsData& level = _aspect.LevelRoomsDatas.Get(_aspect.RoomsEntity());
    // Leaving the last room may have made the next location the current one already.
    const bool isComplete = level.RoomIndex >= level.RoomCount();
    // With 5 rooms, a RoomIndex of 5 is complete and reports 5 as the maximum; at 3 the maximum
    // comes from the level service.
    return {
        .LocationName = _levelService.LocationName(_playedLocation),
        .Win = win,
        .SpellDto = gains.SpellDto,
        .Soft = gains.Soft,
        .CurrentLevelIndex = level.RoomIndex,
        .CurrentLevelMaxProgress = isComplete ? level.RoomCount() : _levelService.CurrentLevelMaxProgress(),
    };
}

void WinSystem::Run() {
    for (const Entity win : _aspect.WinsIt) {
        _messenger.Pub(Result(true));
        _aspect.Wins.Del(win);
    }
}

void LooseSystem::Run() {
    // Without this check the mage would be taken out below on a run that has no loss.
    if (_aspect.LooseGameIt.IsEmpty()) return;
    for (const Entity loss : _aspect.LooseGameIt) {
        _messenger.Pub(Result(false));
        _aspect.LooseGame.Del(loss);
    }
    _aspect.Players.Del(_aspect.PlayerEntity());
}

}  // namespace game
