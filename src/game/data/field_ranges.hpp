#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/mp11/algorithm.hpp>

#include "engine/core/describe.hpp"
#include "engine/core/type_name.hpp"
#include "game/data/records.hpp"

// What play needs of each number of the game data: the range that it must lie in, and why at each end. The content
// check reads this table, and the balance guide shows it.

namespace game {

// One end of a range.
struct FieldBound {
    double Value = 0;
    // What goes wrong past it, in a designer's words: a clause that follows "as".
    std::string_view Why;
    // The bound itself lies outside: a figure that is divided by, or a share that must leave something.
    bool IsOpen = false;
};

struct FieldRange {
    // The record's type and the field, as records.hpp names them: EnemyDTO, Health. Each item of a list of numbers
    // takes the range of the list.
    std::string_view Record;
    std::string_view Field;
    // For a figure whose meaning is set by a kind in its record (see KindOf): the member's name. Empty for every kind
    // that has no row of its own.
    std::string_view Kind;
    FieldBound Low;
    FieldBound High;
    // Why only whole numbers, for a figure that is paid or counted in them though its field holds fractions; empty
    // where fractions play.
    std::string_view WhyWhole;

    bool Holds(double value) const { return WhyNot(value).empty(); }
    // The reason of the bound that the value crosses, or why it must be whole; empty when it holds.
    std::string_view WhyNot(double value) const;
    // "1 to 100000", "more than 0, up to 60", "from 0, below 1", "a whole number from 1 to 100".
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

// The member of a record that sets what its figures mean: a spell's figure by its StatType, a stat of the mage's by
// its StatType, a boon's amount by its BoonType, a spell by its AvailableType, a room by its RoomType. None for the
// other records.
template <class Record>
inline constexpr std::nullptr_t KindField = nullptr;
template <>
inline constexpr auto KindField<UpgradableStat> = &UpgradableStat::Type;
template <>
inline constexpr auto KindField<ActionStat> = &ActionStat::Type;
template <>
inline constexpr auto KindField<SpellDTO> = &SpellDTO::AvailableType;
template <>
inline constexpr auto KindField<RoomDTO> = &RoomDTO::RoomType;
template <>
inline constexpr auto KindField<BoonValue> = &BoonValue::Type;

// A resistance and a weakness are told apart by the list of the enemy's that holds them.
template <class Record>
inline constexpr bool IsKindedByList = std::is_same_v<Record, RuneCoeff>;

// The kind of the record as the table names it: the member of its KindField, the list that holds it (`list`, the
// field of the record above), or empty.
template <class Record>
std::string KindOf(const Record& record, std::string_view list) {
    if constexpr (IsKindedByList<Record>) {
        return std::string(list);
    } else if constexpr (!std::is_null_pointer_v<std::remove_cv_t<decltype(KindField<Record>)>>) {
        return engine::EnumName(record.*KindField<Record>);
    } else {
        return "";
    }
}

namespace detail {

template <class Record>
constexpr bool IsKindOf(std::string_view kind) {
    if constexpr (IsKindedByList<Record>) {
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_members<EnemyDTO, boost::describe::mod_any_access>>(
            [&](auto member) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(EnemyDTO{}.*member.pointer)>,
                                             std::vector<Record>>) {
                    found = found || kind == member.name;
                }
            });
        return found;
    } else if constexpr (!std::is_null_pointer_v<std::remove_cv_t<decltype(KindField<Record>)>>) {
        using Kind = std::remove_cvref_t<decltype(Record{}.*KindField<Record>)>;
        return std::ranges::any_of(engine::EnumMembers<Kind>(),
                                   [kind](const engine::EnumMember& member) { return member.Name == kind; });
    } else {
        return false;
    }
}

template <class... Record>
constexpr bool IsKindOfAny(std::string_view record, std::string_view kind) {
    return ((record == engine::TypeName<Record>() && IsKindOf<Record>(kind)) || ...);
}

}  // namespace detail

// Whether the kind is one that KindOf gives for a record of that name: a member of its kind's enumeration, or a list
// that holds it.
constexpr bool IsKind(std::string_view record, std::string_view kind) {
    return detail::IsKindOfAny<UpgradableStat, ActionStat, SpellDTO, RuneCoeff, RoomDTO, BoonValue>(record, kind);
}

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
