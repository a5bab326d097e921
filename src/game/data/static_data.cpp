/*
 * Loads the game's data once it has passed its checks, and gives a writable room to a caller that
 * holds only a read-only level.
 */
#include "game/data/static_data.hpp"

#include "engine/scene/resources.hpp"
#include "game/data/content_check.hpp"
#include "game/data/game_const.hpp"
#include "game/data/record_names.hpp"

namespace game {

void StaticData::Initialize(const engine::Resources& resources) {
    const std::string path = GameConst::GameDataFilePath;
    const std::string file = resources.FileOf(path);
    game::GameDTO data = engine::FromJson<game::GameDTO>(resources.Text(path), file);
    if (const std::vector<ContentFault> faults = ContentFaults(data); !faults.empty()) {
        throw engine::DataError(file + ": " + NamedPath(data, faults[0].Path()) + ": " + faults[0].Problem);
    }
    // Stored only after parsing and checking have passed, so a throw above leaves the earlier data
    // as it was.
    _gameDto = std::move(data);
}

RoomDTO& StaticData::EditRoom(const LevelDTO& level, int roomIndex) {
    for (LocationDTO& location : _gameDto.LocationsList) {
        for (LevelDTO& own : location.Levels) {
            // Levels match by address, so an equal copy is refused; an index outside RoomsList
            // throws from at().
            if (&own == &level) return own.RoomsList.at(roomIndex);
        }
    }
    throw std::invalid_argument("The level to edit is not part of the game data");
}

}  // namespace game
