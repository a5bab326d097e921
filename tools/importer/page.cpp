/*
 * Splits a page of CSV text into tagged sections of rows, each cell keeping its row and column for
 * error messages. ReadRows lets the CSV parser fill a table through AddCell and EndRow; the
 * constructor then walks that table, opening a section at each divider and passing the rows below
 * it to AddRow. Faults in the text go through Fail, which throws with the place.
 */
#include "importer/page.hpp"

#include <algorithm>

#include <csv.h>
#include <fmt/core.h>

#include "engine/core/json.hpp"
#include "game/data/game_const.hpp"

namespace importer {
namespace {

namespace GameConst = game::GameConst;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

// 1 is A, 27 is AA.
std::string ColumnLetters(int column) {
    // Column 28 gives (28 - 1) / 26 = 1, so A, then 27 % 26 = 1, so B: AB. Taking 1 off first
    // makes 26 a Z and not the start of a new letter.
    return column <= 0 ? "" : ColumnLetters((column - 1) / 26) + char('A' + (column - 1) % 26);
}

// The last row of the table is the open one, so the table's size is its number, and its own size
// plus 1 is the new cell's column.
void AddCell(void* text, size_t size, void* table) {
    auto& rows = *static_cast<std::vector<Row>*>(table);
    rows.back().push_back(
        {Trimmed({static_cast<const char*>(text), size}), int(rows.size()), int(rows.back().size()) + 1});
}

// Opens the next row, which leaves an empty one after the last; the constructor skips it.
void EndRow(int, void* table) {
    static_cast<std::vector<Row>*>(table)->emplace_back();
}

}  // namespace

Page::Page(std::string name, std::string_view csv) : _name(std::move(name)) {
    Section* section = nullptr;
    for (Row& row : ReadRows(csv)) {
        // A spreadsheet pads every row to the width of its widest section.
        while (!row.empty() && row.back().Text.empty()) row.pop_back();
        // The test for an empty row must come first, as the rest looks at row[0].
        if (row.empty() || row[0].Text.starts_with('#')) continue;
        if (row[0].Text.starts_with(GameConst::DividerTag)) {
            section = &BeginSection(row);
        } else if (section) {
            AddRow(*section, std::move(row));
        }
    }
}

const Section* Page::Find(const std::string& tag) const {
    const auto found = _tagsCsvMap.find(tag);
    return found == _tagsCsvMap.end() ? nullptr : &found->second;
}

const Section& Page::Main() const {
    const Section* main = Find(GameConst::BaseStat);
    if (!main) throw engine::DataError(fmt::format("Page {} has no section {}", _name, GameConst::BaseStat));
    return *main;
}

std::vector<const Section*> Page::Sections() const {
    std::vector<const Section*> sections;
    for (const auto& [tag, section] : _tagsCsvMap) sections.push_back(&section);
    // The map is in order of tags, so the place on the page has to be restored from the dividers'
    // rows.
    std::ranges::sort(sections, {}, [](const Section* section) { return section->Tag.Row; });
    return sections;
}

std::string Page::Describe(const Cell& cell, std::string_view problem) const {
    const std::string field = cell.Field.empty() ? "" : fmt::format(" ({})", cell.Field);
    return fmt::format("Page {}, row {}, column {}{}: {}", _name, cell.Row, ColumnLetters(cell.Column), field, problem);
}

void Page::Fail(const Cell& cell, std::string_view problem) const {
    throw engine::DataError(Describe(cell, problem));
}

std::vector<Row> Page::ReadRows(std::string_view csv) const {
    // A byte order mark left in place would become part of the first cell and hide a divider or #
    // there.
    std::string text(csv.substr(csv.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
    // Blank rows are reported to keep the numbering, and a CR LF would count as two.
    std::erase(text, '\r');

    std::vector<Row> rows(1);
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    // The parser stops short of the full size at a misplaced quotation mark; csv_fini catches a
    // quotation still open at the end.
    const bool isSound = csv_parse(&parser, text.data(), text.size(), AddCell, EndRow, &rows) == text.size() &&
                         csv_fini(&parser, AddCell, EndRow, &rows) == 0;
    csv_free(&parser);
    if (!isSound)
        Fail({.Row = int(rows.size()), .Column = int(rows.back().size()) + 1}, "a quotation mark is out of place");
    return rows;
}

Section& Page::BeginSection(const Row& divider) {
    Cell tag = divider[0];
    tag.Text = Trimmed(tag.Text.substr(std::string_view(GameConst::DividerTag).size()));
    if (tag.Text.empty()) Fail(tag, "the section has no tag");
    // A map's entries stay where they are as others are added, so the reference returned here
    // remains good.
    const auto [section, isNew] = _tagsCsvMap.try_emplace(tag.Text, Section{tag});
    if (!isNew) Fail(tag, "a second section is tagged " + tag.Text);
    return section->second;
}

void Page::AddRow(Section& section, Row row) const {
    const std::string& key = row[0].Text;
    if (key.empty()) Fail(row[0], "the row has no key");
    const bool isHeader = key == GameConst::Key;
    const auto hasKey = [&key](const Row& other) { return other[0].Text == key; };
    // The header may stand anywhere in its section, also below other rows. Keys are unique within
    // a section, which lets later lookups by key hold one row each.
    if (isHeader ? !section.Header.empty() : std::ranges::any_of(section.Rows, hasKey)) {
        Fail(row[0], "a second row has the key " + key);
    }
    (isHeader ? section.Header : section.Rows.emplace_back()) = std::move(row);
}

}  // namespace importer
