/*
 * Keeps finished work between runs: a cache of folders named by a hash of their inputs, and an
 * output folder with a ledger of what was written there. Callers ask for a key, get or make the
 * entry under it, and add its files to the Output. Nothing in the output folder changes until
 * Publish compares the plan's stamps with the ledger's.
 */
#include "baker/store.hpp"

#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace baker {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same sources come to bake differently, so that old entries are passed over.
constexpr int CacheVersion = 1;

/// 64-bit FNV-1a.
std::string Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}  // namespace

Cache::Cache(Path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

std::string Cache::Key(std::string_view inputs) {
    std::string key = fmt::format("{}-{}", CacheVersion, Hash(inputs));
    // Parallel bakes call this at the same time. Prune reads the set without the lock, so it must
    // wait until they are done.
    const std::scoped_lock lock(_mutex);
    _wanted.insert(key);
    return key;
}

Path Cache::Get(const std::string& key, const std::function<void(const Path&)>& make) const {
    Path entry = _folder / key;
    if (fs::exists(entry)) return entry;

    // The draft lies beside its target because a folder can't be renamed across file systems. One
    // left behind by a killed run bears no wanted key, so Prune clears it away.
    std::string draft = entry.string() + ".XXXXXX";
    if (mkdtemp(draft.data()) == nullptr) throw std::system_error(errno, std::generic_category(), draft);
    try {
        make(draft);
        // This fails if another baker has filled the entry in the meantime, and the handler below
        // then settles for that one.
        fs::rename(draft, entry);
    } catch (const std::exception&) {
        fs::remove_all(draft);
        // Losing the race to another baker is no failure: it made the same thing.
        if (!fs::exists(entry)) throw;
    }
    return entry;
}

void Cache::Prune() const {
    for (const Path& entry : ListFolder(_folder)) {
        if (!_wanted.contains(entry.filename())) fs::remove_all(entry);
    }
}

Output::Output(Path folder) : _folder(std::move(folder)) {}

void Output::AddFile(const std::string& name, const Path& source) {
    // Path and date stand for the content, so an unchanged file need not be read. A sound whose
    // source was edited lies under a new cache key, so its path already changes the stamp.
    const auto date = fs::last_write_time(source).time_since_epoch().count();
    _files[name] = {Hash(fmt::format("{} {}", source.string(), date)), [source] { return ReadFile(source); }};
}

void Output::AddText(const std::string& name, std::string text) {
    _files[name] = {Hash(text), [text = std::move(text)] { return text; }};
}

int Output::Publish() const {
    const Path ledger = _folder / ".baked.json";
    std::map<std::string, std::string> stamps;
    if (fs::exists(ledger)) nlohmann::json::parse(ReadFile(ledger)).get_to(stamps);

    int changes = 0;
    for (const auto& [name, file] : _files) {
        // The second check restores a file that was deleted although its stamp still matches.
        if (stamps[name] == file.Stamp && fs::exists(_folder / name)) continue;
        WriteFile(_folder / name, file.Content());
        stamps[name] = file.Stamp;
        ++changes;
    }
    for (auto old = stamps.begin(); old != stamps.end();) {
        if (_files.contains(old->first)) {
            ++old;
            continue;
        }
        fs::remove(_folder / old->first);
        old = stamps.erase(old);
        ++changes;
    }
    // Written last, so that after a run that stopped midway the old stamps make the next run
    // repeat the work.
    if (changes > 0) WriteFile(ledger, nlohmann::json(stamps).dump(1));
    return changes;
}

}  // namespace baker
