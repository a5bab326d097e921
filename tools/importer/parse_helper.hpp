#pragma once

#include <span>

#include "engine/core/describe.hpp"
#include "engine/core/type_name.hpp"
#include "importer/page.hpp"

namespace engine {
class Resources;
}

namespace importer {

// A cell and the page that shows it.
struct PlacedCell {
    const importer::Page* Page = nullptr;
    importer::Cell Cell;
};

// The cells that filled the data, by the way from its root to their fields: LocationsList[0].Levels[0].RoomsList.
// A record's way leads to its key, or to the tag of the section that holds a single record.
using CellsByPath = std::map<std::string, PlacedCell, std::less<>>;

// Turns a page into described records. A field takes the cell of its name; for a list that cell holds the tag
// of a section, whose rows may name the keys of their parents in a column Owner. A column or a row that names no
// field, a tag that names no section and a row that belongs to no parent are refused, saying where.
class ParseHelper {
public:
    // Enters the cells that it reads in `cells`.
    ParseHelper(const Page& page, CellsByPath& cells) : _page(page), _cells(cells) {}

    // The main section as one record: each row is a field's name and its value. `path` leads to the record.
    template <class Record>
    Record ParseSingle(const std::string& path) const {
        _readers.clear();
        CheckRowKeys(_page.Main(), FieldNames<Record>());
        Record record = WriteDataInObjectByType<Record>(GetKeyedValues(_page.Main()), _page.Main().Tag, "", path);
        CheckOwners();
        return record;
    }

    // The main section as one record a row.
    template <class Record>
    std::vector<Record> ParseList(const std::string& path) const {
        _readers.clear();
        Place(path, _page.Main().Tag);
        std::vector<Record> list = WriteDataInListByType<Record>(_page.Main(), "", path);
        CheckOwners();
        return list;
    }

    // The text of a resource in the GameData folder.
    static std::string LoadString(const engine::Resources& resources, const std::string& fileName);

private:
    // A record's cells, by the names of their fields.
    using Values = std::map<std::string, Cell, std::less<>>;

    // The keys of the rows that have read a section as their list, in the order read.
    struct Readers {
        std::vector<std::string> Keys;
        // A record without a key, which takes every row, has read it too.
        bool HasKeyless = false;
    };

    template <class Record>
    static std::vector<std::string_view> FieldNames() {
        std::vector<std::string_view> names;
        Record record;
        engine::ForEachField(record, [&](std::string_view name, auto&) { names.push_back(name); });
        return names;
    }

    // A row that ends early has empty cells.
    static Cell CellAt(const Row& row, size_t index);
    // Each row's second cell, by its first.
    static Values GetKeyedValues(const Section& section);
    // The rows that name the owner; all of them when there is no owner or no such column.
    std::vector<const Row*> GetKeyedListsByOwner(const Section& section, const std::string& owner) const;
    Values ValuesOf(const Row& row, const Row& header) const;
    // The values in the owner's first row of a section with ListIndex_ columns.
    Row PlainCells(const Section& section, const std::string& owner) const;

    // A page of one record names a field on each row.
    void CheckRowKeys(const Section& section, std::span<const std::string_view> fields) const;
    // A section of records names a field, or Owner, in each column after KEY.
    void CheckColumns(const Section& section, std::span<const std::string_view> fields) const;
    [[noreturn]] void FailUnknownField(const Cell& name, const Section& section,
                                       std::span<const std::string_view> fields) const;
    // Each row of a section with a column Owner belongs to rows that have read the section. A record without a
    // key, which has read a section, has taken all of its rows.
    void CheckOwners() const;

    void WriteStatInField(std::string& field, const Cell& cell) const;
    void WriteStatInField(bool& field, const Cell& cell) const;
    void WriteStatInField(int& field, const Cell& cell) const;
    void WriteStatInField(float& field, const Cell& cell) const;
    [[noreturn]] void Reject(const Cell& cell, std::string_view expected) const;
    [[noreturn]] void RejectOutOfRange(const Cell& cell, std::string_view range) const;

    template <engine::DescribedEnum Enum>
    void WriteStatInField(Enum& field, const Cell& cell) const {
        const std::optional<Enum> member = engine::ParseEnum<Enum>(cell.Text);
        if (!member) Reject(cell, "a member of " + std::string(engine::TypeName<Enum>()));
        field = *member;
    }

    // Notes the cell that filled the field or the record at the end of the path.
    void Place(const std::string& path, const Cell& cell) const {
        _cells.insert_or_assign(path, PlacedCell{&_page, cell});
    }

    template <class Record>
    Record WriteDataInObjectByType(const Values& values, const Cell& start, const std::string& owner,
                                   const std::string& path) const {
        Record record;
        Place(path, start);
        engine::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
            constexpr bool isList = requires {
                field.emplace_back();
            };
            const auto found = values.find(name);
            if (found == values.end()) {
                if (isList) _page.Fail(start, "nothing names the section of the list " + std::string(name));
                return;
            }
            Cell cell = found->second;
            cell.Field = name;
            const std::string fieldPath = path.empty() ? std::string(name) : path + "." + std::string(name);
            Place(fieldPath, cell);
            // An empty cell makes an empty text or list, and an unticked box; a number or a member it cannot be.
            constexpr bool mayBeEmpty = isList || std::is_same_v<Field, std::string> || std::is_same_v<Field, bool>;
            if (cell.Text.empty() && mayBeEmpty) return;
            if constexpr (!isList) {
                WriteStatInField(field, cell);
            } else if (const Section* section = _page.Find(cell.Text)) {
                field = WriteDataInListByType<typename Field::value_type>(*section, owner, fieldPath);
            } else {
                _page.Fail(cell, "no section is tagged " + cell.Text);
            }
        });
        return record;
    }

    template <class Item>
    std::vector<Item> WriteDataInListByType(const Section& section, const std::string& owner,
                                            const std::string& path) const {
        std::vector<Item> list;
        const auto itemPath = [&] { return path + "[" + std::to_string(list.size()) + "]"; };
        if constexpr (engine::DescribedRecord<Item>) {
            CheckColumns(section, FieldNames<Item>());
            for (const Row* row : GetKeyedListsByOwner(section, owner)) {
                const Cell& key = row->front();
                list.push_back(
                    WriteDataInObjectByType<Item>(ValuesOf(*row, section.Header), key, key.Text, itemPath()));
            }
        } else {
            for (const Cell& cell : PlainCells(section, owner)) {
                Place(itemPath(), cell);
                WriteStatInField(list.emplace_back(), cell);
            }
        }
        return list;
    }

    const Page& _page;
    CellsByPath& _cells;
    // Noted as the page is parsed, for the check of the owners at its end.
    mutable std::map<const Section*, Readers> _readers;
};

}  // namespace importer
