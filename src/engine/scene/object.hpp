#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class JsonReader;
class Scenes;

// A node of a scene: a name, a transform, a rectangle, components and children.
//
// The rectangle matters to the interface only. It hangs between two anchors, given as fractions of
// the parent's rectangle, and is SizeDelta larger than the span between them. Its pivot lies at the
// object's position, AnchoredPosition away from the same fraction of that span. In the world,
// where rectangles have no size, the anchored position is simply the local position.
class Object : public Tracked {
public:
    Object(Context& context, std::string name);
    ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene down to this object, joined by slashes.
    std::string Path() const;
    Context& GetContext() const { return _context; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    // Active itself, and so is every ancestor.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    // Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _isDestroyPending; }
    // Destroys it now. Its memory stays until the end of the frame, so running code comes to no harm.
    void DestroyImmediate();

    // Null only for the root of a scene.
    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& AddChild(std::string name);
    // Becomes the parent's last child.
    void SetParent(Object& parent, bool keepWorldPlacement = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // Follows a path of names, "." and "..". A name that is no child's means the nearest descendant of that name.
    Object* Find(std::string_view path);
    // Changes whenever an object at or below this one is added, removed, reordered, switched or given a component.
    uint32_t StructureVersion() const { return _structureVersion; }
    // False when no camera or drawable has ever been at or below it, which spares the renderer the insides of windows.
    bool MayHoldRendered() const { return _mayHoldRendered; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T& AddComponent() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Wake(component);
        return component;
    }
    // Destroys one component now.
    void RemoveComponent(Component& component);

    // The first component that is a T, or null. T may be an interface.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // The same, but there must be one.
    template <class T>
    T& GetComponent() const {
        T* component = FindComponent<T>();
        if (!component) ThrowNoComponent(TypeName<T>());
        return *component;
    }
    template <class T>
    T* FindInParents() const {
        T* component = FindComponent<T>();
        return component || !_parent ? component : _parent->FindInParents<T>();
    }
    // Depth first from this object on, inactive objects included.
    template <class T>
    T* FindInChildren() const {
        T* component = FindComponent<T>();
        for (size_t i = 0; !component && i < _children.size(); ++i) component = _children[i]->FindInChildren<T>();
        return component;
    }

    Vec3 LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position) { Change(_position, position - Vec3(AnchorPoint(), 0)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { Change(_scale, scale); }

    // In the world; for the interface on the screen, that is in screen units from the bottom left.
    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    // The product of the scales from the scene down.
    Vec3 Scale() const;
    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    // An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 world) const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { Change(_position, Vec3(position, _position.z)); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_sizeDelta, size); }
    Vec2 Size() const;
    // Sizes the rectangle about its pivot, whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    // The upright bounds of the rectangle in the world.
    Rect WorldRect() const { return WorldBounds(LocalRect()); }
    Rect WorldBounds(const Rect& local) const;

private:
    friend class Scenes;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void Refresh() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void RefreshActive();
    void StructureChanged();
    void MarkRendered();
    Object* FindNearest(std::string_view name);
    [[noreturn]] void ThrowNoComponent(std::string_view type) const;

    Context& _context;
    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};

    mutable Mat4 _localToWorld{1};
    mutable Vec2 _size{0};
    mutable bool _isStale = true;

    uint32_t _structureVersion = 0;
    bool _mayHoldRendered = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDestroyPending = false;
    bool _isBeingDestroyed = false;
};

namespace detail {
Object& ReadObjectReference(const JsonReader& json);
[[noreturn]] void FailReference(const JsonReader& json, std::string_view type);
}  // namespace detail

// In a template, a reference is a path (see Object::Find) from the object that holds the component.
template <class T>
void ReadJson(const JsonReader& json, Ref<T>& reference) {
    Object& object = detail::ReadObjectReference(json);
    if constexpr (std::is_same_v<T, Object>) {
        reference = object;
    } else {
        T* component = object.FindComponent<T>();
        if (!component) detail::FailReference(json, TypeName<T>());
        reference = *component;
    }
}

}  // namespace engine
