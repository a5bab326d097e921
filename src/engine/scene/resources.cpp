#include "engine/scene/resources.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"

namespace engine {

namespace fs = std::filesystem;

// A resource as it is written, with the resources that its objects name as bases.
struct WrittenResource {
    std::string Name;
    std::shared_ptr<const Json> Root;
    std::map<std::string, std::shared_ptr<const WrittenResource>> Bases;
};

namespace {

// A value as one resource writes it, whose root lies `start` steps into the merged document.
struct Layer {
    const WrittenResource* File;
    const Json* Value;
    size_t Start;
};

// Adds, topmost first, what the merge puts together where `value` is written, `depth` steps into the
// merged document. Returns whether that hides what lies below it: all but an object without a base do.
bool AddLayers(std::vector<Layer>& layers, const WrittenResource& file, const Json& value, size_t start, size_t depth) {
    layers.push_back({&file, &value, start});
    if (!value.is_object()) return true;
    const auto base = value.find("base");
    if (base == value.end() || !base->is_string()) return false;
    const auto found = file.Bases.find(base->get_ref<const std::string&>());
    if (found != file.Bases.end()) AddLayers(layers, *found->second, *found->second->Root, depth, depth);
    return true;
}

// Follows the way through the layers that the merge put together at each step.
JsonOrigin OriginOf(const WrittenResource& resource, std::span<const JsonStep> way) {
    std::vector<Layer> layers;
    AddLayers(layers, resource, *resource.Root, 0, 0);
    for (size_t depth = 0; depth < way.size() && !layers.empty(); ++depth) {
        std::vector<Layer> inner;
        if (const size_t* index = std::get_if<size_t>(&way[depth])) {
            // A list replaces wholly, and its items are merged into nothing.
            const Layer& list = layers.front();
            if (list.Value->is_array() && *index < list.Value->size()) {
                AddLayers(inner, *list.File, (*list.Value)[*index], list.Start, depth + 1);
            }
        } else {
            const std::string key(std::get<std::string_view>(way[depth]));
            for (const Layer& layer : layers) {
                // An object replaced what lies below it, unless that was an object too.
                if (!layer.Value->is_object()) break;
                const auto found = layer.Value->find(key);
                if (found == layer.Value->end() || (key == "base" && found->is_string())) continue;
                if (found->is_null() || AddLayers(inner, *layer.File, *found, layer.Start, depth + 1)) break;
            }
        }
        layers = std::move(inner);
    }
    if (layers.empty()) return {resource.Name};
    return {layers.front().File->Name, layers.front().Start};
}

}  // namespace

Resources::Resources(Context& context, std::string assets, std::string baked)
    : _context(context), _assets(std::move(assets)), _baked(std::move(baked)) {}

Resources::Resources(Context& context, const Resources& other)
    : _context(context), _assets(other._assets), _baked(other._baked), _overrides(other._overrides) {}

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
    _written.erase(path);
    std::erase_if(_loaded, [&path](const auto& entry) { return entry.first.second == path; });
}

const JsonDocument& Resources::Document(const std::string& path) {
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    if (std::ranges::count(_loading, path)) throw DataError(FileOf(path) + ": is its own base");

    JsonDocument document = JsonDocument::Parse(Text(path), FileOf(path));
    auto written = std::make_shared<WrittenResource>(WrittenResource{document.Name, document.Root});
    auto merged = std::make_shared<Json>();
    _loading.push_back(path);
    try {
        Merge(*merged, *document.Root, *written);
    } catch (const std::exception& error) {
        _loading.pop_back();
        throw DataError(Say("{}: base: {}", document.Name, ReasonOf(error)));
    }
    _loading.pop_back();
    // Without a base, the merge only drops what null removes, and the written tree need not be kept.
    if (written->Bases.empty()) written->Root = merged;
    document.Root = std::move(merged);
    document.WrittenAt = [written](std::span<const JsonStep> way) { return OriginOf(*written, way); };
    _written[path] = std::move(written);
    return _documents[path] = std::move(document);
}

void Resources::Merge(Json& target, const Json& patch, WrittenResource& written) {
    if (patch.is_array()) {
        target = Json::array();
        for (const Json& item : patch) Merge(target.emplace_back(), item, written);
        return;
    }
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    const bool hasBase = patch.contains("base") && patch["base"].is_string();
    if (hasBase) {
        const std::string& base = patch["base"].get_ref<const std::string&>();
        target = *Document(base).Root;
        written.Bases.try_emplace(base, _written.at(base));
    }
    if (!target.is_object()) {
        target = Json::object();
        // Growing, it would copy every member with all that is below it.
        target.get_ref<Json::object_t&>().reserve(patch.size());
    }
    for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
            target.erase(key);
        } else if (!hasBase || key != "base") {
            Merge(target[key], value, written);
        }
    }
}

std::string detail::ReadResourcePath(const JsonReader& json) {
    if (!json.GetContext().Use<Resources>().Exists(json.Text())) {
        json.Fail(Say("there is no resource \"{}\"", Quote{json.Text()}));
    }
    return json.Text();
}

}  // namespace engine
