#include "engine/platform/headless/headless_host.hpp"

#include <filesystem>

namespace engine {

VoiceId HeadlessHost::StartVoice(const std::string& file, const VoiceSettings& settings) {
    _sounds.push_back({std::filesystem::path(file).stem(), settings});
    return VoiceId(_sounds.size());
}

}  // namespace engine
