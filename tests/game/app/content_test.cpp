/*
 * Checks the shipped game data against the resources it refers to. Initialize fills the static
 * data from the real files, and the tests then ask the asset provider for the picture or prefab of
 * each entry. Claim records who owns a name, so an entry that falls back on another's picture
 * shows up as a second claim. The last test builds the scenes and templates and looks for plain
 * resources that nothing names.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/image.hpp"
#include "game/data/game_const.hpp"
#include "game/data/index_by.hpp"
#include "game/data/static_data.hpp"
#include "game/windows/battle/boon_selector_view.hpp"
#include "support/game_engine.hpp"

namespace game {
namespace {

using engine::EnumName;

class Content : public testing::Test {
protected:
    Content() { Static.Initialize(Resources); }

    // A lookup that falls back gives the picture of another entry, so that one is claimed twice.
    void Claim(const std::string& picture, const std::string& owner) {
        EXPECT_NE(picture, "") << owner;
        // emplace leaves an existing entry alone, so on a clash the message can name both the
        // first owner and the new one.
        const auto [claim, isNew] = _owners.emplace(picture, owner);
        EXPECT_TRUE(isNew) << owner << " shows " << picture << ", as " << claim->second << " does";
    }

    test::GameEngine Game;
    engine::Resources& Resources = Game.Use<engine::Resources>();
    const AssetProvider& Assets = Game.Assets;
    StaticData Static;
    // The reference is bound before the constructor body calls Initialize, which therefore has to
    // fill this same object and not replace it.
    const GameDTO& Data = Static.GameDTO();

private:
    std::map<std::string, std::string> _owners;
};

// The enemies and projectiles are in the views' tests, and the pictures of recipes in the assets'.
TEST_F(Content, NothingBorrowsItsPicture) {
    // Claimed ahead of the loop, which skips fake spells, so a spell that falls back on this
    // picture fails with its own name.
    Claim(Assets.GetSpellIconSpite(SpellId::FakeSpell_1).Name(), "a lost spell");
    Claim(Assets.GetSpellSprite(CurrencyType::Soft).Name(), "the coins");
    for (const SpellDTO& spell : Data.SpellsList) {
        if (spell.AvailableType == AvailableType::Fake || spell.AvailableType == AvailableType::Enemy) continue;
        Claim(Assets.GetSpellIconSpite(spell.Id).Name(), spell.Name);
    }
    for (const UpgradableStat& stat : Data.PlayerDto.UpgradableStats) {
        Claim(Assets.GetStatIconSpite(stat.Type).Name(), stat.Name);
    }
    for (const LocationDTO& location : Data.LocationsList) {
        Claim(Assets.GetLocationSprite(location.LocationId).Name(), location.Name);
    }
    for (const LootBoxDTO& chest : Data.ShopDto.LootBoxesDTOs) {
        Claim(Assets.GetLootBoxShopPlankView(chest.LootBoxType).Path, EnumName(chest.LootBoxType));
        Claim(Assets.GetLootBoxPrefab(chest.LootBoxType).Path, EnumName(chest.LootBoxType));
    }
    for (const ElementDTO& rune : Data.PlayerDto.MagickElementsList) {
        Claim(Assets.GetMagicElementSO().GetSprite(rune.Id).Name(), EnumName(rune.Id));
        // A map with a single rune gives its picture at index 0. It is claimed apart from the
        // rune's own, so the two must differ as well.
        Claim(Assets.GetRuneResistSprites({{rune.Id, 0.5f}}).at(0).Name(), "resistance to " + EnumName(rune.Id));
    }
}

// Offers of one kind share a picture, which goes by their names.
TEST_F(Content, NoBoonCardKeepsTheTemplatesPicture) {
    const auto wordings = IndexBy(Data.BoonRoomDto.Boons, &BoonDTO::Type);
    for (const CombineBoonDTO& offer : Data.BoonRoomDto.CombineBoons) {
        BoonPlankView& card = Game.Use<engine::Scenes>().Instantiate(Assets.GetBoonPlank());
        const auto& icon = card.GetObject().Find("Boon")->GetComponent<engine::Image>();
        // Read before SetBoon, while the new card still shows the template's picture. An offer
        // without a picture of its own would keep this name.
        const std::string fallback = icon.GetSprite().Name();
        // The first value decides the kind of the offer. An upgrade needs a spell to show, and
        // FireBall stands for any; other offers get none.
        const bool isUpgrade = offer.BoonValues.at(0).Type == BoonType::SpellUpgrade;
        card.SetBoon({offer, isUpgrade ? &Data.Spell(SpellId::FireBall) : nullptr, {}}, Assets, wordings);
        EXPECT_NE(icon.GetSprite().Name(), fallback) << offer.Name;
    }
}

// Building a template resolves its references and reads the clips, controllers and skeletons that it names.
TEST_F(Content, EverySceneAndTemplateBuildsAndEveryOtherResourceIsUsed) {
    std::vector<std::string> paths = Resources.List("GameData");
    std::ranges::copy(Resources.List("scenes"), std::back_inserter(paths));
    std::string texts;
    for (const std::string& path : paths) texts += Resources.Text(path);
    // The quotes make the whole path match, so "GameData/A" is not found inside "GameData/AB". The
    // text before it narrows the search, as to templates used as a base.
    const auto isNamed = [&](const std::string& before, const std::string& path) {
        return texts.find(before + '"' + path + '"') != std::string::npos;
    };
    // These need not be named in any of the texts searched.
    const std::set<std::string> readByCode{GameConst::GameDataFilePath, "GameData/PrefabHub", "GameData/SoundsHub",
                                           "GameData/TextSprites"};

    int built = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const engine::JsonReader json(Resources.Document(path));
        // With neither components nor children it is plain data, which must be named in some text
        // or be on the list above.
        if (!json.Find("components") && !json.Find("children")) {
            EXPECT_TRUE(isNamed("", path) || readByCode.contains(path));
        } else if (!isNamed(R"("base": )", path)) {
            // A base may leave things to the templates that are built on it.
            EXPECT_NO_THROW(Game.Use<engine::Scenes>().Inspect(engine::Template<>{path}));
            ++built;
        }
    }
    // Fails if the listings come back empty, when the loop would pass without checking anything.
    EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace game
