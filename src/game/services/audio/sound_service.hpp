#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/pool.hpp"
#include "engine/scene/template.hpp"
#include "game/services/audio/sound_data.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class SoundService;

// A request to play a sound.
//
//     sounds.CreateSoundBuilder().WithPosition(at).WithRandomPitch().Play(assets.GetSounds().HitEnemySound());
class SoundBuilder {
public:
    explicit SoundBuilder(SoundService& soundService);

    SoundBuilder& WithPosition(engine::Vec3 position);
    // Varies the pitch by a few percent, so that a sound heard often does not drone.
    SoundBuilder& WithRandomPitch();
    // Data that names no clip counts as missing, which is logged.
    void Play(const SoundData& soundData) const;

private:
    engine::Ref<SoundService> _soundService;
    engine::Vec3 _position{0};
    bool _randomPitch = false;
};

// The pooled player of one sound. It goes back to the pool when the sound ends.
class SoundEmitter : public engine::Component {
public:
    const SoundData& Data() const { return _data; }

    void Initialize(const SoundData& data, SoundService& soundService);
    // Adds a random amount between the two to the pitch.
    void WithRandomPitch(float min, float max);
    void Play();
    void Stop();

private:
    engine::Routine WaitForSoundToEnd();

    engine::Ref<engine::AudioSource> _audioSource;

    SoundData _data;
    engine::Ref<SoundService> _soundService;
    engine::TaskHandle _endWait;

    ENGINE_FIELDS(SoundEmitter, engine::Component, _audioSource);
};

// Plays sound effects on pooled emitters, and caps how many frequent sounds are heard at once.
class SoundService : public engine::Component, public IService {
public:
    // The emitters now playing a frequent sound, oldest first.
    std::vector<engine::Ref<SoundEmitter>> FrequentSoundEmitters;

    SoundBuilder CreateSoundBuilder() { return SoundBuilder(*this); }
    // At the cap, the oldest frequent sound is stopped to make room for a new one.
    bool CanPlaySound(const SoundData& data);

    SoundEmitter& Get();
    void ReturnToPool(SoundEmitter& emitter);

    // Stops every sound and plays none until PlayAll.
    void StopAll();
    void PlayAll() { _disableSound = false; }

private:
    void OnCreate() override;

    engine::Template<SoundEmitter> _soundEmitterPrefab;
    bool _collectionCheck = true;
    int _defaultCapacity = 10;
    int _maxPoolSize = 100;
    int _maxSoundInstances = 12;

    std::optional<engine::Pool<SoundEmitter>> _soundEmitterPool;
    std::vector<engine::Ref<SoundEmitter>> _activeSoundEmitters;
    bool _disableSound = false;

    ENGINE_FIELDS(SoundService, engine::Component, _soundEmitterPrefab, _collectionCheck, _defaultCapacity,
                  _maxPoolSize, _maxSoundInstances);
};

}  // namespace game
