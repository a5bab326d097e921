/*
 * Shows the rooms ahead as a strip of icons that moves one place with each room entered. The
 * message for room 0 fills the strip after a short delay, and each later message advances it. The
 * order of _waveIconsList is the state that links the two: the icon at index i rests at Anchor(i +
 * 1), index 0 is the current room, and the last icon is the spare that will show the next room to
 * come into view. Advance relies on that order and restores it at its end.
 */
#include "game/windows/battle/room_progress_display.hpp"

#include <algorithm>
#include <string>

#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/messages.hpp"
#include "game/toolkit/canvas_group_extension.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;

constexpr float CurrentRoomScale = 1.4f;
constexpr float FirstFillDelay = 0.5f;
constexpr float TrackDuration = 0.5f;

// Near the end of the level, a place on the strip may lie past its last room. (A room of a kind that
// the strip has no picture for is also None, but it is there.)
bool IsInLevel(const NextRoomMessage& message, size_t place) {
    // Places count from the current room as 0. With current index 7 and last index 9, place 2 is
    // the last room and place 3 is past the end.
    return message.CurrentRoomIndex + int(place) <= message.LastRoomIndex;
}

}  // namespace

void RoomIcon::Init(int wave, RoomProgressType roomType) {
    _currentLevelText->SetText(std::to_string(wave));
    // A disabled icon ignores the plain, shrinking and expanding moves until another Init gives it
    // a room. It also keeps its former picture, as None sets no sprite.
    _isDisabled = roomType == RoomProgressType::None;
    switch (roomType) {
        case RoomProgressType::Current: return _icon->SetSprite(_flagRoomSprite);
        case RoomProgressType::Battle: return _icon->SetSprite(_battleRoomSprite);
        case RoomProgressType::Boon: return _icon->SetSprite(_boonRoomSprite);
        case RoomProgressType::Boss: return _icon->SetSprite(_bossRoomSprite);
        case RoomProgressType::None: return;
    }
}

void RoomIcon::SetToPosition(Vec3 position) {
    // A tween left running would pull the icon away from the place set here.
    _move.Kill();
    _scale.Kill();
    GetObject().SetPosition(position);
}

void RoomIcon::MoveToPosition(Vec3 position) {
    _move.Kill();
    if (_isDisabled) return;
    // Within the strip, which itself moves when the window is resized.
    engine::Object& icon = GetObject();
    const auto get = [&icon] { return icon.LocalPosition(); };
    const auto set = [&icon](Vec3 place) { icon.SetLocalPosition(place); };
    // The position given is in world space, but the tween works on the local one.
    const Vec3 end = icon.Parent()->ToLocal(position);
    _move = Use<engine::Tweens>().To(icon, get, set, end, _moveDuration).SetEase(Ease::Linear);
}

void RoomIcon::MoveToPositionAndShrink(Vec3 position) {
    // Checked here as well, because the return inside MoveToPosition would not stop the scaling
    // below.
    if (_isDisabled) return;
    MoveToPosition(position);
    ScaleTo(0, Ease::InOutCubic);
}

void RoomIcon::MoveToPositionAndExpand(Vec3 position) {
    if (_isDisabled) return;
    MoveToPosition(position);
    ScaleTo(1, Ease::InQuad);
}

void RoomIcon::MoveToPositionAndBigExpand(Vec3 position, bool isLastRoom) {
    MoveToPosition(position);
    BigExpand(isLastRoom);
}

void RoomIcon::BigExpand(bool isLastRoom) {
    // The last room keeps the picture that Init gave it, instead of turning into a flag.
    if (!isLastRoom) _icon->SetSprite(_flagRoomSprite);
    ScaleTo(CurrentRoomScale, Ease::InOutCubic);
}

void RoomIcon::Bounce(std::function<void()> action) {
    Use<engine::Tweens>()
        .Scale(_currentLevelText->GetObject(), _scaleModifier, _bounceDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([this, action = std::move(action)] { Spawn(Helper::WaitScaledTime(_bounceDuration, action)); });
}

void RoomIcon::ScaleTo(float scale, Ease ease) {
    _scale.Kill();
    _scale = Use<engine::Tweens>().Scale(GetObject(), scale, _moveDuration).SetEase(ease);
}

void RoomProgressDisplay::Construct(Messenger& messenger) {
    messenger.Sub<NextRoomMessage>(this, &RoomProgressDisplay::EnterRoom);
}

void RoomProgressDisplay::Show() {
    CanvasGroupExtension::Show(CanvasGroup(), {.Duration = _showAndHideDuration});
}

void RoomProgressDisplay::Hide() {
    CanvasGroupExtension::Hide(CanvasGroup(), {.Duration = _showAndHideDuration});
}

void RoomProgressDisplay::EnterRoom(const NextRoomMessage& message) {
    // With current index 2 and four rooms in the message, the strip reaches index 5. If the last
    // index is 9, the separate boss icon shows the room numbered 10; from current index 6 on, the
    // strip reaches that room itself and the container goes.
    const int lastShownIndex = message.CurrentRoomIndex + int(message.RoomsTypes.size()) - 1;
    _bossRoomContainer->SetActive(lastShownIndex < message.LastRoomIndex);
    _bossRoomIcon->Init(message.LastRoomIndex + 1, RoomProgressType::Boss);
    FitTrack(message);

    if (message.CurrentRoomIndex == 0) {
        Spawn(Fill(message));
    } else {
        Advance(message);
    }
}

void RoomProgressDisplay::FitTrack(const NextRoomMessage& message) {
    const float roomsLeft = float(message.LastRoomIndex - message.CurrentRoomIndex);
    // The track is measured in gaps between rooms: four rooms have three gaps. With one room left
    // a third is filled, and with three or more the whole.
    const float share = std::min(roomsLeft / float(message.RoomsTypes.size() - 1), 1.f);
    const auto get = [this] { return _track->FillAmount(); };
    const auto set = [this](float amount) { _track->SetFillAmount(amount); };
    Use<engine::Tweens>().To(*_track, get, set, share, TrackDuration);
}

// Takes the message by value, since the coroutine goes on after EnterRoom has returned and the
// sender's message may be gone.
engine::Task<> RoomProgressDisplay::Fill(NextRoomMessage message) {
    co_await engine::Delay(FirstFillDelay);
    for (size_t i = 0; i < _waveIconsList.size(); ++i) {
        RoomIcon& icon = *_waveIconsList[i];
        const bool hasPlace = i < message.RoomsTypes.size();
        // An icon with no room in the message is switched off but stays in the list, ready for
        // Advance to reveal.
        icon.ActivateWaveIcon(hasPlace && IsInLevel(message, i));
        if (!hasPlace) continue;
        icon.Init(int(i) + 1, message.RoomsTypes[i]);
        // Anchor 0 is left free, as the place to which a finished room shrinks away.
        icon.SetToPosition(Anchor(i + 1));
    }
    _waveIconsList.at(0)->BigExpand(false);
    Show();
}

void RoomProgressDisplay::Advance(const NextRoomMessage& message) {
    const size_t last = _waveIconsList.size() - 1;
    const size_t shownCount = message.RoomsTypes.size();

    RoomIcon& revealed = *_waveIconsList.at(last);
    // The number counts from 1: with current index 3 and four rooms shown, the newest has index 6
    // and number 7.
    revealed.Init(message.CurrentRoomIndex + int(shownCount), message.RoomsTypes.at(shownCount - 1));
    // Has to come before the scale is set to 0, since it also stops the tween that shrank this
    // icon when its former room was left.
    revealed.SetToPosition(Anchor(_anchors.size() - 1));
    revealed.GetObject().SetLocalScale(Vec3(0));
    revealed.ActivateWaveIcon(IsInLevel(message, shownCount - 1));

    _waveIconsList.at(0)->MoveToPositionAndShrink(Anchor(0));
    _waveIconsList.at(1)->MoveToPositionAndBigExpand(Anchor(1), message.CurrentRoomIndex == message.LastRoomIndex);
    for (size_t i = 2; i < last; ++i) _waveIconsList[i]->MoveToPosition(Anchor(i));
    revealed.MoveToPositionAndExpand(Anchor(last));

    // The icon that shrank away goes to the end and becomes the next spare: A B C D E turns into B
    // C D E A. B, now the current room, is at index 0 and heads for anchor 1, as the next Advance
    // expects.
    std::rotate(_waveIconsList.begin(), _waveIconsList.begin() + 1, _waveIconsList.end());
}

}  // namespace game
