/*
 * Turns the sections of a page into keyed cells, rows and field values, and refuses what does not
 * fit with an error that names the cell. GetKeyedListsByOwner picks the rows that belong to a
 * record and notes in _readers which keys have read the section. CheckOwners compares the Owner
 * cells with those notes, so it must run after all the reading is done. The WriteStatInField
 * overloads convert a single cell's text.
 */
#include "importer/parse_helper.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/resources.hpp"
#include "game/data/game_const.hpp"

namespace importer {
namespace {

namespace GameConst = game::GameConst;

// The index of the column Owner; past the end when there is none.
size_t OwnerColumn(const Row& header) {
    return std::ranges::find(header, GameConst::Owner, &Cell::Text) - header.begin();
}

bool HasWord(const std::string& text, const std::string& word) {
    // The added spaces make only whole words match: Orc is found in "Elf Orc" but not in
    // "OrcKing".
    return (" " + text + " ").find(" " + word + " ") != std::string::npos;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        // The last word has no space after it, so its end is clamped to the text's. Two spaces in
        // a row give an empty stretch, which the next line drops.
        end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
    }
    return words;
}

bool IsListIndex(const Cell& name) {
    return name.Text.starts_with(GameConst::ListIndex);
}

// Whether the whole text is a number, and one that fits.
enum class Reading { Read, NoNumber, OutOfRange };

template <class Number>
Reading ParseNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // Checked before the error code, so "99999999999x" is no number rather than one out of range.
    // An empty text passes this test, as its start is its end, and is caught by the last line.
    if (result.ptr != end) return Reading::NoNumber;
    if (result.ec == std::errc::result_out_of_range) return Reading::OutOfRange;
    return result.ec == std::errc() ? Reading::Read : Reading::NoNumber;
}

template <class Number>
std::string RangeOf() {
    // For a float, min() is the smallest positive normal number, so the lower bound has to be
    // lowest().
    return fmt::format("{} to {}", std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max());
}

}  // namespace

Cell ParseHelper::CellAt(const Row& row, size_t index) {
    // Blank cells at the end of a row have been cut off. Index 3 of a row with two cells gives an
    // empty cell at column 4, so that an error can still point to it.
    return index < row.size() ? row[index] : Cell{.Row = row[0].Row, .Column = int(index) + 1};
}

ParseHelper::Values ParseHelper::GetKeyedValues(const Section& section) {
    Values values;
    // A row with a key alone yields an empty cell, not a missing entry.
    for (const Row& row : section.Rows) values[row[0].Text] = CellAt(row, 1);
    return values;
}

std::vector<const Row*> ParseHelper::GetKeyedListsByOwner(const Section& section, const std::string& owner) const {
    if (section.Header.empty()) _page.Fail(section.Tag, "the section has no header row");
    // Noted before any row is matched, so a key that owns no rows still counts as a reader in
    // CheckOwners.
    Readers& readers = _readers[&section];
    if (owner.empty()) {
        readers.HasKeyless = true;
    } else if (std::ranges::find(readers.Keys, owner) == readers.Keys.end()) {
        readers.Keys.push_back(owner);
    }
    const size_t column = OwnerColumn(section.Header);
    // Without an Owner column the rows belong to everyone, and without an owner there is nothing
    // to choose by.
    const bool takesAll = owner.empty() || column == section.Header.size();
    std::vector<const Row*> rows;
    for (const Row& row : section.Rows) {
        if (takesAll || HasWord(CellAt(row, column).Text, owner)) rows.push_back(&row);
    }
    return rows;
}

ParseHelper::Values ParseHelper::ValuesOf(const Row& row, const Row& header) const {
    // Most often an unquoted comma, which has pushed the cells before this one out of their columns.
    if (row.size() > header.size()) _page.Fail(row.back(), "the cell is in no column of the header");
    Values values;
    // A row shorter than the header is filled up with empty cells, so each column has an entry.
    for (size_t i = 0; i < header.size(); ++i) values[header[i].Text] = CellAt(row, i);
    return values;
}

Row ParseHelper::PlainCells(const Section& section, const std::string& owner) const {
    // This call also refuses a section without a header, which makes Header[0] below valid.
    const std::vector<const Row*> rows = GetKeyedListsByOwner(section, owner);
    if (std::ranges::none_of(section.Header, IsListIndex)) {
        _page.Fail(section.Header[0], fmt::format("a list of plain values needs {} columns", GameConst::ListIndex));
    }
    for (size_t i = 1; i < section.Header.size(); ++i) {
        const Cell& name = section.Header[i];
        if (IsListIndex(name) || name.Text == GameConst::Owner) continue;
        _page.Fail(name, fmt::format("a list of plain values takes only {} and {} columns, not {}", GameConst::Owner,
                                     GameConst::ListIndex, name.Text.empty() ? "one without a name" : name.Text));
    }
    // No row for this owner means an empty list, not an error.
    if (rows.empty()) return {};
    if (rows.size() > 1) {
        const std::string whose = owner.empty() ? "" : " of " + owner;
        _page.Fail(rows[1]->front(), "a second row holds the list" + whose + ", which is one row");
    }
    // Field is a view into the header's text, so these cells must not outlive the section.
    Row cells;
    // Runs to the end of the row, not of the header, so values beyond the last named column are
    // kept. A blank between two values stays as an empty cell.
    for (size_t i = 1; i < rows[0]->size(); ++i) {
        // With no Owner column, OwnerColumn gives the header's size. In a header of 3 cells that
        // is 3, and without the first test the value at index 3 would be dropped as an owner.
        const bool isOwner = i < section.Header.size() && i == OwnerColumn(section.Header);
        if (isOwner) continue;
        Cell& cell = cells.emplace_back(CellAt(*rows[0], i));
        // Named by its column, as a record's field is; past the header a cell has no name.
        if (i < section.Header.size()) cell.Field = section.Header[i].Text;
    }
    return cells;
}

void ParseHelper::CheckRowKeys(const Section& section, std::span<const std::string_view> fields) const {
    for (const Row& row : section.Rows) {
        if (std::ranges::find(fields, row[0].Text) == fields.end()) FailUnknownField(row[0], section, fields);
        // Blank cells at the end were cut off earlier, so a third cell means that something stands
        // there or further right.
        if (row.size() > 2) _page.Fail(row[2], "a row of this page holds a field and its value, and nothing more");
    }
}

void ParseHelper::CheckColumns(const Section& section, std::span<const std::string_view> fields) const {
    for (size_t i = 1; i < section.Header.size(); ++i) {
        const Cell& name = section.Header[i];
        const auto isSame = [&name](const Cell& other) { return other.Text == name.Text; };
        // Looks only at the columns to the left, so the error points to the later of the two. The
        // key column is left out.
        if (std::any_of(section.Header.begin() + 1, section.Header.begin() + ptrdiff_t(i), isSame)) {
            _page.Fail(name, "a second column is called " + name.Text);
        }
        // Owner is allowed though it is no field, but only once, as the test for a repeated name
        // comes first.
        if (name.Text == GameConst::Owner || std::ranges::find(fields, name.Text) != fields.end()) continue;
        FailUnknownField(name, section, fields);
    }
}

void ParseHelper::FailUnknownField(const Cell& name, const Section& section,
                                   std::span<const std::string_view> fields) const {
    const std::string unknown = name.Text.empty() ? "the column has no name" : "no field is called " + name.Text;
    _page.Fail(name,
               fmt::format("{}; those of the section {} are {}", unknown, section.Tag.Text, fmt::join(fields, ", ")));
}

void ParseHelper::CheckOwners() const {
    for (const Section* section : _page.Sections()) {
        const size_t column = OwnerColumn(section->Header);
        if (column >= section->Header.size()) continue;
        // A section that nothing has read gets an empty entry here, and so reaches the message for
        // empty Keys below.
        const Readers& readers = _readers[section];
        // A read without an owner took all the rows, whatever their Owner cells say.
        if (readers.HasKeyless) continue;
        for (const Row& row : section->Rows) {
            Cell owners = CellAt(row, column);
            owners.Field = GameConst::Owner;
            if (owners.Text.empty()) {
                _page.Fail(owners, "the cell is empty, and must hold the keys of the rows that this row belongs to");
            }
            for (const std::string& word : Words(owners.Text)) {
                if (std::ranges::find(readers.Keys, word) != readers.Keys.end()) continue;
                // Handled apart because there would be no keys to list in the other message.
                if (readers.Keys.empty()) {
                    _page.Fail(owners, fmt::format("\"{}\" names no row: no row reads the section {}", word,
                                                   section->Tag.Text));
                }
                _page.Fail(owners, fmt::format("\"{}\" names no row that reads the section {}; those are {}", word,
                                               section->Tag.Text, fmt::join(readers.Keys, ", ")));
            }
        }
    }
}

void ParseHelper::WriteStatInField(std::string& field, const Cell& cell) const {
    field = cell.Text;
}

void ParseHelper::WriteStatInField(bool& field, const Cell& cell) const {
    std::string word = cell.Text;
    // Makes "true" and "True" as good as "TRUE". The cast is needed because toupper is undefined
    // for a negative char.
    for (char& letter : word) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    if (word != "TRUE" && word != "FALSE") Reject(cell, "TRUE or FALSE");
    field = word == "TRUE";
}

void ParseHelper::WriteStatInField(int& field, const Cell& cell) const {
    const Reading reading = ParseNumber(cell.Text, field);
    // 3000000000 is refused here with the range of an int, while "1.5" stops the parser at the
    // point and is refused below as not a whole number.
    if (reading == Reading::OutOfRange) RejectOutOfRange(cell, RangeOf<int>());
    if (reading != Reading::Read) Reject(cell, "a whole number");
}

void ParseHelper::WriteStatInField(float& field, const Cell& cell) const {
    Reading reading = ParseNumber(cell.Text, field);
    // Out of range is also a number nearer 0 than a float's normal numbers: kept where the field can hold it, and
    // refused where it would be read as 0.
    double wide = 0;
    // Reading again as a double tells too small from too large. 1e-40 fits a float with less
    // precision and is kept; 1e-50 becomes 0 and is refused; 1e39 is not near 0 and stays out of
    // range.
    if (reading == Reading::OutOfRange && ParseNumber(cell.Text, wide) == Reading::Read &&
        std::abs(wide) < std::numeric_limits<float>::min()) {
        field = float(wide);
        if (field == 0) {
            _page.Fail(cell, fmt::format("\"{0}\" is too near 0: the field holds no number between -{1} and {1} but 0",
                                         cell.Text, std::numeric_limits<float>::denorm_min()));
        }
        reading = Reading::Read;
    }
    if (reading == Reading::OutOfRange) RejectOutOfRange(cell, RangeOf<float>());
    // from_chars also accepts "inf" and "nan", which are turned away here.
    if (reading != Reading::Read || !std::isfinite(field)) Reject(cell, "a number");
}

void ParseHelper::RejectOutOfRange(const Cell& cell, std::string_view range) const {
    _page.Fail(cell, fmt::format("\"{}\" is out of range: the field takes {}", cell.Text, range));
}

void ParseHelper::Reject(const Cell& cell, std::string_view expected) const {
    // Fail throws, so an empty cell gets this message alone and not a pair of empty quotes.
    if (cell.Text.empty()) _page.Fail(cell, fmt::format("the cell is empty, and must hold {}", expected));
    _page.Fail(cell, fmt::format("\"{}\" is not {}", cell.Text, expected));
}

std::string ParseHelper::LoadString(const engine::Resources& resources, const std::string& fileName) {
    return resources.Text("GameData/" + fileName);
}

}  // namespace importer
