/*
 * Switches effect objects on and off and drives their animators by named triggers and flags. Most
 * endings go through End, which plays the hit and spawns a delayed switch-off. The stun and
 * invisibility views work differently: they change the colour of a body passed to them and keep no
 * reference to it.
 */
#include "game/views/effects/buff_views.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/scene/object.hpp"

namespace game {

namespace {

constexpr float EndTime = 0.3f;

// Replaces just the alpha, so a stunned body keeps its tint while it fades to half and back.
engine::Color Veiled(engine::Color color, bool invisible) {
    return color.WithAlpha(invisible ? 0.5f : 1);
}

}  // namespace

void BaseBuffView::Show() {
    GetObject().SetActive(true);
}

void BaseBuffView::ShowAndHide() {
    Show();
    HideSoon();
}

// The battle also ends effects that never began. Such an ending must not lie in wait for the next showing.
void BaseBuffView::PlayHit() {
    if (IsActive()) _animator->SetTrigger("Hit");
}

void BaseBuffView::Destroyed() {
    if (IsActive()) _animator->SetBool("Died", true);
}

void BaseBuffView::PlayTik() {
    _animator->SetBool("Tik", true);
}

void BaseBuffView::End() {
    PlayHit();
    HideSoon();
}

void BaseBuffView::HideSoon() {
    Spawn(HideLater());
}

engine::Task<> BaseBuffView::HideLater() {
    // Leaves the closing animation 0.3 s before the object goes off.
    co_await engine::Delay(EndTime);
    GetObject().SetActive(false);
}

void PoisonView::Poisoning() {
    // Show comes first because PlayTik does not check whether the object is active.
    Show();
    PlayTik();
}

void FireDotView::PlayFireDot() {
    Show();
    PlayTik();
}

void TempHealingView::PlayDestroy() {
    // Sets the lasting Died flag, where End fires the Hit trigger.
    Destroyed();
    HideSoon();
}

void DisableView::Play(engine::SpriteRenderer& body) const {
    body.SetColor(_disableColor);
}

void DisableView::Play(engine::Skeleton& body) const {
    body.SetMaterialColor(_disableColor);
}

void DisableView::Stop(engine::SpriteRenderer& body) const {
    body.SetColor(engine::White);
}

void DisableView::Stop(engine::Skeleton& body) const {
    body.SetMaterialColor(engine::White);
}

void InvisibilityView::SetInvisible(bool activate, engine::SpriteRenderer& body) const {
    body.SetColor(Veiled(body.GetColor(), activate));
}

void InvisibilityView::SetInvisible(bool activate, engine::Skeleton& body) const {
    body.SetMaterialColor(Veiled(body.MaterialColor(), activate));
}

}  // namespace game
