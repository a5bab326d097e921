#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class JsonReader;
class Skeleton;
}  // namespace engine

namespace game {

// A spell in flight. The battle moves it and tells it when it lands; it then ends its own life.
class ProjectileBase : public engine::Component {
public:
    // The flight starts.
    virtual void Play() = 0;
    // It has arrived: plays the impact and destroys its object.
    virtual void PlayDestroy(float duration, bool expandAtEnd) = 0;
    // A bomb's fuse has run out.
    virtual void PlayBomb() = 0;

protected:
    engine::Task<> DestroyAfter(float seconds);

private:
    ENGINE_FIELDS(ProjectileBase, engine::Component);
};

// A projectile animated by a state machine with the triggers "Hit" and "Bomb".
class ProjectileView : public ProjectileBase {
public:
    // The state machine starts by itself.
    void Play() override {}
    void PlayDestroy(float duration, bool expandAtEnd) override;
    void PlayBomb() override;

private:
    // Its controller must have both triggers.
    void CheckFields(const engine::JsonReader& fields) const override;
    engine::Task<> Blast();

    engine::Ref<engine::Animator> _animator;

    ENGINE_FIELDS(ProjectileView, ProjectileBase, _animator);
};

// A projectile that is a skeleton. It may lack any of its animations: to show, to fly and to hide.
class ProjectileSkeletalView : public ProjectileBase {
public:
    void Play() override;
    // Its own animation decides how long the impact lasts.
    void PlayDestroy(float duration, bool expandAtEnd) override;
    void PlayBomb() override {}

private:
    // The animations that it names must be its skeleton's.
    void CheckFields(const engine::JsonReader& fields) const override;

    engine::Ref<engine::Skeleton> _skeletonAnimation;
    std::string _show;
    std::string _idle;
    std::string _hide;

    ENGINE_FIELDS(ProjectileSkeletalView, ProjectileBase, _skeletonAnimation, _show, _idle, _hide);
};

}  // namespace game
