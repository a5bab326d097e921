/*
 * Keeps the stored values in memory and writes them out as a whole. Reads and changes go through
 * Values, which loads the file once, and a change raises _hasChanged only if it makes a
 * difference. Commit turns that flag into one background write, and Flush also waits for it.
 */
#include "engine/platform/preferences.hpp"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/background_writer.hpp"

namespace engine {

Preferences::Preferences(std::string file, Log& log) : _file(std::move(file)), _log(log) {
    // The game may have been killed while it wrote; what it was writing would lie beside the file until the next
    // write.
    if (RemoveUnfinishedReplacement(_file)) _log.Info("Removed the unfinished write beside " + _file);
    _writer = std::make_unique<BackgroundWriter>(_file);
}

Preferences::~Preferences() {
    _log.Guard([this] { Flush(); });
}

Json& Preferences::Values() {
    if (_values) return *_values;
    const JsonDocument stored = JsonDocument::Parse(std::filesystem::exists(_file) ? ReadFile(_file) : "{}", _file);
    if (!stored.Root->is_object()) JsonReader(stored).Fail("expected an object");
    // Set last, so that a failed load leaves it null and the next use tries again. Hence
    // _hasChanged is true only when _values exists, which Commit relies on.
    _values = std::make_shared<Json>(*stored.Root);
    return *_values;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) {
    Values();
    const JsonDocument document{_file, _values};
    JsonReader(document).Read(key, fallback);
    return fallback;
}

void Preferences::Set(const std::string& key, Json value) {
    // An absent key appears here as null, which differs from any string or number, so a new key
    // counts as a change. Setting 5 over 5 does not.
    Json& stored = Values()[key];
    _hasChanged |= stored != value;
    stored = std::move(value);
}

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) {
    return Get(key, std::move(fallback));
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    _hasChanged |= Values().erase(key) > 0;
}

void Preferences::DeleteAll() {
    _hasChanged |= !Values().empty();
    Values().clear();
}

void Preferences::Commit() {
    if (std::exchange(_hasChanged, false)) {
        // Text that is not valid UTF-8 gets replacement characters here, where the default handler
        // would throw.
        _writer->Write(_values->dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    }
    ReportFailure();
}

void Preferences::Flush() {
    Commit();
    _writer->Flush();
    // Commit may have reported an earlier write; this reports the one just waited for.
    ReportFailure();
}

void Preferences::ReportFailure() {
    if (const auto failure = _writer->TakeFailure()) _log.Error(*failure);
}

}  // namespace engine
