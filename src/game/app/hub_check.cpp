#include "game/app/hub_check.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/core/describe.hpp"
#include "engine/core/type_name.hpp"
#include "game/battle/systems/states.hpp"
#include "game/data/game_const.hpp"

namespace game {
namespace {

using engine::EnumName;
using engine::JsonReader;

// What a lookup gives for a key that its list lacks.
enum class Fallback { First, Last, None };

// A list of the table: the field of its entries that a lookup matches, and the one that it shows.
template <class Entry, class Key, class Value>
struct List {
    // Null for a list of the table itself; else the table's record that holds it, which is only ever
    // MagicElementSO.
    const char* Owner;
    const char* Name;
    // An entry that leaves it out stands for no record.
    std::optional<Key> Entry::*KeyField;
    Value Entry::*ValueField;
    const char* ValueName;
    Fallback WhenMissing;
};

// A list of the table's own whose entries show a template by their Id.
template <class Key, class View>
constexpr List<KeyedView<Key, View>, Key, engine::Template<View>> ViewList(const char* name, Fallback whenMissing) {
    return {nullptr, name, &KeyedView<Key, View>::Id, &KeyedView<Key, View>::View, "View", whenMissing};
}

// A list of the table's own whose entries show a sprite, found by the field `key`.
template <class Entry, class Key>
constexpr List<Entry, Key, engine::Sprite> SpriteList(const char* name, std::optional<Key> Entry::*key,
                                                      Fallback whenMissing) {
    return {nullptr, name, key, &Entry::Sprite, "Sprite", whenMissing};
}

constexpr auto EnemyViews = ViewList<EnemyId, EnemyBase>("enemyPrefabs", Fallback::First);
constexpr auto Projectiles = ViewList<SpellId, ProjectileBase>("projectiles", Fallback::First);
constexpr auto ChestOffers = ViewList<LootBoxType, LootBoxShopPlankView>("lootBoxPrefabs", Fallback::First);
constexpr auto ChestOpenings = ViewList<LootBoxType, LootBoxOpenView>("LootBoxes", Fallback::None);
constexpr auto ResistMarks = SpriteList("resistImages", &RuneResistImage::Id, Fallback::None);
constexpr auto StatIcons = SpriteList("statSpites", &StatSpite::Id, Fallback::First);
constexpr auto CurrencyPictures = SpriteList("spellSprites", &SpellSprite::Id, Fallback::First);
constexpr auto SpellIcons = SpriteList("spellSprites", &SpellSprite::SpellId, Fallback::First);
constexpr auto WonRecipePictures = SpriteList("spellFinishSprites", &SpellFinishSprite::Id, Fallback::First);
constexpr auto LocationPictures = SpriteList("locationSprites", &LocationSprite::Id, Fallback::Last);
using RuneSprite = MagicElementSO::SpriteStruct;
constexpr List<RuneSprite, ElementType, engine::Sprite> Runes{"MagicElementSO",    "elementSprites", &RuneSprite::Type,
                                                              &RuneSprite::Sprite, "Sprite",         Fallback::None};

// The list of that name among the record's described fields, the private ones too.
template <class Entry, class Record>
const std::vector<Entry>& ListOf(const Record& record, std::string_view name) {
    const std::vector<Entry>* found = nullptr;
    engine::ForEachField(record, [&](std::string_view key, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::vector<Entry>>) {
            if (key == name) found = &field;
        }
    });
    if (!found) throw std::logic_error(fmt::format("The table has no list {}", name));
    return *found;
}

class Coverage {
public:
    Coverage(const PrefabHub& hub, const engine::JsonDocument& document, const std::string& dataFile)
        : _hub(hub), _json(document), _dataFile(dataFile) {}

    // `wanted` says who wants it: "which the mage casts at an enemy".
    template <class Entry, class Key, class Value>
    void Require(const List<Entry, Key, Value>& list, Key key, const std::string& wanted) const {
        const std::vector<Entry>& rows =
            list.Owner ? ListOf<Entry>(_hub.MagicElementSO, list.Name) : ListOf<Entry>(_hub, list.Name);
        const auto match = std::ranges::find(rows, key, list.KeyField);
        const std::string what = fmt::format("the {} {}, {}", engine::TypeName<Key>(), EnumName(key), wanted);
        if (match == rows.end()) {
            const std::string problem = fmt::format("no entry is for {}; {}", what, StandIn(list, rows));
            const JsonReader root(_json);
            const std::optional<JsonReader> owner = list.Owner ? root.Find(list.Owner) : root;
            const std::optional<JsonReader> listed = owner ? owner->Find(list.Name) : std::nullopt;
            if (listed) listed->Fail(problem);
            // A list that the file leaves out is empty.
            root.Fail(
                fmt::format("{}{}{}: {}", list.Owner ? list.Owner : "", list.Owner ? "." : "", list.Name, problem));
        }
        if (!((*match).*list.ValueField)) {
            JsonReader entry(_json);
            if (list.Owner) entry = entry.Field(list.Owner);
            entry = entry.Field(list.Name).Item(size_t(match - rows.begin()));
            const std::optional<JsonReader> value = entry.Find(list.ValueName);
            (value ? *value : entry).Fail(fmt::format("the entry for {} is blank; {}", what, StandIn(list, rows)));
        }
    }

    // Where the game data names it.
    std::string In(const std::string& path) const { return fmt::format("({}: {})", _dataFile, path); }

private:
    template <class Entry, class Key, class Value>
    static std::string StandIn(const List<Entry, Key, Value>& list, const std::vector<Entry>& rows) {
        if (list.WhenMissing == Fallback::None) return "it would show nothing";
        if (rows.empty()) return "the list is empty";
        const bool isFirst = list.WhenMissing == Fallback::First;
        const std::optional<Key>& other = (isFirst ? rows.front() : rows.back()).*list.KeyField;
        if (!other)
            return fmt::format("the {} of its {} entry would stand in", list.ValueName, isFirst ? "first" : "last");
        return fmt::format("the {} of {} would stand in", list.ValueName, EnumName(*other));
    }

    const PrefabHub& _hub;
    const engine::JsonDocument& _json;
    const std::string& _dataFile;
};

bool IsCastByMage(const SpellDTO& spell) {
    return spell.AvailableType != AvailableType::Enemy && spell.AvailableType != AvailableType::Fake;
}

// The enemies that play brings in, each once, with what brings it in, in the order of the data.
std::vector<std::pair<EnemyId, std::string>> SpawnedEnemies(const GameDTO& data, const Coverage& check) {
    std::vector<std::pair<EnemyId, std::string>> enemies{
        {GameConst::PracticeEnemy, "the target of the spell preview and of the lessons' practice"},
        {GameConst::LessonEnemy, "the first lesson's enemy"},
    };
    const auto add = [&](EnemyId id, std::string why) {
        // Default leaves a place empty.
        if (id == EnemyId::Default) return;
        if (std::ranges::find(enemies, id, &std::pair<EnemyId, std::string>::first) != enemies.end()) return;
        enemies.emplace_back(id, std::move(why));
    };
    ForEachRoom(data, [&](const LevelDTO&, const RoomDTO& room, const std::string& path) {
        // Only a battle room brings in its enemies.
        if (room.RoomType != RoomType::Battle) return;
        for (size_t e = 0; e < room.EnemiesTypes.size(); ++e) {
            add(room.EnemiesTypes[e], "in a battle room " + check.In(ItemPath(path + ".EnemiesTypes", e)));
        }
    });
    return enemies;
}

void CheckEnemies(const GameDTO& data, const Coverage& check) {
    for (const auto& [id, why] : SpawnedEnemies(data, check)) {
        check.Require(EnemyViews, id, "which is " + why);
        // The plain attack flies at the mage.
        check.Require(Projectiles, PlainAttackOf(id), "the plain attack of the enemy " + EnumName(id));
        // The enemy wears a mark for each rune that it resists.
        const auto enemy = std::ranges::find(data.EnemyList, id, &EnemyDTO::Id);
        // The data's own check has refused a room's enemy that is not there.
        if (enemy == data.EnemyList.end()) continue;
        const size_t index = size_t(enemy - data.EnemyList.begin());
        for (size_t i = 0; i < enemy->RuneResists.size(); ++i) {
            const ElementType rune = enemy->RuneResists[i].Type;
            if (rune == ElementType::None) continue;
            check.Require(ResistMarks, rune,
                          "which the enemy " + EnumName(id) + " resists " +
                              check.In(ItemPath(ItemPath("EnemyList", index) + ".RuneResists", i)));
        }
    }
}

void CheckSpells(const GameDTO& data, const Coverage& check) {
    check.Require(Projectiles, SpellId::Default, "which is wild magic");
    for (size_t i = 0; i < data.SpellsList.size(); ++i) {
        const SpellDTO& spell = data.SpellsList[i];
        // An enemy is never given a spell of its own to cast, and a placeholder is never owned; a placeholder's
        // recipe borrows the first picture of the list on purpose.
        if (!IsCastByMage(spell)) continue;
        const std::string record = check.In(ItemPath("SpellsList", i));
        // A cast flies unless it is for the caster himself.
        if (spell.TargetType == TargetType::Enemy) {
            check.Require(Projectiles, spell.Id, "which the mage casts at an enemy " + record);
        }
        // Its row in the book, and its picture on the spells' tab, its page, a boon card and a chest.
        check.Require(SpellIcons, spell.Id, "a spell of the mage " + record);
        check.Require(CurrencyPictures, spell.PriceType,
                      "the recipe of the spell " + EnumName(spell.Id) + " " + record);
    }
    // The result of a level shows the spells whose recipes were found in spell rooms there.
    const auto requireWon = [&](SpellId id, const std::string& where) {
        const auto spell =
            std::ranges::find_if(data.SpellsList, [id](const SpellDTO& s) { return s.Id == id && IsCastByMage(s); });
        if (spell == data.SpellsList.end()) return;
        check.Require(WonRecipePictures, spell->PriceType,
                      "the recipe of the spell " + EnumName(id) + ", which " + where);
    };
    for (const SpellId id : GameConst::RoomLessonSpells) requireWon(id, "a lesson hands out");
    ForEachRoom(data, [&](const LevelDTO&, const RoomDTO& room, const std::string& path) {
        if (room.RoomType == RoomType::SpellBoon)
            requireWon(room.SpellId, "a spell room offers " + check.In(path + ".SpellId"));
    });
}

void CheckShopAndStats(const GameDTO& data, const Coverage& check) {
    const ShopDTO& shop = data.ShopDto;
    for (size_t i = 0; i < shop.CurrencyShopDTO.size(); ++i) {
        // A placeholder offer shows the placeholders' picture, as its spell does.
        if (shop.CurrencyShopDTO[i].AvailableType == AvailableType::Fake) continue;
        check.Require(CurrencyPictures, shop.CurrencyShopDTO[i].CurrencyType,
                      "an offer of the shop " + check.In(ItemPath("ShopDto.CurrencyShopDTO", i)));
    }
    for (size_t i = 0; i < shop.LootBoxesDTOs.size(); ++i) {
        const std::string record = check.In(ItemPath("ShopDto.LootBoxesDTOs", i));
        check.Require(ChestOffers, shop.LootBoxesDTOs[i].LootBoxType, "a chest of the shop " + record);
        check.Require(ChestOpenings, shop.LootBoxesDTOs[i].LootBoxType, "a chest of the shop " + record);
    }
    // A chest that finds no recipe left gives coins instead.
    if (!shop.LootBoxesDTOs.empty() && data.PlayerDto.NoRecipesInLootBoxCompensation > 0) {
        check.Require(CurrencyPictures, CurrencyType::Soft,
                      "what a chest gives for a recipe that it cannot find " +
                          check.In("PlayerDto.NoRecipesInLootBoxCompensation"));
    }

    const std::vector<UpgradableStat>& stats = data.PlayerDto.UpgradableStats;
    for (size_t i = 0; i < stats.size(); ++i) {
        check.Require(StatIcons, stats[i].Type,
                      "a stat of the mage " + check.In(ItemPath("PlayerDto.UpgradableStats", i)));
    }
    check.Require(StatIcons, StatType::ManaRegen, "whose icon is the mana that a dying enemy drops");

    const std::vector<ElementDTO>& runes = data.PlayerDto.MagickElementsList;
    for (size_t i = 0; i < runes.size(); ++i) {
        check.Require(Runes, runes[i].Id, "a rune of the pad " + check.In(ItemPath("PlayerDto.MagickElementsList", i)));
    }
    for (size_t i = 0; i < data.LocationsList.size(); ++i) {
        check.Require(LocationPictures, data.LocationsList[i].LocationId,
                      "a location of the map " + check.In(ItemPath("LocationsList", i)));
    }
}

}  // namespace

void CheckHubCoversData(const GameDTO& data, const std::string& dataFile, const PrefabHub& hub,
                        const engine::JsonDocument& hubDocument) {
    const Coverage check(hub, hubDocument, dataFile);
    CheckEnemies(data, check);
    CheckSpells(data, check);
    CheckShopAndStats(data, check);
}

}  // namespace game
