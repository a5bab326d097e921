/*
 * Gathers a scene's drawables into queues and draws them in sorting order. Collect walks the
 * hierarchy and must run again when that changes, as the entries are bare pointers. Draw then
 * sorts and runs one queue, in which a sorting group is a single item that draws a queue of its
 * own.
 */
#include "engine/render/drawable.hpp"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void DrawQueue::Collect(Object& root) {
    _entries.clear();
    Add(root, *this);
}

void DrawQueue::Add(Object& object, DrawQueue& top) {
    if (!object.IsActive() || !object.MayHoldRendered()) return;
    SortingGroup* group = object.FindComponent<SortingGroup>();
    DrawQueue& queue = group ? group->_members : *this;
    if (group) {
        // Collect clears only the top queue, so a group's is cleared when the walk reaches it.
        queue._entries.clear();
        _entries.push_back({group, _entries.size()});
    }
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || drawable == group) continue;
        // Screen drawables leave their group, which draws world space only.
        std::vector<Entry>& entries = (drawable->Space() == DrawSpace::World ? queue : top)._entries;
        entries.push_back({drawable, entries.size()});
    }
    for (const auto& child : object.Children()) queue.Add(*child, top);
}

void DrawQueue::Draw(Painter& painter, DrawSpace space) {
    const auto rank = [](const Entry& entry) { return std::pair(entry.Item->SortingOrder(), entry.Place); };
    // Place makes each rank unique, so equal orders keep the hierarchy's sequence although
    // ranges::sort is not stable.
    if (!std::ranges::is_sorted(_entries, {}, rank)) std::ranges::sort(_entries, {}, rank);
    for (const Entry& entry : _entries) {
        Drawable& drawable = *entry.Item;
        if (!drawable.IsActive() || drawable.Space() != space) continue;
        // A drawable that failed may have left clips pushed, which would cut off those after it.
        if (!drawable.Use<Log>().Guard([&] { drawable.Draw(painter); })) painter.PopAllClips();
    }
}

bool DrawQueue::HidesWorld() const {
    const auto hides = [](const Entry& entry) { return entry.Item->IsActive() && entry.Item->HidesWorld(); };
    return std::ranges::any_of(_entries, hides);
}

Rect SpriteRenderer::Bounds() const {
    const Rect& box = _sprite.Data().Box;
    const Vec2 scale = SpriteScale();
    return GetObject().WorldBounds({box.Min * scale, box.Max * scale});
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.DrawSprite(glm::scale(GetObject().LocalToWorld(), SpriteScale()), _sprite, {_color, _additive});
}

Vec3 SpriteRenderer::SpriteScale() const {
    return Vec3(_flipX ? -1 : 1, _flipY ? -1 : 1, 1) / PixelsPerUnit;
}

}  // namespace engine
