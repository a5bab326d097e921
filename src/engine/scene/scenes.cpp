/*
 * Builds trees of objects from JSON documents, hangs them under one root and takes them down
 * again. Build only makes and fills a tree; Place adopts it, runs OnCreate and then lets its
 * components become active, while List queues components for Step. Destruction goes through Bury,
 * which runs OnDestroy, ends the lives and moves ownership to _buried. FinishFrame frees what is
 * there, so raw pointers held by a running step stay usable until then.
 */
#include "engine/scene/scenes.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/placement.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

// Visits the object and all below it, children before their parent.
template <class Visit>
void ForEachObject(Object& object, const Visit& visit) {
    for (const auto& child : object.Children()) ForEachObject(*child, visit);
    visit(object);
}

// A list that stays valid while the components' steps change the objects.
std::vector<Component*> ComponentsBelow(Object& root) {
    std::vector<Component*> components;
    ForEachObject(root, [&](Object& object) {
        for (const auto& component : object.Components()) components.push_back(component.get());
    });
    return components;
}

}  // namespace

// The root never passes through Place, so its active flag is set by hand. The Empty scene keeps
// _loaded filled, since ActiveScene dereferences the front entry.
Scenes::Scenes(Context& context)
    : _context(context), _log(context.Use<Log>()), _root(std::make_unique<Object>(context, "")) {
    _root->_isActive = true;
    _loaded.emplace_back(_root->AddChild("Empty"));
}

Scenes::~Scenes() = default;

// The name is taken by value because the coroutine reads it after the wait, when a caller's string
// could be gone.
Task<> Scenes::LoadSingle(std::string name) {
    co_await NextFrame();
    Open(name);
}

Task<> Scenes::LoadAdditive(std::string name) {
    co_await NextFrame();
    std::unique_ptr<Object> scene = Build("scenes/" + name, "scene");
    _loaded.emplace_back(*scene);
    Place(std::move(scene), *_root);
}

Task<> Scenes::Unload(std::string name) {
    const Ref<Object> scene = FindScene(name);
    // The front entry is the one that ActiveScene returns, so it is refused here; Open and Clear
    // replace it.
    if (!scene || scene == _loaded.front()) throw std::logic_error("There is no added scene " + name + " to unload");
    co_await NextFrame();
    // A single load may have taken it meanwhile.
    if (!scene) co_return;
    // Taken off the list first, so that FindScene no longer returns the scene to the destroy steps
    // that Bury runs.
    std::erase(_loaded, scene);
    Bury(*scene);
}

// Build may throw, so it comes before any change. The exchange puts the new root in front before
// the old scenes are buried, so what their OnDestroy instantiates without a parent lands in the
// new scene.
void Scenes::Open(const std::string& name) {
    std::unique_ptr<Object> scene = Build("scenes/" + name, "scene");
    for (const Ref<Object>& old : std::exchange(_loaded, {*scene})) {
        if (old) Bury(*old);
    }
    Place(std::move(scene), *_root);
}

Object* Scenes::FindScene(std::string_view name) const {
    for (const Ref<Object>& scene : _loaded) {
        if (scene && scene->Name() == name) return scene.Get();
    }
    return nullptr;
}

// Open buries just the roots listed in _loaded, so a direct child of _root that is not listed
// there survives it.
void Scenes::KeepAcrossLoads(Object& object) {
    if (object.Parent() != _root.get()) object.SetParent(*_root, true);
}

std::unique_ptr<Object> Scenes::Build(const std::string& path, std::string_view type) {
    if (path.empty()) throw std::logic_error(fmt::format("No template is set for a {}", type));
    const auto& types = _context.Use<ComponentTypes>();

    // Fields are read last, when every object that they may refer to is there.
    struct Unread {
        JsonReader Fields;
        const ComponentTypes::Type* Type;
        Component* Target;
    };
    std::vector<Unread> unread;

    const auto build = [&](const auto& self, Object& object, const JsonReader& json) -> void {
        ReadPlacement(json, object);
        json.Read("active", object._isActiveSelf);
        ForEachEntry(json, "components", [&](const std::string& name, const JsonReader& fields) {
            const ComponentTypes::Type* found = types.Find(name);
            if (!found) fields.Fail("no such component");
            unread.push_back({fields.WithScope(object), found, &object.Attach(found->Make())});
        });
        ForEachEntry(json, "children", [&](const std::string& name, const JsonReader& child) {
            self(self, object.Adopt(std::make_unique<Object>(_context, name)), child);
        });
    };

    // The root is named after the last part of the path: "scenes/Main" gives "Main". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    auto root = std::make_unique<Object>(_context, path.substr(path.rfind('/') + 1));
    build(build, *root, JsonReader(_context.Use<Resources>().Document(path), &_context));
    for (const Unread& component : unread) component.Type->Read(component.Fields, *component.Target);
    // A separate pass, so that each check runs when the fields of all components have been read.
    for (const Unread& component : unread) component.Target->CheckFields(component.Fields);
    return root;
}

Object& Scenes::Place(std::unique_ptr<Object> object, Object& parent) {
    Object& placed = parent.Adopt(std::move(object));
    // One list serves all the passes below, children before parents. Its pointers outlast an
    // OnCreate that destroys something, because Bury keeps the memory until FinishFrame.
    const std::vector<Component*> components = ComponentsBelow(placed);

    // The objects know whether they are active before any step runs; no component is, until all are created.
    placed.RefreshActive();
    for (Component* component : components) component->_isBeingCreated = true;
    for (Component* component : components) Create(*component);
    for (Component* component : components) component->_isBeingCreated = false;
    for (Component* component : components) component->RefreshActive();
    return placed;
}

// A component that an earlier OnCreate destroyed gets neither step: Retire found _isCreated false,
// and here it is no longer alive.
void Scenes::Create(Component& component) {
    // What the old scene makes as it goes is in the new one before that is placed.
    if (!component.IsAlive() || std::exchange(component._isCreated, true)) return;
    _log.Guard([&] { component.OnCreate(); });
}

void Scenes::List(Component& component) {
    if (!std::exchange(component._isListed, true)) _stepped.emplace_back(component);
}

void Scenes::Update() {
    Step(&Component::Update, &Component::_hasUpdate);
}

void Scenes::LateUpdate() {
    Step(&Component::LateUpdate, &Component::_hasLateUpdate);
}

// Runs in two passes, so that all outstanding Start calls come before the first step. Entries are
// reached by index and fetched again each time, since the code called may grow _stepped or destroy
// components.
void Scenes::Step(void (Component::*step)(), bool Component::*wanted) {
    // Components that become active meanwhile wait for the next step.
    const size_t count = _stepped.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _stepped[i].Get();
        // The flag is set only for an active component; an inactive one gets its Start in a later
        // step, once it is active.
        if (!component || !component->_isActive || std::exchange(component->_isStarted, true)) continue;
        _log.Guard([&] { component->Start(); });
    }
    for (size_t i = 0; i < count; ++i) {
        Component* component = _stepped[i].Get();
        // An earlier call may have switched the component off. One that was switched on after the
        // first pass had gone by is active but not started, and waits too.
        if (!component || !component->_isActive || !component->_isStarted || !(component->*wanted)) continue;
        _log.Guard([&] { (component->*step)(); });
    }
}

void Scenes::FinishFrame() {
    // By index, since a destroy step may destroy more.
    for (size_t i = 0; i < _toDestroy.size(); ++i) {
        if (Object* object = _toDestroy[i].Get()) Bury(*object);
    }
    _toDestroy.clear();
    _buried.clear();
    std::erase_if(_stepped, [](const Ref<Component>& component) {
        return !component || !(component->_hasUpdate || component->_hasLateUpdate);
    });
}

// Swapping _isCreated to false pairs one OnDestroy with one OnCreate, even if OnDestroy leads back
// here. Routines stop in either case.
void Scenes::Retire(Component& component) {
    component.StopRoutines();
    if (!std::exchange(component._isCreated, false)) return;
    component.RefreshActive();
    _log.Guard([&] { component.OnDestroy(); });
}

void Scenes::Bury(Component& component) {
    Retire(component);
    component.EndLife();
    Object& object = component.GetObject();
    const auto place = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    // The component's own OnDestroy may have buried it already, in which case its owner no longer
    // lists it.
    if (place == object._components.end()) return;
    _buried.emplace_back(std::move(*place));
    object._components.erase(place);
    object.StructureChanged();
}

void Scenes::Bury(Object& object) {
    if (object._isBeingDestroyed) return;
    // The whole tree is marked before any OnDestroy runs, so a nested call for any object in it
    // returns at once.
    ForEachObject(object, [](Object& below) { below._isBeingDestroyed = true; });
    object.RefreshActive();

    // Parents first, so that an owner can still let go of its parts.
    std::vector<Component*> components = ComponentsBelow(object);
    std::ranges::reverse(components);
    for (Component* component : components) Retire(*component);
    // Lives end only after all destroy steps, so the parts can still reach each other during them.
    // The list is made anew because those steps may have added or removed components.
    for (Component* component : ComponentsBelow(object)) component->EndLife();
    ForEachObject(object, [](Object& below) { below.EndLife(); });
    _buried.emplace_back(object.Detach());
}

// Takes the front child until none is left instead of iterating, since Bury detaches it and
// destroy steps may add others.
void Scenes::Clear() {
    while (!_root->_children.empty()) Bury(*_root->_children.front());
    _models.clear();
    FinishFrame();
    _loaded = {_root->AddChild("Empty")};
}

// Counts the root as well: a newly made Scenes gives 2, the root and Empty.
size_t Scenes::ObjectCount() const {
    size_t count = 0;
    ForEachObject(*_root, [&count](Object&) { ++count; });
    return count;
}

}  // namespace engine
