/*
 * Keeps a record of sounds and haptics in place of playing them, until recording is stopped.
 */
#include "engine/platform/headless/headless_host.hpp"

#include <filesystem>

namespace engine {

VoiceId HeadlessHost::StartVoice(const std::string& file, const VoiceSettings& settings) {
    if (!_isRecording) return VoiceId::None;
    _sounds.push_back({std::filesystem::path(file).stem(), settings});
    // Ids count from 1: the first sound gets 1, which SoundOf turns back into index 0.
    return VoiceId(_sounds.size());
}

void HeadlessHost::ChangeVoice(VoiceId voice, const VoiceSettings& settings) {
    if (_isRecording) SoundOf(voice).Settings = settings;
}

void HeadlessHost::StopVoice(VoiceId voice) {
    if (_isRecording) SoundOf(voice).IsStopped = true;
}

void HeadlessHost::PlayHaptic(HapticPreset preset) {
    if (_isRecording) _haptics.push_back(preset);
}

}  // namespace engine
