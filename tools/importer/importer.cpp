#include "importer/importer.hpp"

#include <fmt/core.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "importer/parse_helper.hpp"

namespace importer {

Page SpreadsheetReader::ReadCsvData(std::string_view pageId) const {
    return Page(std::string(pageId), _source.Read(pageId));
}

template <class Data>
void SpreadsheetReader::ReadPage(std::string_view name, std::string_view label, Data& data) const {
    const Page page = ReadCsvData(name);
    const ParseHelper parser(page, _log);
    if constexpr (engine::DescribedRecord<Data>) {
        data = parser.ParseSingle<Data>();
    } else {
        data = parser.ParseList<typename Data::value_type>();
    }
    _log.Info(fmt::format("parse {} successfully", label));
}

game::GameDTO SpreadsheetReader::ReadGameData() const {
    namespace GameConst = game::GameConst;
    game::GameDTO data;
    ReadPage(GameConst::PlayerDTO, "PlayerDto", data.PlayerDto);
    ReadPage(GameConst::ShopDTO, "ShopDTO", data.ShopDto);
    ReadPage(GameConst::SpellsDTO, "SpellsList", data.SpellsList);
    ReadPage(GameConst::EnemiesDTO, "EnemyList", data.EnemyList);
    ReadPage(GameConst::LevelsDTO, "LocationsList", data.LocationsList);
    ReadPage(GameConst::BoonRoomDTO, "BoonRoomDTO", data.BoonRoomDto);
    return data;
}

void SpreadsheetReader::LoadData(const std::string& outputFile) const {
    engine::ReplaceFile(outputFile, engine::ToJson(ReadGameData(), engine::EnumForm::Names) + "\n");
}

}  // namespace importer
