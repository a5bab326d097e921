/*
 * Makes the view components known to the engine's component registry, in one call that takes the
 * registry from outside and keeps nothing. The types are grouped by what they draw.
 */
#include "game/views/register_views.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/views/animators/clip_animators.hpp"
#include "game/views/animators/skeletal_animators.hpp"
#include "game/views/camera_view.hpp"
#include "game/views/characters/enemy_views.hpp"
#include "game/views/characters/player_skeletal_view.hpp"
#include "game/views/damage_view.hpp"
#include "game/views/effects/buff_views.hpp"
#include "game/views/effects/skeletal_buff_views.hpp"
#include "game/views/projectiles/projectile_views.hpp"
#include "game/widgets/progress_bar.hpp"

namespace game {

void RegisterViewsComponents(engine::ComponentTypes& types) {
    types.Add<PlayerSkeletalView, EnemyBase, EnemyView, EnemySkeletalView>();
    types.Add<PlayerAnimator, SkeletalPlayerAnimator, EnemyAnimator, EnemySkeletalAnimator>();
    types.Add<ArmorBuffView, DamageReturnView, DisableView, DispelView, DurationCurseView, FireDotView, HealingView,
              InvisibilityView, MirrorView, PoisonView, ShieldView, TempHealingView>();
    // Their shared base, BaseBuffSkeletalAnimator, is not registered here, just the two classes
    // built on it.
    types.Add<HealingSkeletalView, MirrorSkeletalView>();
    // ProjectileBase stays out because it has pure virtual methods and cannot be created; a new
    // concrete projectile has to be added to this list.
    types.Add<ProjectileView, ProjectileSkeletalView, DamageView, CameraView>();
}

}  // namespace game
