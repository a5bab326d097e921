#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "game/data/enums.hpp"

namespace game {
struct EndLevelMessage;
struct NextRoomMessage;
}  // namespace game

namespace test {

class Playtest;

// Follows a game from its save through the lessons: the room that it is in, and how often a battle was lost since
// the last lesson step was passed, or in this location once all are.
class LessonWatch : public engine::Tracked {
public:
    explicit LessonWatch(Playtest& game);

    // The first lesson step that the save has not passed; empty once it has passed them all.
    std::string_view Due() const;
    // Where the save is held up, in a sentence: "A new save is stuck at the lesson step TutorialCoreStep_1, in room 0
    // of location 1, where it was lost 5 times."
    std::string Sentence() const;

private:
    void WalkOn(const game::NextRoomMessage& message);
    void EndBattle(const game::EndLevelMessage& message);
    // The room of the running battle, or else of the last one.
    int Room() const;

    Playtest& _game;
    game::LocationId _location{};
    int _room = 0;
    // Losses while that step was the one due, in that location.
    std::string_view _lossesOf;
    game::LocationId _lossesAt{};
    int _lostIn = 0;
    int _losses = 0;
};

}  // namespace test
