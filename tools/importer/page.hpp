#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace importer {

// A cell's text, and where a spreadsheet shows it: rows and columns count from 1.
struct Cell {
    std::string Text;
    int Row = 0;
    int Column = 0;
    // The field that it fills, once that is known.
    std::string_view Field;
};

// Never empty. Its first cell is its key.
using Row = std::vector<Cell>;

// One table of a page.
struct Section {
    // The divider's cell, with the tag as its text.
    Cell Tag;
    // The row whose key is KEY; empty when there is none.
    Row Header;
    std::vector<Row> Rows;
};

// One page of the sheets: CSV text in which a row "--> Tag" begins each section. Cells are trimmed. Blank rows,
// rows that begin with # and whatever stands above the first section are notes for the reader.
class Page {
public:
    Page(std::string name, std::string_view csv);

    // Null when no section has this tag.
    const Section* Find(const std::string& tag) const;
    const Section& Main() const;
    // Every section, from the top of the page down.
    std::vector<const Section*> Sections() const;

    // The problem, after the page, row and column at which to look for it.
    std::string Describe(const Cell& cell, std::string_view problem) const;
    [[noreturn]] void Fail(const Cell& cell, std::string_view problem) const;

private:
    std::vector<Row> ReadRows(std::string_view csv) const;
    Section& BeginSection(const Row& divider);
    void AddRow(Section& section, Row row) const;

    std::string _name;
    std::map<std::string, Section> _tagsCsvMap;
};

}  // namespace importer
