#pragma once

#include <map>
#include <mutex>
#include <set>

#include "baker/system.hpp"

namespace baker {

/// Finished work, filed under a hash of everything it was made from. An entry is a folder that
/// appears whole or not at all, so any number of threads and bakers may share one cache.
class Cache {
public:
    explicit Cache(Path folder);

    /// The name of the entry made from `inputs`. Asking for it spares the entry from `Prune`.
    std::string Key(std::string_view inputs);

    /// The entry's folder. When there is none yet, `make` is given an empty one to fill.
    Path Get(const std::string& key, const std::function<void(const Path&)>& make) const;

    /// Removes the entries that this run had no use for.
    void Prune() const;

private:
    Path _folder;
    std::mutex _mutex;
    std::set<std::string> _wanted;
};

/// The folder that the game loads from. It remembers what it was given last time, to write only
/// what differs and to remove what is no longer made, without touching anybody else's files.
class Output {
public:
    explicit Output(Path folder);

    /// Plans a copy of a file that keeps its content for as long as it keeps its path and date.
    void AddFile(const std::string& name, const Path& source);
    void AddText(const std::string& name, std::string text);

    /// Carries out the plan, and returns the number of files written or removed.
    int Publish() const;

private:
    struct File {
        std::string Stamp;
        std::function<std::string()> Content;
    };

    Path _folder;
    std::map<std::string, File> _files;
};

}  // namespace baker
