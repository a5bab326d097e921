#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/context.hpp"
#include "engine/core/json.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/template.hpp"

namespace engine {

struct WrittenResource;

// The game's JSON resources, by path: "GameData/GUI/ShopMediator" is that path and ".json" below the
// assets folder. Each is read once. A missing or malformed one throws, naming the file.
//
// Any object in a resource may name another resource as its "base" and state only what differs:
// objects are merged key by key, new keys go last, and null removes a key. An error in a value names
// the file where that value is written, a base's if it comes from one.
class Resources {
public:
    // `baked` holds what the build made of the art and sound.
    Resources(Context& context, std::string assets, std::string baked);
    // Another reader of the same files and overrides, which shares nothing with the first: for a
    // second thread.
    Resources(Context& context, const Resources& other);

    bool Exists(const std::string& path) const;
    std::string FileOf(const std::string& path) const { return _assets + "/" + path + ".json"; }
    const std::string& BakedFolder() const { return _baked; }
    // The paths of all resources below a folder, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    // The text as it is stored.
    std::string Text(const std::string& path) const;
    // The parsed resource with its bases merged in.
    const JsonDocument& Document(const std::string& path);
    // Stands in for the file of that path from now on.
    void Override(const std::string& path, std::string text);

    // The resource read into a T, shared by all who ask for it.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        std::shared_ptr<const void>& loaded = _loaded[{KeyOf<T>(), path}];
        if (!loaded) loaded = std::make_shared<const T>(JsonReader(Document(path), &_context).As<T>());
        return std::static_pointer_cast<const T>(loaded);
    }

private:
    void Merge(Json& target, const Json& patch, WrittenResource& written);

    Context& _context;
    std::string _assets;
    std::string _baked;
    std::map<std::string, std::string> _overrides;
    std::map<std::string, JsonDocument> _documents;
    std::map<std::string, std::shared_ptr<const WrittenResource>> _written;
    std::map<std::pair<TypeKey, std::string>, std::shared_ptr<const void>> _loaded;
    std::vector<std::string> _loading;
};

// A shared, read-only record as a field: in JSON either the path of a resource or the record itself.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> value) : _value(std::move(value)) {}

    explicit operator bool() const { return _value != nullptr; }
    const T* Get() const { return _value.get(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_value) ThrowDeadReference(TypeName<T>(), false);
        return *_value;
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> _value;
};

template <class T>
void ReadJson(const JsonReader& json, Asset<T>& asset) {
    asset = json.IsText() ? json.GetContext().Use<Resources>().Load<T>(detail::ReadResourcePath(json))
                          : std::make_shared<const T>(json.As<T>());
}

}  // namespace engine
