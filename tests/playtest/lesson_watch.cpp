/*
 * Turns room changes and battle ends into a count of losses that belongs to one lesson step in one
 * location. The constructor subscribes both handlers: WalkOn keeps the place current, and
 * EndBattle books a loss against the step that is due at that moment. Due works the step out
 * afresh from the save on each call, so Sentence can tell whether the stored count still applies.
 */
#include "playtest/lesson_watch.hpp"

#include <fmt/format.h>

#include "game/battle/game_aspect.hpp"
#include "game/data/messages.hpp"
#include "game/services/levels/level_service.hpp"
#include "game/toolkit/messenger.hpp"
#include "playtest/playtest.hpp"
#include "playtest/tutorial_save.hpp"

namespace test {

using namespace game;

LessonWatch::LessonWatch(Playtest& game) : _game(game) {
    auto& messenger = game.Service<Messenger>();
    messenger.Sub<NextRoomMessage>(this, &LessonWatch::WalkOn);
    messenger.Sub<EndLevelMessage>(this, &LessonWatch::EndBattle);
}

std::string_view LessonWatch::Due() const {
    const std::vector<std::string_view> done = StepsDone(_game);
    for (const std::string_view step : TutorialSteps) {
        // The view returned points at the text in TutorialSteps, not into the local list, so
        // EndBattle can keep it in _lossesOf.
        if (std::ranges::find(done, step) == done.end()) return step;
    }
    return {};
}

std::string LessonWatch::Sentence() const {
    const std::string_view due = Due();
    // A count from an earlier step or location reads as 0 here, though it stays stored until the
    // next loss.
    const int losses = _lossesOf == due && _lossesAt == _location ? _losses : 0;
    // Where it was lost last, or else where it is.
    const int room = losses > 0 ? _lostIn : Room();
    const std::string lost = losses == 0   ? "where it was never lost"
                             : losses == 1 ? "where it was lost once"
                                           : fmt::format("where it was lost {} times", losses);
    if (due.empty()) {
        return fmt::format("The save has passed every lesson step, and is stuck in room {} of location {}, {}.", room,
                           int(_location) + 1, lost);
    }
    return fmt::format("A new save is stuck at the lesson step {}, in room {} of location {}, {}.", due, room,
                       int(_location) + 1, lost);
}

void LessonWatch::WalkOn(const NextRoomMessage& message) {
    _location = _game.Service<LevelService>().CurrentLocation();
    _room = message.CurrentRoomIndex;
}

int LessonWatch::Room() const {
    const GameAspect* battle = _game.Battle();
    if (!battle || battle->RoomDatasIt.IsEmpty()) return _room;
    return battle->LevelRoomsDatas.Get(battle->RoomsEntity()).RoomIndex;
}

void LessonWatch::EndBattle(const EndLevelMessage& message) {
    // Stored before the check for a win, so that Room has an answer once the battle's world is
    // gone.
    _room = Room();
    if (message.Win) return;
    _lostIn = _room;
    const std::string_view due = Due();
    // Three losses at one step and then one at the next give 1, not 4.
    if (due != _lossesOf || _location != _lossesAt) _losses = 0;
    _lossesOf = due;
    _lossesAt = _location;
    ++_losses;
}

}  // namespace test
