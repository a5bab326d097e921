#pragma once

#include <functional>

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/enums.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// The chest of one opening. It drops in and shakes; when tapped it opens and sinks out of sight.
class LootBoxOpenView : public engine::Component {
public:
    // The lid has flown open.
    engine::Event<> OnPlayerOpenChest;

    game::LootBoxType LootBoxType() const { return _lootBoxType; }

    // Calls back once the chest is ready for a tap.
    void Show(std::function<void()> doOnCompleteShow);
    // Does nothing until the chest is ready.
    void PlayerTap();
    // Puts its light out.
    void Hide();

private:
    engine::Tween RestartSequence();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _chestTransform;
    // Its height while it is shown, before that, and when it has sunk.
    float _chestTopY = 0;
    float _chestDownY = 0;
    float _chestHideDownY = -15;
    engine::Ease _easeStart = engine::Ease::OutQuad;
    game::LootBoxType _lootBoxType = game::LootBoxType::RARE;

    bool _chestIsShown = false;
    engine::Tween _mySequence;

    ENGINE_FIELDS(LootBoxOpenView, engine::Component, _animator, _chestTransform, _chestTopY, _chestDownY,
                  _chestHideDownY, _easeStart, _lootBoxType);
};

// One reward out of a chest.
class LootView : public engine::Component {
public:
    engine::Object& RectTransform() const { return GetObject(); }

    void SetReward(engine::Sprite picture, int count);
    // Leaves nothing to see, so that it only holds a place in the row.
    void MakePlaceholder();

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(LootView, engine::Component, _image, _countText, _canvasGroup);
};

}  // namespace game
