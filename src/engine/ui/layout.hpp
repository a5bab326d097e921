#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class UiNode;

BOOST_DEFINE_ENUM_CLASS(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Lays out everything at and below the object at once, hidden or not. What is visible is laid out
// in every frame anyway; this is for code that needs the positions before then.
void LayOutNow(Object& root);

// What the layout of the parent should know about this object.
class LayoutElement : public Component {
public:
    bool IsIgnored() const { return _ignore; }
    std::optional<float> PreferredSize(int axis) const { return axis == 0 ? _width : _height; }
    // Its share of the room that is left over along a row or column that controls the size.
    float Flexible() const { return _flexible; }

private:
    bool _ignore = false;
    std::optional<float> _width;
    std::optional<float> _height;
    float _flexible = 0;

    ENGINE_FIELDS(LayoutElement, Component, _ignore, _width, _height, _flexible);
};

// Places its object's active children, and may size the object to fit them. All widths are settled
// before any height, since a text's height follows from its width. Axis 0 is x and axis 1 is y.
class Layout : public Component {
public:
    void LayOutNow() { engine::LayOutNow(GetObject()); }

    // Runs the layouts at and below a node; with `hiddenToo`, also those in a group of alpha 0.
    static void LayOutTree(const UiNode& root, bool hiddenToo);

protected:
    // The stretch of an axis inside the padding, from the left or from the top.
    struct Span {
        float Start;
        float Length;
        // Where in it something shorter goes: 0 at its start, 1 at its end.
        float Bias;

        float StartOf(float length) const { return Start + (Length - length) * Bias; }
    };

    virtual float MeasureChildren(const UiNode& node, int axis) const = 0;
    virtual void ArrangeChildren(const UiNode& node, int axis, Span span) const = 0;
    // Whether it sets its children's size along the axis.
    virtual bool Controls(int axis) const = 0;
    Span InnerSpan(int axis) const;
    // What a child would like to be given along an axis.
    static float PreferredSize(const UiNode& child, int axis);

private:
    // The size that the children and the padding need.
    float Measure(const UiNode& node, int axis) const;
    static void FitTree(const UiNode& node, int axis, bool hiddenToo);
    static void ArrangeTree(const UiNode& node, int axis, bool hiddenToo);

    // Left, top, right, bottom.
    Vec4 _padding{0};
    Alignment _alignment = Alignment::Center;
    bool _fitWidth = false;
    bool _fitHeight = false;

    ENGINE_FIELDS(Layout, Component, _padding, _alignment, _fitWidth, _fitHeight);
};

// Children one after another along an axis.
class LineLayout : public Layout {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float MeasureChildren(const UiNode& node, int axis) const override;
    void ArrangeChildren(const UiNode& node, int axis, Span span) const override;
    bool Controls(int axis) const override { return axis == 0 ? _controlWidth : _controlHeight; }
    float SizeOf(const UiNode& child, int axis) const;

    int _axis;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;

    ENGINE_FIELDS(LineLayout, Layout, _spacing, _controlWidth, _controlHeight);
};

// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    ENGINE_FIELDS(RowLayout, LineLayout);
};

// Children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

    ENGINE_FIELDS(ColumnLayout, LineLayout);
};

// Children in cells of one size, row after row. A short last row is aligned by itself.
class GridLayout : public Layout {
private:
    float MeasureChildren(const UiNode& node, int axis) const override;
    void ArrangeChildren(const UiNode& node, int axis, Span span) const override;
    bool Controls(int) const override { return true; }
    int ColumnCount() const;
    float Extent(int cells, int axis) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    // 0 means as many as fit.
    int _columns = 0;

    ENGINE_FIELDS(GridLayout, Layout, _cellSize, _spacing, _columns);
};

}  // namespace engine
