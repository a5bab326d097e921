#pragma once

#include <deque>
#include <string>

#include "game/data/records.hpp"
#include "importer/page.hpp"
#include "importer/parse_helper.hpp"
#include "importer/source.hpp"

namespace engine {
class Log;
}

namespace importer {

// Builds the game's data from the six pages of the balance sheets. docs/balance.md describes their form.
class SpreadsheetReader {
public:
    SpreadsheetReader(std::string source, engine::Log& log) : _source(std::move(source)), _log(log) {}

    // A page that cannot be had, a broken cell or data that the game would refuse throws, saying where.
    game::GameDTO ReadGameData() const;
    // Reads the data and writes it as JSON. After a failure the old file is as it was.
    void LoadData(const std::string& outputFile) const;

private:
    // The pages read so far, and the cells that filled the data.
    struct Sheets {
        // A deque keeps them in place for the cells.
        std::deque<Page> Pages;
        CellsByPath Cells;
    };

    Page ReadCsvData(std::string_view pageId) const;
    // Reads a page into `data`, the field of the root that `path` names.
    template <class Data>
    void ReadPage(Sheets& sheets, std::string_view name, const std::string& path, std::string_view label,
                  Data& data) const;

    Source _source;
    engine::Log& _log;
};

}  // namespace importer
