// Every bound of the table of ranges, played: the data is either refused, or a new save passes every lesson.

#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_name.hpp"
#include "game/battle/game_aspect.hpp"
#include "game/data/content_check.hpp"
#include "game/data/field_ranges.hpp"
#include "game/tutorial/tutorial_game.hpp"
#include "playtest/lesson_watch.hpp"

namespace game {
namespace {

constexpr char ShippedFile[] = "assets/GameData/GameData.json";
// A battle in which nobody's health, mana or rage changes, and no room opens, for so long stands still.
constexpr double StallTime = 600;
// A lesson step is passed within this much game time of the one before it, or never. The last one waits for the first
// boss, which may take a few battles.
constexpr float LessonTime = 1500;

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept ListOf = requires(T& list) {
    list.begin();
    typename T::value_type;
}
&&!std::is_same_v<T, std::string>;

// One bound of one row of the table.
struct Bound {
    size_t Row = 0;
    bool IsHighest = false;

    const FieldRange& Range() const { return FieldRanges()[Row]; }
    // "EnemyDTO.Health at its highest".
    std::string Text() const {
        const FieldRange& range = Range();
        return fmt::format("{}.{}{} at its {}", range.Record, range.Field,
                           range.Kind.empty() ? "" : fmt::format(" of {}", range.Kind),
                           IsHighest ? "highest" : "lowest");
    }
};

void PrintTo(const Bound& bound, std::ostream* out) {
    *out << bound.Text();
}

std::vector<Bound> AllBounds() {
    std::vector<Bound> bounds;
    for (size_t row = 0; row < FieldRanges().size(); ++row) {
        bounds.push_back({row, false});
        bounds.push_back({row, true});
    }
    return bounds;
}

std::string CaseName(const testing::TestParamInfo<Bound>& info) {
    const FieldRange& range = info.param.Range();
    return fmt::format("{}_{}{}_{}", range.Record, range.Field, range.Kind.empty() ? "" : "_" + std::string(range.Kind),
                       info.param.IsHighest ? "Highest" : "Lowest");
}

// The value nearest to the bound that a field of this type holds and the row takes: the bound itself where the row
// takes it, else the next value inwards, whole where the row asks for it.
template <Number Field>
Field ValueAt(const Bound& bound) {
    const FieldRange& range = bound.Range();
    const double limit = bound.IsHighest ? range.High.Value : range.Low.Value;
    const double inwards = bound.IsHighest ? -1 : 1;
    const bool isWhole = !range.WhyWhole.empty();
    if constexpr (std::is_integral_v<Field>) {
        constexpr double Least = double(std::numeric_limits<Field>::lowest());
        constexpr double Most = double(std::numeric_limits<Field>::max());
        double value = std::clamp(bound.IsHighest ? std::floor(limit) : std::ceil(limit), Least, Most);
        while (!range.Holds(value)) value += inwards;
        return Field(value);
    } else {
        Field value = Field(limit);
        if (isWhole) value = bound.IsHighest ? std::floor(value) : std::ceil(value);
        const Field toward = bound.IsHighest ? std::numeric_limits<Field>::lowest() : std::numeric_limits<Field>::max();
        while (!range.Holds(double(value))) value = isWhole ? value + Field(inwards) : std::nextafter(value, toward);
        return value;
    }
}

// What was set: how many figures, and to what.
struct Setting {
    int Count = 0;
    std::string Value;

    template <Number Field>
    void Set(Field& field, const Bound& bound) {
        field = ValueAt<Field>(bound);
        ++Count;
        Value = FigureText(double(field));
    }
};

// Sets the field of the row, in every record that the row covers, to the value at the bound. `list` is the field of
// the list that holds the record, as the check reads it.
template <class Record>
void SetAtBound(Record& record, std::string_view list, const Bound& bound, Setting& setting) {
    const std::string kind = KindOf(record, list);
    const auto covers = [&](std::string_view name) {
        return FindRange(engine::TypeName<Record>(), name, kind) == &bound.Range();
    };
    engine::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        if constexpr (Number<Field>) {
            if (covers(name)) setting.Set(field, bound);
        } else if constexpr (engine::DescribedRecord<Field>) {
            SetAtBound(field, name, bound, setting);
        } else if constexpr (ListOf<Field>) {
            for (auto&& entry : field) {
                using Entry = std::remove_cvref_t<decltype(entry)>;
                if constexpr (Number<Entry>) {
                    if (covers(name)) setting.Set(entry, bound);
                } else if constexpr (engine::DescribedRecord<Entry>) {
                    SetAtBound(entry, name, bound, setting);
                }
            }
        }
    });
}

// Tells whether a battle has stood still: the mage and an enemy alive, and nobody's health, mana or rage changing, nor
// the room, for StallTime.
class StallWatch {
public:
    bool Look(const test::Playtest& game) {
        const double now = game.Use<engine::Clock>().UnscaledTime();
        std::vector<float> figures;
        const bool isFight = Read(game, figures);
        if (!isFight || figures != _figures) {
            _figures = std::move(figures);
            _since = now;
        }
        _isStalled = now - _since >= StallTime;
        return _isStalled;
    }
    bool IsStalled() const { return _isStalled; }

private:
    static bool Read(const test::Playtest& game, std::vector<float>& figures) {
        const GameAspect* battle = game.Battle();
        if (!battle || battle->PlayersIt.IsEmpty() || battle->RoomDatasIt.IsEmpty()) return false;
        figures.push_back(float(battle->LevelRoomsDatas.Get(battle->RoomsEntity()).RoomIndex));
        const auto read = [&](Entity who) {
            if (battle->Health.Has(who)) figures.push_back(battle->Health.Get(who).Value);
            if (battle->Mana.Has(who)) figures.push_back(battle->Mana.Get(who).Value);
            if (battle->Rages.Has(who)) figures.push_back(battle->Rages.Get(who).Current);
        };
        const Entity mage = battle->PlayerEntity();
        read(mage);
        for (const Entity enemy : battle->EnemyStatesIt) read(enemy);
        const bool isMageAlive =
            !battle->Death.Has(mage) && battle->Health.Has(mage) && battle->Health.Get(mage).Value > 0;
        return isMageAlive && !battle->AliveEnemiesIt.IsEmpty();
    }

    std::vector<float> _figures;
    double _since = 0;
    bool _isStalled = false;
};

class BoundsPlay : public testing::TestWithParam<Bound> {};

TEST_P(BoundsPlay, IsRefusedOrLetsANewSavePassEveryLesson) {
    const Bound& bound = GetParam();
    const std::string shippedJson = engine::ReadFile(ShippedFile);
    GameDTO data = engine::FromJson<GameDTO>(shippedJson, ShippedFile);
    const GameDTO shipped = data;
    Setting setting;
    SetAtBound(data, "", bound, setting);
    if (setting.Count == 0) GTEST_SKIP() << "The shipped data has no record that " << bound.Text() << " covers";
    const std::string json = engine::ToJson(data, engine::EnumForm::Names);
    if (json == engine::ToJson(shipped, engine::EnumForm::Names)) GTEST_SKIP() << "The shipped data is at the bound";

    const std::vector<ContentFault> faults = ContentFaults(data);
    if (!faults.empty()) {
        for (const ContentFault& fault : faults) EXPECT_FALSE(fault.Path().empty()) << fault.Problem;
        return;
    }

    test::TutorialGame game({}, {}, {}, json);
    const test::LessonWatch lessons(game);
    StallWatch stall;
    for (const std::string_view step : test::TutorialSteps) {
        const bool isDone = game.Player.PlayUntil([&] { return stall.Look(game) || game.IsDone(step); }, LessonTime);
        const std::string where = fmt::format("With {}, {} in {} places, the data is taken. {}", bound.Text(),
                                              setting.Value, setting.Count, lessons.Sentence());
        ASSERT_FALSE(stall.IsStalled()) << where << " A battle has stood still for 10 minutes.";
        ASSERT_TRUE(isDone) << where << " The step was not passed in " << LessonTime / 60 << " minutes.";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, BoundsPlay, testing::ValuesIn(AllBounds()), CaseName);

}  // namespace
}  // namespace game
