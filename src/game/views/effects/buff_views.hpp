#pragma once

#include <string_view>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A status effect's object on a character: off until it is shown, and animated by a state machine.
// An ending always switches it off 0.3 s later, even if it was shown again meanwhile.
class BaseBuffView : public engine::Component {
public:
    void Show();
    void ShowAndHide();
    void PlayHit();
    void PlayTik();
    void Destroyed();

protected:
    // Plays the hit and goes off.
    void End();
    void HideSoon();

private:
    engine::Task<> HideLater();

    engine::Ref<engine::Animator> _animator;

    ENGINE_FIELDS(BaseBuffView, engine::Component, _animator);
};

class ShieldView : public BaseBuffView {
public:
    void PlayDestroy() { End(); }

    ENGINE_FIELDS(ShieldView, BaseBuffView);
};

class ArmorBuffView : public BaseBuffView {
public:
    void PlayDestroy() { End(); }

    ENGINE_FIELDS(ArmorBuffView, BaseBuffView);
};

class DamageReturnView : public BaseBuffView {
public:
    void Hide() { End(); }

    ENGINE_FIELDS(DamageReturnView, BaseBuffView);
};

class MirrorView : public BaseBuffView {
public:
    void PlayDestroy() { End(); }

    ENGINE_FIELDS(MirrorView, BaseBuffView);
};

class PoisonView : public BaseBuffView {
public:
    void Poisoning();
    void PlayDestroy() { End(); }

    ENGINE_FIELDS(PoisonView, BaseBuffView);
};

// Burning. The battle never ends it: the flames stay for as long as their character does.
class FireDotView : public BaseBuffView {
public:
    void PlayFireDot();
    void PlayDestroy() { End(); }

    ENGINE_FIELDS(FireDotView, BaseBuffView);
};

class HealingView : public BaseBuffView {
public:
    // It always goes off by itself.
    void PlayHealing(bool /*disableAfterShow*/) { ShowAndHide(); }

    ENGINE_FIELDS(HealingView, BaseBuffView);
};

class TempHealingView : public BaseBuffView {
public:
    void TakeHit() { PlayHit(); }
    void PlayDestroy();

    ENGINE_FIELDS(TempHealingView, BaseBuffView);
};

class DispelView : public BaseBuffView {
    ENGINE_FIELDS(DispelView, BaseBuffView);
};

class DurationCurseView : public BaseBuffView {
    ENGINE_FIELDS(DurationCurseView, BaseBuffView);
};

// The stun: it only tints the body that it is given.
class DisableView : public engine::Component {
public:
    void Play(engine::SpriteRenderer& body) const;
    void Play(engine::Skeleton& body) const;
    void Stop(engine::SpriteRenderer& body) const;
    void Stop(engine::Skeleton& body) const;

private:
    engine::Color _disableColor;

    ENGINE_FIELDS(DisableView, engine::Component, _disableColor);
};

// Makes the body that it is given half transparent, and keeps its tint.
class InvisibilityView : public engine::Component {
public:
    void SetInvisible(bool activate, engine::SpriteRenderer& body) const;
    void SetInvisible(bool activate, engine::Skeleton& body) const;

    ENGINE_FIELDS(InvisibilityView, engine::Component);
};

}  // namespace game
