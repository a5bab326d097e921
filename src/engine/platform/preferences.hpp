#pragma once

#include <memory>
#include <string>

#include "engine/core/json.hpp"

namespace engine {

class BackgroundWriter;
class Log;

// The key-value store that outlasts the game: one JSON object in a file. The file is read at the
// first use; while it cannot be, every use throws and the file is left as it is.
class Preferences {
public:
    // Removes what a write that was cut short left beside the file.
    Preferences(std::string file, Log& log);
    // Writes what is still unwritten.
    ~Preferences();

    bool HasKey(const std::string& key);
    // The fallback stands for an absent key. A value of another type throws.
    std::string GetString(const std::string& key, std::string fallback = {});
    int GetInt(const std::string& key, int fallback = 0);
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& File() const { return _file; }

    // Ends a frame: its changes go to the disk together, on another thread.
    void Commit();
    // Commits and waits for the write to succeed or fail.
    void Flush();

private:
    Json& Values();
    template <class T>
    T Get(const std::string& key, T fallback);
    void Set(const std::string& key, Json value);
    void ReportFailure();

    std::string _file;
    Log& _log;
    std::shared_ptr<Json> _values;
    bool _hasChanged = false;
    std::unique_ptr<BackgroundWriter> _writer;
};

}  // namespace engine
