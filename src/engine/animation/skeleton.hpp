#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/animation/timeline.hpp"
#include "engine/core/event.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

// A cut-out figure and its animations (see docs/art.md), in its sheet's coordinates.
struct SkeletonData {
    // A bone, or a slot: a bone that carries a sprite.
    struct Part {
        std::optional<size_t> Parent;
        Vec2 Joint{0};
        // From the sprite's pixels to the sheet.
        Mat4 Placement{1};
        bool Additive = false;
    };
    struct Action : Animation {
        // With the index of its part.
        std::vector<std::pair<size_t, Motion>> Motions;
    };

    // The bones, then the slots, and a pose for each.
    std::vector<Part> Parts;
    std::vector<Pose> Rest;
    std::vector<Action> Actions;

    const Action* Find(std::string_view name) const;
    // The same, but there must be one.
    const Action& Get(std::string_view name) const;
};

void ReadJson(const JsonReader& json, SkeletonData& data);

// One playing of an animation on a skeleton's track.
struct TrackEntry {
    const SkeletonData::Action* Action = nullptr;
    bool Loop = false;
    // The seconds over which it takes over from the pose before it.
    float MixDuration = 0;
    float TimeScale = 1;
    // While it is queued: how far the entry before it must have played.
    float Delay = 0;
    // The animation's own seconds played so far.
    double Elapsed = 0;
};

// Draws a cut-out figure and plays its animations, in game time. Each track plays one entry and
// holds its last pose; a higher track overrides whatever it has timelines for.
class Skeleton : public Drawable, public Tintable {
public:
    // Raised with the name of each animation event as it passes.
    Event<const std::string&> OnEvent;

    bool HasAnimation(std::string_view name) const { return _data && _data->Find(name); }
    // Fails at each of these fields of a template that names an animation that the skeleton lacks, or
    // any with no skeleton. An empty name, which plays nothing, passes.
    static void CheckNames(const JsonReader& fields, const Skeleton* skeleton,
                           std::initializer_list<std::string_view> keys);
    // Its duration and events. An unknown name throws, here and below.
    const Animation& GetAnimation(std::string_view name) const { return _data->Get(name); }

    // Replaces the track's entry and its queue. The entry that is returned lasts until it is replaced.
    TrackEntry& SetAnimation(size_t track, std::string_view name, bool loop);
    // Plays after the track's last entry: `delay` seconds after that one's start, or with 0 at the end of its pass.
    TrackEntry& AddAnimation(size_t track, std::string_view name, bool loop, float delay = 0);
    // Null while the track is empty.
    const TrackEntry* Current(size_t track = 0) const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Two colours that multiply, so that the animator's tint and an effect's do not undo each other.
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(Color color) { _materialColor = color; }

    // The bones' poses at this moment, then the slots'.
    const std::vector<Pose>& Poses();
    void Draw(Painter& painter) override;

private:
    struct Track {
        // The playing entry, then the queue.
        std::list<TrackEntry> Entries;
        // The pose that the playing entry mixes from, and for how long it has.
        std::vector<Pose> From;
        float Mixed = 0;
    };

    void CheckFields(const JsonReader& fields) const override;
    void OnCreate() override;
    void LateUpdate() override;
    Track& TrackAt(size_t index);
    void Advance(size_t index, float seconds, std::vector<std::string>& events);
    void BeginMix(size_t index);
    void Evaluate(size_t trackCount);

    Asset<SkeletonData> _data;
    // What it plays from the start.
    std::string _animation;
    bool _loop = true;
    float _timeScale = 1;
    Color _color;
    Color _materialColor;

    std::vector<Track> _tracks;
    std::vector<Pose> _poses;
    std::vector<Mat4> _partToWorld;
    ENGINE_FIELDS(Skeleton, Drawable, _data, _animation, _loop, _timeScale, _color);
};

}  // namespace engine
