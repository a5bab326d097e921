/*
 * Computes sizes and positions for the objects below layouts, all widths first and then all
 * heights. For each axis, one pass goes from the leaves up and lets layouts fit their own size to
 * their children; a second goes from the root down and arranges children in the space that their
 * parent ended up with. LineLayout and GridLayout supply the measuring and arranging, and write
 * their results through Resize and Place.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>

#include <boost/iterator/filter_iterator.hpp>
#include <boost/range/iterator_range_core.hpp>

#include "engine/ui/canvases.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

// Children that are inactive, about to be destroyed or ignored take no room and are not moved.
bool IsLaidOut(const UiNode& child) {
    return child.Owner.IsActiveSelf() && !child.Owner.IsDestroyPending() &&
           !(child.Element && child.Element->IsIgnored());
}

// Not std::views::filter, which the fuzzer's clang 14 cannot compile.
auto MembersOf(const UiNode& node) {
    const auto isMember = [](const auto& child) { return IsLaidOut(*child); };
    const auto from = [&](auto start) { return boost::make_filter_iterator(isMember, start, node.Children.end()); };
    return boost::make_iterator_range(from(node.Children.begin()), from(node.Children.end()));
}

int MemberCount(const UiNode& node) {
    return int(boost::distance(MembersOf(node)));
}

// With hiddenToo, an active node counts even where something else hides it, so an interface can be
// laid out before it shows.
bool HasWork(const UiNode& node, bool hiddenToo) {
    return node.HasLayout && (hiddenToo ? node.Owner.IsActiveSelf() : !node.IsHidden());
}

float FlexibleShare(const UiNode& child) {
    return child.Element ? child.Element->Flexible() : 0;
}

// This and Place write one axis and never read back what they wrote, so a settled layout changes nothing.
void Resize(Object& object, int axis, float size) {
    Vec2 delta = object.SizeDelta();
    // The size is the delta plus the anchors' share of the parent. In a parent 400 wide, with
    // anchors at 0 and 1, a width of 100 needs a delta of -300.
    delta[axis] = size - object.Parent()->Size()[axis] * (object.AnchorMax() - object.AnchorMin())[axis];
    object.SetSizeDelta(delta);
}

// Puts a child's left or top edge `start` away from its parent's.
void Place(Object& child, int axis, float start, float size) {
    const float parentSize = child.Parent()->Size()[axis];
    const float pivot = child.Pivot()[axis];
    // The vertical axis points up while start counts from the top: in a parent 300 high, a start
    // of 20 and a size of 50 put the low edge at 230.
    const float lowEdge = axis == 0 ? start : parentSize - start - size;
    Vec2 position = child.AnchoredPosition();
    // The anchored position runs from the anchor point to the pivot. With a low edge of 230, size
    // 50, pivot 0.5 and both anchors at the top of 300, it is 230 + 25 - 300 = -45.
    position[axis] =
        lowEdge + size * pivot - parentSize * Lerp(child.AnchorMin()[axis], child.AnchorMax()[axis], pivot);
    child.SetAnchoredPosition(position);
}

}  // namespace

void LayOutNow(Object& root) {
    Layout::LayOutTree(root.GetContext().Use<Canvases>().NodeOf(root), true);
}

void Layout::LayOutTree(const UiNode& root, bool hiddenToo) {
    // Widths must be final before heights are measured, since a grid derives its columns, and from
    // them its rows, from its width.
    for (int axis = 0; axis < 2; ++axis) {
        FitTree(root, axis, hiddenToo);
        ArrangeTree(root, axis, hiddenToo);
    }
}

void Layout::FitTree(const UiNode& node, int axis, bool hiddenToo) {
    // Children come first, because measuring this node may read the sizes that they have just been
    // fitted to.
    for (const auto& child : node.Children) {
        if (HasWork(*child, hiddenToo)) FitTree(*child, axis, hiddenToo);
    }
    const Layout* layout = node.Layout;
    if (!layout || !layout->IsEnabled() || !(axis == 0 ? layout->_fitWidth : layout->_fitHeight)) return;
    const Layout* outer = node.Parent->Layout;
    // An outer layout that controls this axis sets the size itself, and fitting here would compete
    // with it. A node that is left out of that layout still fits itself.
    if (outer && outer->IsEnabled() && outer->Controls(axis) && IsLaidOut(node)) return;
    Resize(node.Owner, axis, layout->Measure(node, axis));
}

void Layout::ArrangeTree(const UiNode& node, int axis, bool hiddenToo) {
    // The node's own children are sized before the descent, as their layouts divide up the size
    // given here.
    if (node.Layout && node.Layout->IsEnabled()) node.Layout->ArrangeChildren(node, axis, node.Layout->InnerSpan(axis));
    for (const auto& child : node.Children) {
        if (HasWork(*child, hiddenToo)) ArrangeTree(*child, axis, hiddenToo);
    }
}

float Layout::Measure(const UiNode& node, int axis) const {
    return _padding[axis] + MeasureChildren(node, axis) + _padding[axis + 2];
}

Layout::Span Layout::InnerSpan(int axis) const {
    // The alignments are listed as a table of three by three, from the top left.
    const int cell = axis == 0 ? int(_alignment) % 3 : int(_alignment) / 3;
    // The last value is the alignment along the axis: 0 for the start, 0.5 for the middle, 1 for
    // the end. Entry 5 of the table gives 1 across and 0.5 down, the middle of the right edge.
    return {_padding[axis], GetObject().Size()[axis] - _padding[axis] - _padding[axis + 2], cell / 2.f};
}

float Layout::PreferredSize(const UiNode& child, int axis) {
    // An explicit size wins over a nested layout's measure, which wins over the graphic's; the
    // present size is the last resort.
    if (const auto size = child.Element ? child.Element->PreferredSize(axis) : std::nullopt) return *size;
    if (child.Layout) return child.Layout->Measure(child, axis);
    return child.Graphic ? child.Graphic->PreferredSize(axis) : child.Owner.Size()[axis];
}

float LineLayout::SizeOf(const UiNode& child, int axis) const {
    if (!Controls(axis)) return child.Owner.Size()[axis];
    // A flexible child counts with its explicit size or nothing, not with its content, because the
    // rest of its length comes from its share of the space left over.
    if (axis == _axis && FlexibleShare(child) > 0) return child.Element->PreferredSize(axis).value_or(0);
    return PreferredSize(child, axis);
}

float LineLayout::MeasureChildren(const UiNode& node, int axis) const {
    float total = 0;
    float gap = 0;
    for (const auto& child : MembersOf(node)) {
        const float size = SizeOf(*child, axis);
        // The gap is still 0 at the first child, so spacing only falls between children: 50 and 30
        // with a spacing of 10 make 90. Across the line the largest child counts.
        total = axis == _axis ? total + std::exchange(gap, _spacing) + size : std::max(total, size);
    }
    return total;
}

void LineLayout::ArrangeChildren(const UiNode& node, int axis, Span span) const {
    const bool controls = Controls(axis);
    if (axis != _axis) {
        for (const auto& child : MembersOf(node)) {
            // Across the line, a controlled child fills the whole span, and any other keeps its
            // size and is aligned.
            const float size = controls ? span.Length : child->Owner.Size()[axis];
            if (controls) Resize(child->Owner, axis, size);
            Place(child->Owner, axis, span.StartOf(size), size);
        }
        return;
    }

    float shares = 0;
    for (const auto& child : MembersOf(node)) shares += controls ? FlexibleShare(*child) : 0;
    const float needed = MeasureChildren(node, axis);
    // With a span of 300, 180 needed and shares of 1 and 2, a share is worth 40, and the children
    // gain 40 and 80. If more is needed than there is, this is negative and flexible children
    // shrink.
    const float perShare = shares > 0 ? (span.Length - needed) / shares : 0;
    // Flexible children use up the free space, so the alignment matters only without them.
    float start = shares > 0 ? span.Start : span.StartOf(needed);
    for (const auto& child : MembersOf(node)) {
        // A shrinking child stops at 0 and never gets a negative size.
        const float size = std::max(0.f, SizeOf(*child, axis) + FlexibleShare(*child) * perShare);
        if (controls) Resize(child->Owner, axis, size);
        Place(child->Owner, axis, start, size);
        start += size + _spacing;
    }
}

int GridLayout::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float Rounding = 0.01f;
    // Each column but the last brings a spacing, so one more is added to the width: 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110 = 3. Rounding keeps a tiny float error from
    // dropping a column that just fits.
    return std::max(1, FloorToInt((InnerSpan(0).Length + _spacing.x + Rounding) / (_cellSize.x + _spacing.x)));
}

float GridLayout::Extent(int cells, int axis) const {
    return cells > 0 ? cells * _cellSize[axis] + (cells - 1) * _spacing[axis] : 0;
}

float GridLayout::MeasureChildren(const UiNode& node, int axis) const {
    const int count = MemberCount(node);
    // Without a fixed number of columns, the preferred width is that of all cells in one row.
    if (axis == 0) return Extent(_columns > 0 ? std::min(count, _columns) : count, axis);
    // Rounds up to whole rows: 7 cells in 3 columns give 6 / 3 + 1 = 3.
    return Extent(count > 0 ? (count - 1) / ColumnCount() + 1 : 0, axis);
}

void GridLayout::ArrangeChildren(const UiNode& node, int axis, Span span) const {
    const int count = MemberCount(node);
    const int columns = ColumnCount();
    const int rows = (count - 1) / columns + 1;
    int index = 0;
    for (const auto& child : MembersOf(node)) {
        const int row = index / columns;
        const int cell = axis == 0 ? index % columns : row;
        // A last row that is not full is aligned by its own length: of 7 cells in 3 columns, row 2
        // holds 7 - 6 = 1.
        const int cellsInLine = axis == 0 ? std::min(columns, count - row * columns) : rows;
        const float start = span.StartOf(Extent(cellsInLine, axis)) + cell * (_cellSize[axis] + _spacing[axis]);
        Resize(child->Owner, axis, _cellSize[axis]);
        Place(child->Owner, axis, start, _cellSize[axis]);
        ++index;
    }
}

}  // namespace engine
