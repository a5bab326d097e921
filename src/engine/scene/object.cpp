/*
 * Keeps a tree of objects in step: who owns whom, what is active, and the cached world matrices
 * and sizes. Moves between parents go through Detach and Adopt, which raise the version counters
 * of all ancestors and mark the moved branch stale. Matrix and size are worked out when next asked
 * for, parents first. Activity flows down from parent to child, and the components are refreshed
 * after the whole branch has been switched. Creating components and destroying anything is handed
 * to Scenes.
 */
#include "engine/scene/object.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

// An axis with a zero divisor gives 0 instead of infinity or NaN: (6, 4, 1) by (2, 0, 1) is (3, 0,
// 1).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshActive();
}

TaskHandle Component::Spawn(Task<> task) {
    return Use<Scheduler>().Start(*this, std::move(task));
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) return {};
    TaskHandle handle = Spawn(std::move(routine));
    // Finished handles are dropped at each start, so the list does not grow with every routine
    // that ever ran.
    std::erase_if(_routines, [](const TaskHandle& other) { return !other.IsRunning(); });
    _routines.push_back(handle);
    // Its first steps may have deactivated the object already.
    if (!_object->IsActive()) StopRoutines();
    return handle;
}

void Component::StopRoutines() {
    // The list is emptied first, so a routine that starts or stops others while it is being
    // stopped does not change what this loop walks.
    for (TaskHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::RefreshActive() {
    // Disabling the component alone leaves its routines running; they stop when the object goes
    // inactive.
    if (!_object->IsActive()) StopRoutines();
    const bool active = _isCreated && !_isBeingCreated && _isEnabled && _object->IsActive();
    if (active == _isActive) return;
    // Set before the step runs, so that a refresh from inside OnEnable or OnDisable finds the new
    // state and does not call it again.
    _isActive = active;
    if (active) Use<Scenes>().List(*this);
    Use<Log>().Guard([&] { active ? OnEnable() : OnDisable(); });
}

Object::Object(Context& context, std::string name) : _context(context), _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    StructureChanged();
    RefreshActive();
}

void Object::RefreshActive() {
    // Every object is switched before any step runs, since a step may use, move or destroy the others.
    std::vector<Component*> affected;
    const auto refresh = [&affected](const auto& self, Object& object) -> void {
        const bool active =
            object._isActiveSelf && !object._isBeingDestroyed && object._parent && object._parent->_isActive;
        // Children depend on their parent only through _isActive, so a branch whose top does not
        // change can be skipped. An object without a parent comes out inactive here.
        if (std::exchange(object._isActive, active) == active) return;
        for (const auto& component : object._components) affected.push_back(component.get());
        for (const auto& child : object._children) self(self, *child);
    };
    refresh(refresh, *this);
    // Each component looks at its object again, so if an earlier step has switched the object
    // back, the later ones find nothing to do.
    for (Component* component : affected) component->RefreshActive();
}

void Object::StructureChanged() {
    // Counting all the way up lets a reader notice a change anywhere below an object by comparing
    // one number.
    for (Object* object = this; object; object = object->_parent) ++object->_structureVersion;
}

void Object::MarkRendered() {
    for (Object* object = this; object; object = object->_parent) object->_mayHoldRendered = true;
}

void Object::Destroy() {
    if (!std::exchange(_isDestroyPending, true)) _context.Use<Scenes>()._toDestroy.emplace_back(*this);
}

void Object::DestroyImmediate() {
    _context.Use<Scenes>().Bury(*this);
}

Object& Object::AddChild(std::string name) {
    Object& child = Adopt(std::make_unique<Object>(_context, std::move(name)));
    // A new object starts inactive and Adopt leaves that as it is, so its parent's state has to be
    // passed on here.
    child.RefreshActive();
    return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    if (_isBeingDestroyed) ThrowDeadReference(Path(), true);
    child->_parent = this;
    child->Invalidate();
    if (child->_mayHoldRendered) MarkRendered();
    StructureChanged();
    return *_children.emplace_back(std::move(child));
}

// Passes ownership to the caller, and throws for an object without a parent. The old ancestors are
// told of the change here, the new ones in Adopt.
std::unique_ptr<Object> Object::Detach() {
    const size_t index = SiblingIndex();
    const auto place = _parent->_children.begin() + index;
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->StructureChanged();
    return self;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
    // Checked before anything moves. Adopt would also throw for a dying parent, but by then Detach
    // has given up the only owner, and the object would be lost with it.
    for (const Object* object : {this, &parent}) {
        if (object->_isBeingDestroyed) ThrowDeadReference(object->Path(), true);
    }
    for (const Object* ancestor = &parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error(Path() + " cannot become a child of itself");
    }
    // These depend on the ancestors, so they must be read before the move. Without
    // keepWorldPlacement the local values carry over unchanged, and the object takes its place
    // relative to the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    const Vec2 size = Size();
    parent.Adopt(Detach());
    if (keepWorldPlacement) {
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(DivideOrZero(scale, parent.Scale()));
    }
    // Nothing was switched between Detach and Adopt, so a move from one active parent to another
    // does not disable and enable the components.
    RefreshActive();
}

size_t Object::SiblingIndex() const {
    if (!_parent) throw std::logic_error(Path() + " has no parent");
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    const size_t current = SiblingIndex();
    // An index past the end means the last place. The others keep their order: of A B C D, moving
    // A to 2 gives B C A D, and moving D to 1 gives A D B C.
    index = std::min(index, _parent->_children.size() - 1);
    if (index == current) return;
    const auto first = _parent->_children.begin();
    if (index < current) {
        std::rotate(first + index, first + current, first + current + 1);
    } else {
        std::rotate(first + current, first + current + 1, first + index + 1);
    }
    _parent->StructureChanged();
}

Object* Object::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Takes one name and leaves the rest to the object found: "../Panel/Button" goes to the
    // parent, to the nearest Panel below it, then to the nearest Button below that. A step that
    // finds nothing, such as ".." at the root, ends the walk with null.
    Object* next = name == "." ? this : name == ".." ? _parent : FindNearest(name);
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

// Searches level by level, so a shallow match wins over a deep one: with A/X/Y and B/Y below this
// object, Y is the one in B. The list holds the objects still to be searched, without this one,
// which is why its index is one behind.
Object* Object::FindNearest(std::string_view name) {
    std::vector<Object*> deeper;
    for (size_t next = 0; next <= deeper.size(); ++next) {
        const Object& parent = next == 0 ? *this : *deeper[next - 1];
        for (const auto& child : parent._children) {
            if (child->_name == name) return child.get();
        }
        for (const auto& child : parent._children) {
            if (!child->_children.empty()) deeper.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    component->_context = &_context;
    if (component->IsRendered()) MarkRendered();
    StructureChanged();
    return *_components.emplace_back(std::move(component));
}

void Object::Wake(Component& component) {
    _context.Use<Scenes>().Create(component);
    // A component stays inactive until it is created, so this has to follow Create.
    component.RefreshActive();
}

void Object::RemoveComponent(Component& component) {
    _context.Use<Scenes>().Bury(component);
}

void Object::ThrowNoComponent(std::string_view type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), type));
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::Scale() const {
    return _parent ? _parent->Scale() * _scale : _scale;
}

const Mat4& Object::LocalToWorld() const {
    if (_isStale) Refresh();
    return _localToWorld;
}

// Undoes the steps of Refresh in reverse, from the root down: position, rotation, then scale. With
// a position of 10 and a scale of 2, 16 becomes (16 - 10) / 2 = 3.
Vec3 Object::ToLocal(Vec3 world) const {
    const Vec3 offset = (_parent ? _parent->ToLocal(world) : world) - LocalPosition();
    return DivideOrZero(glm::inverse(_rotation) * offset, _scale);
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

Vec2 Object::Size() const {
    if (_isStale) Refresh();
    return _size;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // A size of (100, 40) with the pivot (0.5, 0) reaches from (-50, 0) to (50, 40).
    return {-size * _pivot, size * (1.f - _pivot)};
}

Rect Object::WorldBounds(const Rect& local) const {
    const Mat4& matrix = LocalToWorld();
    const Vec2 center = ToWorld(Vec3(local.Center(), 0));
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    // Each half side adds its extent along both world axes. A 4 by 2 rectangle turned by 90
    // degrees reaches (0, 1) * 2 + (1, 0) * 1 = (1, 2), so its bounds are 2 by 4. The absolute
    // values keep a negative scale from swapping the corners.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

// A stale object has only stale descendants, so the walk can stop at one.
void Object::Invalidate() {
    if (std::exchange(_isStale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

// Asking the parent for its size and matrix refreshes it first, so no object becomes fresh below a
// stale parent. Invalidate relies on that when it stops early.
void Object::Refresh() const {
    _size = AnchorSpan() + _sizeDelta;
    Mat4 local = _rotation == NoRotation ? Mat4(1) : glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _isStale = false;
}

Vec2 Object::AnchorSpan() const {
    return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

Vec2 Object::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot, the origin of its space. In a parent 200 wide with its
    // pivot at 0.5, both anchors at 0 give 200 * (0 - 0.5) = -100, its left edge.
    return _parent->Size() * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot);
}

Object& detail::ReadObjectReference(const JsonReader& json) {
    if (!json.Scope()) json.Fail("a scene object cannot be named here");
    // The cast checks nothing, so whoever sets a scope must set an Object.
    Object* object = static_cast<Object*>(json.Scope())->Find(json.Text());
    if (!object) json.Fail(Say("there is no object \"{}\"", Quote{json.Text()}));
    return *object;
}

void detail::FailReference(const JsonReader& json, std::string_view type) {
    json.Fail(Say("\"{}\" has no {}", Quote{json.Text()}, type));
}

}  // namespace engine
