#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/data/enums.hpp"
#include "game/windows/battle/displays.hpp"

namespace game {

class Messenger;
struct NextRoomMessage;

// One room on the strip: its number and a picture of its kind. It moves on game time.
class RoomIcon : public engine::Component {
public:
    // With None the icon stands for no room: it keeps its picture and ignores moves.
    void Init(int wave, RoomProgressType roomType);
    void ActivateWaveIcon(bool activate) { GetObject().SetActive(activate); }

    void SetToPosition(engine::Vec3 position);
    void MoveToPosition(engine::Vec3 position);
    void MoveToPositionAndShrink(engine::Vec3 position);
    void MoveToPositionAndExpand(engine::Vec3 position);
    void MoveToPositionAndBigExpand(engine::Vec3 position, bool isLastRoom);
    // Grows into the current room, which shows a flag unless it is the last.
    void BigExpand(bool isLastRoom);
    // Pulses the number, and calls the action a little later.
    void Bounce(std::function<void()> action);

private:
    void ScaleTo(float scale, engine::Ease ease);

    engine::Ref<engine::Text> _currentLevelText;
    engine::Ref<engine::Image> _icon;
    engine::Sprite _battleRoomSprite;
    engine::Sprite _boonRoomSprite;
    engine::Sprite _bossRoomSprite;
    engine::Sprite _flagRoomSprite;
    float _bounceDuration = 0.25f;
    float _moveDuration = 0.55f;
    float _scaleModifier = 1.2f;

    engine::Tween _move;
    engine::Tween _scale;
    bool _isDisabled = false;

    ENGINE_FIELDS(RoomIcon, engine::Component, _currentLevelText, _icon, _battleRoomSprite, _boonRoomSprite,
                  _bossRoomSprite, _flagRoomSprite, _bounceDuration, _moveDuration, _scaleModifier);
};

// The strip that shows the current room, the two after it and, while he is further off, the boss.
// Its four icons take turns: the one that leaves at the near end comes in again at the far end.
// Near the level's end, a place past the last room stays empty.
class RoomProgressDisplay : public Display {
public:
    void Construct(Messenger& messenger);
    void Show() override;
    void Hide() override;

private:
    void EnterRoom(const NextRoomMessage& message);
    engine::Task<> Fill(NextRoomMessage message);
    void Advance(const NextRoomMessage& message);
    void FitTrack(const NextRoomMessage& message);
    engine::Vec3 Anchor(size_t index) const { return _anchors.at(index)->Position(); }

    // Where a passed room leaves, the places of the three shown, and where a new one enters.
    std::vector<engine::Ref<engine::Object>> _anchors;
    // In their order on the strip, the spare one last.
    std::vector<engine::Ref<RoomIcon>> _waveIconsList;
    engine::Ref<RoomIcon> _bossRoomIcon;
    engine::Ref<engine::Object> _bossRoomContainer;
    // The line from the current room to the last one shown.
    engine::Ref<engine::Image> _track;
    float _showAndHideDuration = 0.25f;

    ENGINE_FIELDS(RoomProgressDisplay, Display, _anchors, _waveIconsList, _bossRoomIcon, _bossRoomContainer, _track,
                  _showAndHideDuration);
};

}  // namespace game
