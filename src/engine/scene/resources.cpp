#include "engine/scene/resources.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(Context& context, std::string assets, std::string baked)
    : _context(context), _assets(std::move(assets)), _baked(std::move(baked)) {}

bool Resources::Exists(const std::string& path) const {
    std::error_code ignored;
    return _documents.contains(path) || _overrides.contains(path) || fs::is_regular_file(FileOf(path), ignored);
}

std::vector<std::string> Resources::List(const std::string& folder) const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(_assets + "/" + folder)) {
        if (entry.path().extension() != ".json") continue;
        paths.push_back(entry.path().lexically_relative(_assets).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string Resources::Text(const std::string& path) const {
    const auto found = _overrides.find(path);
    return found != _overrides.end() ? found->second : ReadFile(FileOf(path));
}

void Resources::Override(const std::string& path, std::string text) {
    _overrides[path] = std::move(text);
    _documents.erase(path);
    std::erase_if(_loaded, [&path](const auto& entry) { return entry.first.second == path; });
}

const JsonDocument& Resources::Document(const std::string& path) {
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    if (std::ranges::count(_loading, path)) throw DataError(FileOf(path) + ": is its own base");

    JsonDocument document = JsonDocument::Parse(Text(path), FileOf(path));
    auto merged = std::make_shared<Json>();
    _loading.push_back(path);
    try {
        Merge(*merged, *document.Root);
    } catch (const std::exception& error) {
        _loading.pop_back();
        throw DataError(fmt::format("{}: base: {}", document.Name, error.what()));
    }
    _loading.pop_back();
    document.Root = std::move(merged);
    return _documents[path] = std::move(document);
}

void Resources::Merge(Json& target, const Json& patch) {
    if (patch.is_array()) {
        target = Json::array();
        for (const Json& item : patch) Merge(target.emplace_back(), item);
        return;
    }
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    const bool hasBase = patch.contains("base") && patch["base"].is_string();
    if (hasBase) target = *Document(patch["base"]).Root;
    if (!target.is_object()) {
        target = Json::object();
        // Growing, it would copy every member with all that is below it.
        target.get_ref<Json::object_t&>().reserve(patch.size());
    }
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
            target.erase(key);
        } else if (!hasBase || key != "base") {
            Merge(target[key], value);
        }
    }
}

std::string detail::ReadResourcePath(const JsonReader& json) {
    if (!json.GetContext().Use<Resources>().Exists(json.Text())) {
        json.Fail(fmt::format("there is no resource \"{}\"", json.Text()));
    }
    return json.Text();
}

}  // namespace engine
