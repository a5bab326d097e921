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
        EXPECT_LE(row.Low.Value, row.High.Value) << row.Record << "." << row.Field;
        EXPECT_FALSE(row.Low.Why.empty() || row.High.Why.empty()) << row.Record << "." << row.Field;
    }
}

// A refusal gives the reason of the end that the value crosses, or of whole numbers.
TEST(FieldRanges, TakeTheirBoundsAsWrittenAndSayWhichIsCrossed) {
    const FieldRange count{"LootBoxDTO", "RewardsCount", "", {1, "low"}, {100, "high"}};
    const FieldRange time{"PlayerDTO", "MaxMana", "", {0, "low", true}, {60, "high"}};
    const FieldRange share{"BoonValue", "Amount", "", {0, "low"}, {1, "high", true}};
    const FieldRange coins{"CurrencyShopDTO", "Price", "", {0, "low"}, {10, "high"}, "whole"};
    const struct {
        const FieldRange& Range;
        double Value;
        // Empty where the value holds.
        std::string_view Why;
    } cases[] = {
        {count, 1, ""},       {count, 100, ""},      {count, 0, "low"},  {count, 101, "high"}, {count, NAN, "low"},
        {time, 0, "low"},     {time, 1e-6, ""},      {time, 60, ""},     {time, -1, "low"},    {time, 60.01, "high"},
        {share, 0, ""},       {share, 0.999, ""},    {share, 1, "high"}, {coins, 10, ""},      {coins, 2.5, "whole"},
        {coins, -0.5, "low"}, {coins, 10.5, "high"},
    };
    for (const auto& [range, value, why] : cases) {
        EXPECT_EQ(range.WhyNot(value), why) << range.Field << " " << value;
        EXPECT_EQ(range.Holds(value), why.empty()) << range.Field << " " << value;
    }
    EXPECT_EQ(count.Text(), "1 to 100");
    EXPECT_EQ(time.Text(), "more than 0, up to 60");
    EXPECT_EQ(share.Text(), "from 0, below 1");
    EXPECT_EQ(coins.Text(), "a whole number from 0 to 10");
    EXPECT_EQ(FigureText(0.3f), "0.3");
    EXPECT_EQ(FigureText(1'000'000), "1000000");
}

TEST(FieldRanges, AKindOfItsOwnComesBeforeTheRowForEveryKind) {
    EXPECT_EQ(FindRange("SpellDTO", "TargetsNumber", "Fake")->Low.Value, 0);
    EXPECT_EQ(FindRange("SpellDTO", "TargetsNumber", "FromShop")->Low.Value, 1);
    EXPECT_EQ(FindRange("SpellDTO", "Healt"), nullptr);
}

// A row's kind is a member of the enumeration that sets what its record's figures mean (the table holds its own rows
// to this as it compiles), and a misspelt kind, or one of another record, is none.
TEST(FieldRanges, AKindIsOneThatItsRecordCanHave) {
    const struct {
        std::string_view Record;
        std::string_view Kind;
        bool IsKind;
    } cases[] = {
        {"BoonValue", "HealthRegen", true},
        {"BoonValue", "HealthRegn", false},
        {"BoonValue", "TickTime", false},
        {"ActionStat", "TickTime", true},
        {"UpgradableStat", "HealthPoints", true},
        {"SpellDTO", "Fake", true},
        {"SpellDTO", "Battle", false},
        {"RoomDTO", "Battle", true},
        {"RuneCoeff", "RuneWeakness", true},
        {"RuneCoeff", "RuneResists", true},
        // A field of the enemy's that is no list of them.
        {"RuneCoeff", "Health", false},
        // A record without kinds.
        {"EnemyDTO", "Health", false},
    };
    for (const auto& [record, kind, isKind] : cases) EXPECT_EQ(IsKind(record, kind), isKind) << record << " " << kind;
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
