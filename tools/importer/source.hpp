#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_const.hpp"

namespace importer {

// The pages, in the order in which a file of addresses lists them.
inline constexpr std::array<std::string_view, 6> PageNames{game::GameConst::PlayerDTO, game::GameConst::ShopDTO,
                                                           game::GameConst::SpellsDTO, game::GameConst::EnemiesDTO,
                                                           game::GameConst::LevelsDTO, game::GameConst::BoonRoomDTO};

// Where the pages come from: a folder that holds NAME.csv for each, or a file of six web addresses, one a line.
class Source {
public:
    explicit Source(std::string path);

    // The page's text. A failure throws, naming the page.
    std::string Read(std::string_view page) const;

private:
    std::string _path;
    // Empty for a folder.
    std::vector<std::string> _addresses;
};

}  // namespace importer
