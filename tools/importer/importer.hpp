#pragma once

#include <string>

#include "game/data/records.hpp"
#include "importer/page.hpp"
#include "importer/source.hpp"

namespace engine {
class Log;
}

namespace importer {

// Builds the game's data from the six pages of the balance sheets. docs/balance.md describes their form.
class SpreadsheetReader {
public:
    SpreadsheetReader(std::string source, engine::Log& log) : _source(std::move(source)), _log(log) {}

    // A page that cannot be had or a broken cell throws, saying where.
    game::GameDTO ReadGameData() const;
    // Reads the data and writes it as JSON. After a failure the old file is as it was.
    void LoadData(const std::string& outputFile) const;

private:
    Page ReadCsvData(std::string_view pageId) const;
    template <class Data>
    void ReadPage(std::string_view name, std::string_view label, Data& data) const;

    Source _source;
    engine::Log& _log;
};

}  // namespace importer
