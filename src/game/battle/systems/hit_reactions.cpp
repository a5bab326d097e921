/*
 * Reactions left on characters become display changes here, and the floating number becomes an
 * entity of its own with a DamageDisplay. From then on the number is driven by that component
 * alone, while its view hangs under the character's damage point. View and component can therefore
 * end separately, and the move system handles both cases.
 */
#include "game/battle/systems/hit_reactions.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"
#include "game/data/game_const.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/views/damage_view.hpp"

namespace game {
namespace {

constexpr float RiseTime = 0.9f;
constexpr engine::Vec3 Rise{0, GameConst::DamageViewDistance, 0};

}  // namespace

void SpellReactionSystem::Run() {
    for (const Entity character : _aspect.InteractionReactionIt) {
        // Taken off the character, so one reaction is shown once. The bar is set from Health, not
        // from the amount in the reaction.
        const InteractionReaction reaction = *_aspect.InteractionReaction.Take(character);
        const Health& health = _aspect.Health.Get(character);
        ICharacterView& view = _aspect.ViewOf(character);
        view.SetHealth(health.Value, health.MaxValue, reaction.SpellId);
        if (view.SpawnType() == SpawnType::BossSpecial) _messenger.Pub(BossHealth{health.Value, health.MaxValue});
        ShowNumber(reaction, view.TakeDamagePoint());
    }
}

void SpellReactionSystem::ShowNumber(const InteractionReaction& reaction, engine::Object& anchor) {
    DamageView& number = _scenes.Instantiate(_assetProvider.GetDamageViewPrefab(), anchor);
    number.SetValue(reaction.Value, reaction.Healing);
    const auto colorOf = [&](DamageColorType type) { return _assetProvider.GetDamageColor(reaction.SpellId, type); };
    // Weakness wins if both flags are set.
    if (reaction.WeakToSpell) {
        number.SetWeak(colorOf(DamageColorType::Weak));
    } else if (reaction.ResistToSpell) {
        number.SetResistance(colorOf(DamageColorType::Resistance));
    } else {
        number.SetDefault(colorOf(DamageColorType::Default));
    }

    // Up to 1 to the left and 0.2 to 0.6 up, at random, which spreads numbers that appear
    // together.
    const engine::Vec3 offset{_random.Range(-1.f, 0.f), _random.Range(0.2f, 0.6f), -1};
    _aspect.NewEntityWith(_aspect.DamageDisplay, {.Duration = RiseTime,
                                                  .Value = reaction.Value,
                                                  .Source = anchor,
                                                  .View = number,
                                                  .StartPosition = anchor.Position() + offset});
}

void DamageTextMoveSystem::Run() {
    for (const Entity entity : _aspect.DamageDisplayIt) {
        DamageDisplay& display = _aspect.DamageDisplay.Get(entity);
        // The number goes with the character under which it hangs.
        if (!display.View) {
            _aspect.DamageDisplay.Del(entity);
            continue;
        }
        engine::Object& number = display.View->GetObject();
        // What is left of the way is Rise * (1 - Transition). As Transition stops at 1, this
        // distance shrinks to nothing and the number is sure to be removed.
        if (glm::distance(number.Position(), display.StartPosition + Rise) < GameConst::DistanceThreshold) {
            number.Destroy();
            _aspect.DamageDisplay.Del(entity);
            continue;
        }
        // With a Duration of 0.9, a frame of 0.09 adds 0.1.
        display.Transition = engine::Clamp01(display.Transition + _time.Delta() / display.Duration);
        number.SetPosition(display.StartPosition + Rise * display.Transition);
    }
}

}  // namespace game
