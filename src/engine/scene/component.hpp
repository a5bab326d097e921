#pragma once

#include <vector>

#include "engine/async/scheduler.hpp"
#include "engine/core/context.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class JsonReader;
class Object;

// A piece of behaviour on a scene object. A derived class lists what its template may set with
// ENGINE_FIELDS, is registered with ComponentTypes, and overrides the steps it needs. A failure in
// a step is logged and ends only that step.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *_object; }
    Context& GetContext() const { return *_context; }
    // One of the engine's parts: Use<Clock>(), Use<Tweens>().
    template <class T>
    T& Use() const {
        return _context->Use<T>();
    }

    // A disabled component gets no per-frame steps.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActive() const { return _isActive; }

    // Starts a task that ends when this component is destroyed.
    TaskHandle Spawn(Task<> task);
    // Starts a task that also ends when the object is deactivated; on an inactive object nothing starts.
    TaskHandle StartRoutine(Routine routine);

protected:
    // Once its template has been read, before anything is created, with its fields as they are
    // written: fails through `fields` on a name that they give and that what they refer to lacks, such
    // as an animation of the skeleton that another field names.
    virtual void CheckFields(const JsonReader& /*fields*/) const {}
    // Once, when the whole template has been built and its fields are set, also on an inactive
    // object. Children are created before their parent.
    virtual void OnCreate() {}
    // Whenever IsActive changes; the first time after all of the template's OnCreate steps.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, while every reference within the destroyed object still works.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scenes;

    // Whether the renderer has to find it: see Object::MayHoldRendered.
    virtual bool IsRendered() const { return false; }

    // Once, before the first per-frame step.
    virtual void Start() {}
    // Once a frame while active. The defaults take the component off the list of those to call.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    void RefreshActive();
    void StopRoutines();

    Object* _object = nullptr;
    Context* _context = nullptr;
    std::vector<TaskHandle> _routines;
    bool _isEnabled = true;
    bool _isActive = false;
    bool _isCreated = false;
    bool _isBeingCreated = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

}  // namespace engine
