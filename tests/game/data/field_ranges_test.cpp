#include "game/data/field_ranges.hpp"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/describe.hpp"
#include "engine/core/files.hpp"
#include "engine/core/type_name.hpp"
#include "game/data/records.hpp"

namespace game {
namespace {

template <class T>
constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
struct ItemOf {
    using Type = T;
};
template <class T>
struct ItemOf<std::vector<T>> {
    using Type = T;
};

// Every number of every record that the game data holds, as Record.Field, for a list of numbers too.
template <class Record>
void NumberFields(std::set<std::pair<std::string_view, std::string_view>>& fields) {
    Record record{};
    engine::ForEachField(record, [&]<class Field>(std::string_view name, Field&) {
        using Item = typename ItemOf<Field>::Type;
        if constexpr (IsNumber<Item>) {
            fields.emplace(engine::TypeName<Record>(), name);
        } else if constexpr (engine::DescribedRecord<Item>) {
            NumberFields<Item>(fields);
        }
    });
}

TEST(FieldRanges, EveryNumberOfTheGameDataHasARangeAndEveryRowAField) {
    std::set<std::pair<std::string_view, std::string_view>> fields;
    NumberFields<GameDTO>(fields);
    // A sample of what the walk must find, so that it cannot pass by finding nothing.
    EXPECT_THAT(fields, testing::IsSupersetOf({std::pair<std::string_view, std::string_view>{"EnemyDTO", "Health"},
                                               {"BoonValue", "Amount"},
                                               {"PlayerDTO", "SpellLengthMultipliers"},
                                               {"LootBoxDTO", "RewardsCount"}}));
    for (const auto& [record, field] : fields) {
        EXPECT_NE(FindRange(record, field), nullptr) << record << "." << field << " has no range";
    }
    for (const FieldRange& row : FieldRanges()) {
        EXPECT_TRUE(fields.contains({row.Record, row.Field})) << row.Record << "." << row.Field << " is no number";
        EXPECT_LE(row.Lowest, row.Highest) << row.Record << "." << row.Field;
        EXPECT_FALSE(row.Why.empty()) << row.Record << "." << row.Field;
    }
}

TEST(FieldRanges, TakeTheirBoundsAsWritten) {
    const FieldRange count{"LootBoxDTO", "RewardsCount", "", 1, 100, "why"};
    const FieldRange time{"PlayerDTO", "MaxMana", "", 0, 60, "why", /*AboveLowest=*/true};
    const struct {
        const FieldRange& Range;
        double Value;
        bool Holds;
    } cases[] = {
        {count, 1, true}, {count, 100, true}, {count, 0, false}, {count, 101, false},
        {time, 0, false}, {time, 1e-6, true}, {time, 60, true},  {time, -1, false},
    };
    for (const auto& [range, value, holds] : cases) EXPECT_EQ(range.Holds(value), holds) << value;
    EXPECT_EQ(count.Text(), "1 to 100");
    EXPECT_EQ(time.Text(), "more than 0, up to 60");
    EXPECT_EQ(FigureText(0.3f), "0.3");
    EXPECT_EQ(FigureText(1'000'000), "1000000");
}

TEST(FieldRanges, AKindOfItsOwnComesBeforeTheRowForEveryKind) {
    EXPECT_EQ(FindRange("SpellDTO", "TargetsNumber", "Fake")->Lowest, 0);
    EXPECT_EQ(FindRange("SpellDTO", "TargetsNumber", "FromShop")->Lowest, 1);
    EXPECT_EQ(FindRange("SpellDTO", "Healt"), nullptr);
}

TEST(FieldRanges, TheBalanceGuideShowsTheTable) {
    const std::string guide = engine::ReadFile("docs/balance.md");
    EXPECT_NE(guide.find(FieldRangesTable()), std::string::npos)
        << "docs/balance.md should hold the table of ranges as the code has it:\n"
        << FieldRangesTable();
    EXPECT_NE(guide.find(StatedFieldsList()), std::string::npos)
        << "docs/balance.md should hold the list of members to state as the code has it:\n"
        << StatedFieldsList();
}

}  // namespace
}  // namespace game
