#include "game/data/record_names.hpp"

#include <charconv>
#include <optional>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/describe.hpp"

namespace game {
namespace {

// What tells the record from the others of its list, or empty for a record that has nothing of the kind.
template <class Record>
std::string KeyOf(const Record& record) {
    if constexpr (std::is_same_v<Record, SpellDTO> || std::is_same_v<Record, EnemyDTO> ||
                  std::is_same_v<Record, ElementDTO>) {
        return engine::EnumName(record.Id);
    } else if constexpr (std::is_same_v<Record, LocationDTO>) {
        return engine::EnumName(record.LocationId);
    } else if constexpr (std::is_same_v<Record, RoomDTO>) {
        return engine::EnumName(record.RoomType);
    } else if constexpr (std::is_same_v<Record, CombineBoonDTO>) {
        return record.Name;
    } else if constexpr (std::is_same_v<Record, ActionStat>) {
        return engine::EnumName(record.Type) + " of " + engine::EnumName(record.Action);
    } else if constexpr (std::is_same_v<Record, DifficultyMultiplier>) {
        return engine::EnumName(record.Difficulty);
    } else if constexpr (std::is_same_v<Record, RewardRoomDTO>) {
        return fmt::format("room {} at {}", record.Id, engine::EnumName(record.Difficulty));
    } else if constexpr (std::is_same_v<Record, CurrencyShopDTO>) {
        return engine::EnumName(record.CurrencyType);
    } else if constexpr (std::is_same_v<Record, LootBoxDTO>) {
        return engine::EnumName(record.LootBoxType);
    } else if constexpr (requires { record.Type; }) {
        // The texts and effects of boons, the mage's stats, the prices of rarities, resistances and weaknesses.
        return engine::EnumName(record.Type);
    } else {
        return "";
    }
}

template <class T>
concept RecordList = engine::DescribedRecord<typename T::value_type> && requires(const T& list) {
    list.size();
};

// One step of a way: a field, and the index of an item of it.
struct Step {
    std::string_view Field;
    std::optional<size_t> Index;
};

std::optional<Step> ReadStep(std::string_view text) {
    const size_t open = text.find('[');
    if (open == std::string_view::npos) return Step{text, std::nullopt};
    size_t index = 0;
    const char* end = text.data() + text.size() - 1;
    const auto [past, error] = std::from_chars(text.data() + open + 1, end, index);
    if (error != std::errc{} || past != end || *end != ']') return std::nullopt;
    return Step{text.substr(0, open), index};
}

// Appends to `named` the way on from the record, as far as the record holds it, then the rest as it is.
template <class Record>
void NameFrom(const Record& record, std::string_view rest, std::string& named) {
    if (rest.empty()) return;
    const size_t dot = rest.find('.');
    const std::string_view text = rest.substr(0, dot);
    const std::string_view after = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
    const std::optional<Step> step = ReadStep(text);
    bool followed = false;
    engine::ForEachField(record, [&]<class Field>(std::string_view name, const Field& field) {
        if (!step || name != step->Field) return;
        if constexpr (engine::DescribedRecord<Field>) {
            if (step->Index) return;
            named += (named.empty() ? "" : ".") + std::string(text);
            followed = true;
            NameFrom(field, after, named);
        } else if constexpr (RecordList<Field>) {
            if (!step->Index || *step->Index >= field.size()) return;
            const auto& item = field[*step->Index];
            const std::string key = KeyOf(item);
            named += (named.empty() ? "" : ".") + std::string(text) + (key.empty() ? "" : " (" + key + ")");
            followed = true;
            NameFrom(item, after, named);
        }
    });
    if (!followed) named += (named.empty() ? "" : ".") + std::string(rest);
}

}  // namespace

std::string NamedPath(const GameDTO& data, std::string_view path) {
    std::string named;
    NameFrom(data, path, named);
    return named;
}

}  // namespace game
