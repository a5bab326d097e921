#pragma once

#include "engine/core/describe.hpp"

namespace engine {

class Host;

BOOST_DEFINE_ENUM_CLASS(HapticPreset, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, Selection,
                        Failure)

// The device's vibration. Where there is none, nothing happens.
class Haptics {
public:
    explicit Haptics(Host& host) : _host(host) {}

    void Play(HapticPreset preset);

private:
    Host& _host;
};

}  // namespace engine
