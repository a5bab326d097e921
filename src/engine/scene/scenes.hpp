#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

namespace engine {

class Log;

// Owns every scene object: loads and unloads scenes, builds objects from templates, runs the
// components' per-frame steps and carries out destruction. A scene is the template "scenes/<name>".
// Needs the Log, the Scheduler, the Resources and the ComponentTypes from its context.
class Scenes {
public:
    explicit Scenes(Context& context);
    ~Scenes();

    // Each takes effect in the next frame. A scene that cannot be built leaves the loaded ones as they are.
    Task<> LoadSingle(std::string name);
    Task<> LoadAdditive(std::string name);
    Task<> Unload(std::string name);
    // Replaces the loaded scenes at once; for the first scene.
    void Open(const std::string& name);

    // The root of the scene last loaded in single mode, named after it.
    Object& ActiveScene() const { return *_loaded.front(); }
    // The root of a loaded scene, or null.
    Object* FindScene(std::string_view name) const;
    // The parent of all loaded scenes and of the objects that are kept across loads.
    Object& Root() const { return *_root; }
    // Takes the object out of its scene, so that no load destroys it.
    void KeepAcrossLoads(Object& object);

    // The first T in the loaded scenes, inactive objects included, or null.
    template <class T>
    T* FindComponent() const {
        return _root->FindInChildren<T>();
    }

    // Builds a template as the last child of `parent`, or in the active scene.
    template <class T>
    T& Instantiate(const Template<T>& source, Object* parent = nullptr) {
        std::unique_ptr<Object> object = Build(source.Path, TypeName<T>());
        T& result = RootOf<T>(*object);
        Place(std::move(object), parent ? *parent : ActiveScene());
        return result;
    }
    template <class T>
    T& Instantiate(const Template<T>& source, Object& parent) {
        return Instantiate(source, &parent);
    }

    // Reads the template as Instantiate does and throws what that would throw for its data, but keeps
    // nothing and creates no component. Returns whether its root carries a T.
    template <class T>
    bool Check(const Template<T>& source) {
        const std::unique_ptr<Object> object = Build(source.Path, TypeName<T>());
        if constexpr (std::is_same_v<T, Object>) {
            return true;
        } else {
            return object->FindComponent<T>() != nullptr;
        }
    }

    // The template's own values: a copy that is in no scene and gets no steps.
    template <class T>
    const T& Inspect(const Template<T>& source) {
        std::unique_ptr<Object>& model = _models[source.Path];
        if (!model) model = Build(source.Path, TypeName<T>());
        return RootOf<T>(*model);
    }

    // The steps of a frame, in this order. Components are called in the order in which they first became active.
    void Update();
    void LateUpdate();
    void FinishFrame();

    // Destroys every object, the kept ones too.
    void Clear();
    size_t ObjectCount() const;

private:
    friend class Component;
    friend class Object;

    template <class T>
    static T& RootOf(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object.GetComponent<T>();
        }
    }

    std::unique_ptr<Object> Build(const std::string& path, std::string_view type);
    Object& Place(std::unique_ptr<Object> object, Object& parent);
    void Create(Component& component);
    void List(Component& component);
    void Step(void (Component::*step)(), bool Component::*wanted);
    void Retire(Component& component);
    void Bury(Component& component);
    void Bury(Object& object);

    Context& _context;
    Log& _log;
    std::unique_ptr<Object> _root;
    std::vector<Ref<Object>> _loaded;
    std::map<std::string, std::unique_ptr<Object>> _models;
    std::vector<Ref<Component>> _stepped;
    std::vector<Ref<Object>> _toDestroy;
    // Destroyed in this frame; code that is still running in them may finish.
    std::vector<std::shared_ptr<void>> _buried;
};

}  // namespace engine
