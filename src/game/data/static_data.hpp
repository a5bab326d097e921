#pragma once

#include "game/data/records.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Resources;
}

namespace game {

// Holds the balance data for the whole game.
class StaticData : public IService {
public:
    StaticData() = default;
    // Data that does not come from the game's file.
    explicit StaticData(game::GameDTO data) : _gameDto(std::move(data)) {}
    StaticData(const StaticData&) = delete;
    StaticData& operator=(const StaticData&) = delete;

    // Reads GameData.json. There is no fallback: a failure, or data that would break play, throws, naming the file
    // and the field.
    void Initialize(const engine::Resources& resources);

    const game::GameDTO& GameDTO() const { return _gameDto; }

    // The one change ever made to the data: the tutorial turns boon rooms into lessons and back.
    // `level` is one of this data's own.
    RoomDTO& EditRoom(const LevelDTO& level, int roomIndex);

private:
    game::GameDTO _gameDto;
};

}  // namespace game
