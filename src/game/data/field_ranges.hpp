#pragma once

#include <span>
#include <string>
#include <string_view>

// What play needs of each number of the game data: the range that it must lie in, and why. The content check
// reads this table, and the balance guide shows it.

namespace game {

struct FieldRange {
    // The record's type and the field, as records.hpp names them: EnemyDTO, Health. Each item of a list of numbers
    // takes the range of the list.
    std::string_view Record;
    std::string_view Field;
    // For a figure whose meaning is set by a kind in its record (a spell's figure by its StatType, a boon's amount by
    // its BoonType, a spell by its AvailableType, a room by its RoomType): the member's name. Empty for every kind
    // that has no row of its own.
    std::string_view Kind;
    double Lowest = 0;
    double Highest = 0;
    // What goes wrong outside the range, in a designer's words: a clause that follows "as".
    std::string_view Why;
    // The range starts just above Lowest, for a figure that is divided by or waited for.
    bool AboveLowest = false;
    // Only whole numbers, for a figure that is paid or counted in them though its field holds fractions.
    bool IsWhole = false;
    // The range ends just below Highest, for a share that must leave something.
    bool BelowHighest = false;

    bool Holds(double value) const;
    // "1 to 100000", "more than 0, up to 60", "more than 0, below 1", "a whole number from 1 to 100".
    std::string Text() const;
};

// A member that play needs the data to state, where its type's member at 0 (None, Default) would leave it out.
struct StatedField {
    std::string_view Record;
    std::string_view Field;
    // A kind of the record that may leave it out, as a placeholder spell does; empty for none.
    std::string_view Except;
    std::string_view Why;
};

// A figure as a designer writes it: 1000000, 0.3.
std::string FigureText(double value);

// Every row, in the order of the records in records.hpp.
std::span<const FieldRange> FieldRanges();

// The row of the field for that kind, or else its row for every kind; null when it has none.
const FieldRange* FindRange(std::string_view record, std::string_view field, std::string_view kind = {});

// The table as the balance guide shows it, in Markdown.
std::string FieldRangesTable();

// Every such member, in the order of the records in records.hpp.
std::span<const StatedField> StatedFields();
// Null when play lets the field be left out.
const StatedField* FindStated(std::string_view record, std::string_view field, std::string_view kind);
// The list as the balance guide shows it, in Markdown, within an item of its list.
std::string StatedFieldsList();

}  // namespace game
