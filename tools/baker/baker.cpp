/*
 * Runs one bake from start to end: it locks the output folder, lets the art step, the sound step
 * and two fonts add to one plan, then publishes that plan.
 */
#include "baker/baker.hpp"

#include "baker/art.hpp"
#include "baker/sound.hpp"

namespace baker {

int Bake(const Folders& folders) {
    std::filesystem::create_directories(folders.Output);
    const FolderLock lock(folders.Output);
    const bool ownsCache = folders.SharedCache.empty();
    Cache cache(std::filesystem::weakly_canonical(
        std::filesystem::absolute(ownsCache ? folders.Output / "cache" : folders.SharedCache)));
    Output output(folders.Output);

    BakeArt(folders.Assets / "art", cache, output);
    BakeSound(folders.Assets / "sound", cache, output);
    output.AddFile("fonts/title.otf", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf");
    output.AddFile("fonts/body.otf", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf");

    const int changes = output.Publish();
    // Pruning follows the bakes because the keys they asked for decide which entries stay.
    if (ownsCache) cache.Prune();
    return changes;
}

}  // namespace baker
