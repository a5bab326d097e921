/*
 * Checks the game's data against the views that show it: enemies and their animations,
 * projectiles, spell colours, the bomb's timing and the room for health bars. The fixture loads
 * the data and lists the enemy ids, and the tests loop over these or over the spells of the data.
 * Views come from the hub by id, are played or measured in world units, and many checks name the
 * id at hand when they fail. Special bosses are left out of the checks on bars.
 */
#include <set>

#include "engine/render/fonts.hpp"
#include "game/data/game_const.hpp"
#include "game/data/static_data.hpp"
#include "game/services/levels/level.hpp"
#include "game/toolkit/helper.hpp"
#include "game/views/animators/skeletal_animators.hpp"
#include "game/views/stage.hpp"

namespace test {
namespace {

using namespace engine;
using namespace game;

// Enemies is filled from the whole enum before the constructor's body runs, so the body can take
// the Default entry out of it again.
class ViewContentTest : public Stage {
protected:
    ViewContentTest() {
        Data.Initialize(Use<Resources>());
        std::erase(Enemies, EnemyId::Default);
    }

    StaticData Data;
    std::vector<EnemyId> Enemies = Helper::GetEnumValues<EnemyId>();
};

// The room that an enemy's bars and its one badge take.
Rect BarsOf(const EnemyBase& enemy) {
    // Starts from the gauge and grows over the other two parts, so the result is the smallest
    // upright box around all three.
    Rect bounds = PartOf(enemy, "Gauge").WorldRect();
    for (const char* part : {"Rage", "Resist1"}) {
        const Rect rect = PartOf(enemy, part).WorldRect();
        bounds = {glm::min(bounds.Min, rect.Min), glm::max(bounds.Max, rect.Max)};
    }
    return bounds;
}

// A skeleton throws when it is asked for an animation that it lacks.
TEST_F(ViewContentTest, EveryEnemyHasItsOwnLookAndAllItsAnimations) {
    // Looks are compared by the address of their idle animation: two enemies that share one make
    // the second insert fail.
    std::set<const Animation*> looks;
    for (const EnemyId id : Enemies) {
        SCOPED_TRACE(EnumName(id));
        EXPECT_EQ(Hub().GetEnemyView(id).Path, "GameData/Characters/Enemies/" + EnumName(id));
        EnemyBase& enemy = MakeEnemy(id);
        EXPECT_NE(enemy.SpawnType(), SpawnType::None);
        if (enemy.SpawnType() == SpawnType::BossSpecial) enemy.PlaySpawn(4);
        enemy.SetResistImage(Hub().GetRuneResistSprite(Data.GameDTO().Enemy(id).RuneResists));
        for (const SpellId spell : {SpellId::Default, SpellId::FireBall, SpellId::ChannelFireStorm}) {
            EXPECT_GT(enemy.PlayAttack(1, spell), 0.5f);
        }
        enemy.StopAttack();

        // An enemy without this animator skips the checks on channelling and is not compared with
        // the others' looks.
        if (auto* animator = enemy.GetObject().FindComponent<EnemySkeletalAnimator>()) {
            EXPECT_TRUE(looks.insert(&animator->GetSMeshRenderer().GetAnimation("idle")).second);
            animator->PlayChannel(1, SpellId::ChannelFireStorm);
            animator->PlayChannel(1, SpellId::ChannelMeteorite);
            animator->StopChannel();
        }
        enemy.PlayDeath();
    }
    Run(1);
}

TEST_F(ViewContentTest, EverySpellThatFliesHasItsOwnProjectileAndEveryNumberItsColours) {
    // These two are put in by hand, so they are checked whatever the list of spells holds. From
    // the list, a Fake spell is skipped, a spell aimed at an enemy needs a projectile and colours,
    // and the rest need colours alone.
    std::set<SpellId> flying{SpellId::Default, SpellId::SkullBolt};
    std::set<SpellId> all = flying;
    for (const SpellDTO& spell : Data.GameDTO().SpellsList) {
        if (spell.AvailableType == AvailableType::Fake) continue;
        all.insert(spell.Id);
        if (spell.TargetType == TargetType::Enemy) flying.insert(spell.Id);
    }

    for (const SpellId id : flying) {
        EXPECT_EQ(Hub().GetProjectileView(id).Path, "GameData/Projectiles/" + EnumName(id));
        ProjectileBase& view = Make(Hub().GetProjectileView(id));
        view.Play();
        Run(0.2f);
        view.PlayDestroy(0.35f, false);
    }
    for (const SpellId id : all) {
        for (const DamageColorType type : Helper::GetEnumValues<DamageColorType>()) {
            const Color color = Hub().GetSpellColor(id, type);
            EXPECT_EQ(color.A, 1) << EnumName(id);
            EXPECT_NE(color, (Color{0.5f, 0.5f, 0.5f, 1})) << EnumName(id);
        }
    }
}

TEST_F(ViewContentTest, TheBombsFuseLeavesTimeForItsBlast) {
    const std::vector<ActionStat>& stats = Data.GameDTO().Spell(SpellId::BombSpell).Stats;
    // The fuse is the first stat that is both a Bomb and a Duration. It is dereferenced below, so
    // the test must stop if there is none.
    const auto fuse = std::ranges::find_if(stats, [](const ActionStat& stat) {
        return stat.Action == ActionType::Bomb && stat.Type == StatType::Duration;
    });
    ASSERT_NE(fuse, stats.end());

    const Ref<ProjectileBase> bomb = Make(Hub().GetProjectileView(SpellId::BombSpell));
    bomb->PlayDestroy(0.35f, false);
    // The view has already been told to go when the fuse starts to run. If it were gone before the
    // blast, the Ref would be false and the test would stop before using it.
    Run(fuse->Value);
    bomb->PlayBomb();
    Run(0.25f);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(IsOn(*bomb, "Blast"));
}

// What a text covers as it is drawn, outline included, from the left of its first glyph to the right of its last.
Rect InkOf(Text& text, Fonts& fonts) {
    // Glyph quads are measured in font sizes, hence the factor. The text must have at least one
    // glyph, and the height is that of the lines, not of the ink.
    const TextLayout& lines = text.Lines();
    const float size = lines.FontSize();
    const Rect first = fonts.Rasterise(text.GetFont(), lines.Items().front().Code, size).Outline.Quad;
    const Rect last = fonts.Rasterise(text.GetFont(), lines.Items().back().Code, size).Outline.Quad;
    return {{lines.Items().front().Position.x + first.Min.x * size, lines.Bounds().Min.y},
            {lines.Items().back().Position.x + last.Max.x * size, lines.Bounds().Max.y}};
}

// The data allows an enemy no more health than the label on its bar has room for, in any digits: 1000000 would spill
// past both ends. A boss shows its health on the battle screen's own bar instead.
TEST_F(ViewContentTest, TheLabelOfEveryEnemysBarHasRoomForTheMostHealthThatTheDataAllows) {
    for (const EnemyId id : Enemies) {
        EnemyBase& enemy = MakeEnemy(id);
        if (enemy.SpawnType() == SpawnType::BossSpecial) continue;
        const Rect bar = PartOf(enemy, "Gauge").WorldRect();
        Object& label = PartOf(enemy, "Gauge/Label");
        // Tries 111111, 222222 and so on up to 999999, so the widest digit of the font is among
        // them whichever it is.
        for (int digit = 1; digit <= 9; ++digit) {
            const int health = GameConst::MostShownHealth / 9 * digit;
            enemy.SetHealth(float(health), float(health), SpellId::Default);
            ASSERT_EQ(label.GetComponent<Text>().GetText(), std::string(6, char('0' + digit)));
            const Rect shown = label.WorldBounds(InkOf(label.GetComponent<Text>(), Use<Fonts>()));
            EXPECT_GE(shown.Min.x, bar.Min.x) << EnumName(id) << " " << health;
            EXPECT_LE(shown.Max.x, bar.Max.x) << EnumName(id) << " " << health;
        }
    }
}

TEST_F(ViewContentTest, TheBarsOfAnyThreeEnemiesStayApartAndInView) {
    Use<Scenes>().Open("BattleScene");
    const Level& level = *Use<Scenes>().FindComponent<Level>();
    const Rect smallestView{{-5.4f, 2.7f}, {5.4f, 11.1f}};

    std::vector<Rect> taken;
    for (const Level::Point& place : level.EnemyPositions) {
        // Copied before this place adds its own bars: enemies tried at the same place overlap each
        // other and must be compared with those of earlier places alone.
        const std::vector<Rect> others = taken;
        for (const EnemyId id : Enemies) {
            const EnemyBase& enemy = Use<Scenes>().Instantiate(Hub().GetEnemyView(id), *place);
            if (enemy.SpawnType() == SpawnType::BossSpecial) continue;
            const Rect bars = BarsOf(enemy);
            // The intersection equals the bars just when they lie wholly inside the view.
            EXPECT_EQ(bars.Intersection(smallestView), bars) << EnumName(id) << " at " << place->Name();
            EXPECT_TRUE(std::ranges::all_of(others, [&](Rect other) { return other.Intersection(bars).IsEmpty(); }))
                << EnumName(id) << " at " << place->Name();
            taken.push_back(bars);
        }
    }
}

}  // namespace
}  // namespace test
