/*
 * Plays sounds on pooled emitters. SoundBuilder.Play asks CanPlaySound for leave, takes an emitter
 * with Get, sets it up and starts it. The emitter then watches its own source and, when the sound
 * ends, calls Stop, which hands it back through ReturnToPool. The service's two lists track the
 * emitters in use and, of those, the frequent ones, oldest first.
 */
#include "game/services/audio/sound_service.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scenes.hpp"

namespace game {
namespace {

constexpr float PitchVariation = 0.05f;

}  // namespace

SoundBuilder::SoundBuilder(SoundService& soundService) : _soundService(soundService) {}

SoundBuilder& SoundBuilder::WithPosition(engine::Vec3 position) {
    _position = position;
    return *this;
}

SoundBuilder& SoundBuilder::WithRandomPitch() {
    _randomPitch = true;
    return *this;
}

// The order matters: CanPlaySound may stop an older emitter to make room, and Initialize must
// precede the pitch change because it overwrites the source's settings.
void SoundBuilder::Play(const SoundData& soundData) const {
    SoundService& service = *_soundService;
    if (!soundData.Clip) return service.Use<engine::Log>().Error("SoundData is null");
    if (!service.CanPlaySound(soundData)) return;

    SoundEmitter& emitter = service.Get();
    emitter.Initialize(soundData, service);
    emitter.GetObject().SetPosition(_position);
    if (_randomPitch) emitter.WithRandomPitch(-PitchVariation, PitchVariation);
    // Joins the end of the list, which keeps the oldest at the front for CanPlaySound.
    if (soundData.FrequentSound) service.FrequentSoundEmitters.emplace_back(emitter);
    emitter.Play();
}

void SoundEmitter::Initialize(const SoundData& data, SoundService& soundService) {
    _data = data;
    _soundService = soundService;
    _audioSource->Settings = data;
}

void SoundEmitter::WithRandomPitch(float min, float max) {
    // Adds to the pitch that Initialize has just set, so shifts do not pile up when an emitter is
    // reused. A pitch of 1 ends up between 0.95 and 1.05.
    _audioSource->Settings.Pitch += Use<engine::Random>().Range(min, max);
}

void SoundEmitter::Play() {
    // Ends a wait left from an earlier start, so that only one routine watches the source.
    _endWait.Stop();
    _audioSource->Play();
    _endWait = StartRoutine(WaitForSoundToEnd());
}

void SoundEmitter::Stop() {
    _endWait.Stop();
    _audioSource->Stop();
    _soundService->ReturnToPool(*this);
}

engine::Routine SoundEmitter::WaitForSoundToEnd() {
    // Waits a frame before the first look at the source, then checks once per frame.
    do {
        co_await engine::NextFrame();
    } while (_audioSource->IsPlaying());
    Stop();
}

// Not a mere query: at the limit it stops the oldest frequent sound. With a limit of 2 and two
// playing, a third ends the first and may start. Other sounds are not limited.
bool SoundService::CanPlaySound(const SoundData& data) {
    if (_disableSound) return false;
    if (!data.FrequentSound || std::ssize(FrequentSoundEmitters) < _maxSoundInstances) return true;

    SoundEmitter& oldest = *FrequentSoundEmitters.at(0);
    if (_soundEmitterPool->Contains(oldest)) {
        Use<engine::Log>().Info("SoundEmitter is already released");
        return false;
    }
    // Stop leads to ReturnToPool, which erases the emitter from FrequentSoundEmitters and so frees
    // its place.
    oldest.Stop();
    return true;
}

SoundEmitter& SoundService::Get() {
    SoundEmitter& emitter = _soundEmitterPool->Take();
    emitter.GetObject().SetActive(true);
    _activeSoundEmitters.emplace_back(emitter);
    return emitter;
}

// Leaves both lists before going back to the pool, so neither still names an emitter that Get may
// hand out again.
void SoundService::ReturnToPool(SoundEmitter& emitter) {
    std::erase(FrequentSoundEmitters, engine::Ref(emitter));
    std::erase(_activeSoundEmitters, engine::Ref(emitter));
    emitter.GetObject().SetActive(false);
    _soundEmitterPool->Return(emitter);
}

void SoundService::StopAll() {
    _disableSound = true;
    // The list is moved out first because each Stop erases from _activeSoundEmitters, which would
    // upset a loop over it. The flag set above makes CanPlaySound refuse new sounds.
    for (const auto& emitter : std::exchange(_activeSoundEmitters, {})) emitter->Stop();
}

void SoundService::OnCreate() {
    const auto create = [this]() -> SoundEmitter& {
        return Use<engine::Scenes>().Instantiate(_soundEmitterPrefab, GetObject());
    };
    // The pool is built here from the component's own settings; new emitters are created under
    // this object, and discarded ones have their whole object destroyed.
    _soundEmitterPool.emplace(engine::Pool<SoundEmitter>::Settings{
        .Create = create,
        .OnDiscard = [](SoundEmitter& emitter) { emitter.GetObject().Destroy(); },
        .CollectionCheck = _collectionCheck,
        .Capacity = size_t(_defaultCapacity),
        .MaxIdle = size_t(_maxPoolSize),
    });
}

}  // namespace game
