#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Painter;

// Cameras see the world. The screen is drawn over it, in design units from the bottom left.
enum class DrawSpace { World, Screen };

// A component that draws while it is active. A higher sorting order is drawn later, and so in
// front; equal ones keep the order of the hierarchy.
class Drawable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual DrawSpace Space() const { return DrawSpace::World; }
    // Whether it fills the whole screen just now, so that the world need not be drawn behind it.
    virtual bool HidesWorld() const { return false; }
    // Called once for each camera that renders, or not at all. It must not change the scene's structure.
    virtual void Draw(Painter& painter) = 0;

private:
    bool IsRendered() const final { return true; }

    int _sortingOrder = 0;
    ENGINE_FIELDS(Drawable, Component, _sortingOrder);
};

// Drawables that are sorted among themselves.
class DrawQueue {
public:
    // Takes the drawables at and below the object; those in a sorting group go to that group.
    void Collect(Object& root);
    void Draw(Painter& painter, DrawSpace space);
    bool HidesWorld() const;

private:
    struct Entry {
        Drawable* Item;
        size_t Place;
    };

    void Add(Object& object, DrawQueue& top);

    std::vector<Entry> _entries;
};

// Makes the world's drawables at and below its object sort as one: their own orders count only among themselves.
class SortingGroup : public Drawable {
public:
    void Draw(Painter& painter) override { _members.Draw(painter, DrawSpace::World); }

private:
    friend class DrawQueue;

    DrawQueue _members;
    ENGINE_FIELDS(SortingGroup, Drawable);
};

// A component whose colour and alpha a clip can animate.
class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

// A component whose sprite a clip can swap.
class SpriteHolder {
public:
    virtual Sprite GetSprite() const = 0;
    virtual void SetSprite(Sprite sprite) = 0;

protected:
    ~SpriteHolder() = default;
};

// One sprite in the world, with its origin at the object's position.
class SpriteRenderer : public Drawable, public Tintable, public SpriteHolder {
public:
    Sprite GetSprite() const override { return _sprite; }
    void SetSprite(Sprite sprite) override { _sprite = sprite; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    // The upright bounds of the sprite's native rectangle in the world.
    Rect Bounds() const;

    void Draw(Painter& painter) override;

private:
    // From the sprite's pixels to the object's own space.
    Vec3 SpriteScale() const;

    Sprite _sprite;
    Color _color;
    bool _additive = false;
    bool _flipX = false;
    bool _flipY = false;
    ENGINE_FIELDS(SpriteRenderer, Drawable, _sprite, _color, _additive, _flipX, _flipY);
};

}  // namespace engine
