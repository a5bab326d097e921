#include "importer/importer.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "game/data/content_check.hpp"

namespace importer {

Page SpreadsheetReader::ReadCsvData(std::string_view pageId) const {
    return Page(std::string(pageId), _source.Read(pageId));
}

namespace {

// The cell that filled the field at the end of the path, or else the nearest record around it that has one.
const PlacedCell& CellOf(const CellsByPath& cells, std::string path) {
    for (;;) {
        if (const auto found = cells.find(path); found != cells.end()) return found->second;
        const size_t end = path.find_last_of(".[");
        if (end == std::string::npos) throw std::logic_error("No cell filled " + path);
        path.resize(end);
    }
}

// Where a fault is shown. One of a whole page's list, such as a row that it lacks, is shown at the head of its
// column of ids, where that row would go.
PlacedCell FaultCell(const CellsByPath& cells, const game::ContentFault& fault) {
    PlacedCell placed = CellOf(cells, fault.Path());
    if (!fault.Record.empty()) return placed;
    const Row& header = placed.Page->Main().Header;
    const auto id = std::ranges::find(header, std::string_view("Id"), &Cell::Text);
    if (id != header.end()) placed.Cell = {.Text = id->Text, .Row = id->Row, .Column = id->Column, .Field = "Id"};
    return placed;
}

// A fault of a field that no cell filled comes of a column that the section lacks, or of a row that a page of one
// record lacks, which left the field at 0; the designer is told so first.
std::string Problem(const CellsByPath& cells, const game::ContentFault& fault) {
    const bool isItem = fault.Field.find('[') != std::string::npos;
    if (fault.Record.empty() || isItem || cells.contains(fault.Path())) return fault.Problem;
    const PlacedCell& record = CellOf(cells, fault.Record);
    const Section* section = record.Page->Find(record.Cell.Text);
    const bool isPageRecord = section && section->Tag.Row == record.Cell.Row;
    return fmt::format("there is no {} {}, so the field is 0: {}", isPageRecord ? "row" : "column", fault.Field,
                       fault.Problem);
}

}  // namespace

template <class Data>
void SpreadsheetReader::ReadPage(Sheets& sheets, std::string_view name, const std::string& path, std::string_view label,
                                 Data& data) const {
    const Page& page = sheets.Pages.emplace_back(ReadCsvData(name));
    const ParseHelper parser(page, sheets.Cells);
    if constexpr (engine::DescribedRecord<Data>) {
        data = parser.ParseSingle<Data>(path);
    } else {
        data = parser.ParseList<typename Data::value_type>(path);
    }
    _log.Info(fmt::format("parse {} successfully", label));
}

game::GameDTO SpreadsheetReader::ReadGameData() const {
    namespace GameConst = game::GameConst;
    game::GameDTO data;
    Sheets sheets;
    ReadPage(sheets, GameConst::PlayerDTO, "PlayerDto", "PlayerDto", data.PlayerDto);
    ReadPage(sheets, GameConst::ShopDTO, "ShopDto", "ShopDTO", data.ShopDto);
    ReadPage(sheets, GameConst::SpellsDTO, "SpellsList", "SpellsList", data.SpellsList);
    ReadPage(sheets, GameConst::EnemiesDTO, "EnemyList", "EnemyList", data.EnemyList);
    ReadPage(sheets, GameConst::LevelsDTO, "LocationsList", "LocationsList", data.LocationsList);
    ReadPage(sheets, GameConst::BoonRoomDTO, "BoonRoomDto", "BoonRoomDTO", data.BoonRoomDto);

    // The check that the game makes as it loads the data.
    if (const std::vector<game::ContentFault> faults = game::ContentFaults(data); !faults.empty()) {
        const PlacedCell filled = FaultCell(sheets.Cells, faults[0]);
        filled.Page->Fail(filled.Cell, Problem(sheets.Cells, faults[0]));
    }
    return data;
}

void SpreadsheetReader::LoadData(const std::string& outputFile) const {
    engine::ReplaceFile(outputFile, engine::ToJson(ReadGameData(), engine::EnumForm::Names) + "\n");
}

}  // namespace importer
