/*
 * Reads cut-out figures from JSON, plays their animations on tracks and draws them. Bones and
 * slots share one list of parts in which a parent comes before its children; poses, rest poses and
 * motions go by the same index. LateUpdate moves the tracks' time on and raises events, while the
 * poses are worked out anew from that time whenever Poses, Draw or the start of a mix needs them.
 * Tracks are laid over the rest pose in rising order.
 */
#include "engine/animation/skeleton.hpp"

#include <cmath>

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/clock.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

// Scales and turns about the point `from`, and brings that point to `to`.
Mat4 Placement(Vec2 from, Vec2 to, float degrees, Vec2 scale) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    const Vec2 x = Vec2(cosine, sine) * scale.x;
    const Vec2 y = Vec2(-sine, cosine) * scale.y;
    // The last column makes up for turning about the origin. With from and to at (2, 0), 90
    // degrees and scale 1, x is (0, 1) and the column (2, -2), so (2, 0) lands on (0, 2) + (2, -2)
    // = (2, 0).
    return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(to - x * from.x - y * from.y, 0, 1)};
}

// Builds a skeleton's data while it keeps the names of the parts.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : _data(data) {}

    void ReadBone(const std::string& name, const JsonReader& json) {
        json.AllowOnly({"parent", "at"});
        SkeletonData::Part bone;
        // Finds only bones read so far, so a parent's index is smaller than its child's; Draw
        // relies on it.
        if (const auto parent = json.Find("parent")) bone.Parent = IndexOf(_bones, parent->Text(), *parent);
        json.Read("at", bone.Joint);
        Add(_bones, name, bone, {});
    }

    void ReadSlot(const std::string& name, const JsonReader& json) {
        json.AllowOnly({"bone", "sprite", "at", "rotate", "scale", "color", "alpha", "additive"});
        SkeletonData::Part slot{.Parent = IndexOf(_bones, json.Field("bone").Text(), json.Field("bone"))};
        Pose rest;
        float degrees = 0;
        Vec2 scale(1);
        json.Read("at", slot.Joint);
        json.Read("rotate", degrees);
        json.Read("scale", scale);
        json.Read("additive", slot.Additive);
        json.Read("sprite", rest.Picture);
        json.Read("color", rest.Tint);
        // Read after the colour, which would overwrite the alpha.
        json.Read("alpha", rest.Tint.A);
        // The -1 cancels the flip of y in Draw's sheetToWorld, which would otherwise mirror the
        // sprites as well.
        slot.Placement = Placement(Vec2(0), slot.Joint, degrees, scale * Vec2(1, -1));
        Add(_slots, name, slot, rest);
    }

    void ReadAction(const std::string& name, const JsonReader& json) {
        json.AllowOnly({"duration", "bones", "slots", "events"});
        SkeletonData::Action& action = _data.Actions.emplace_back();
        action.Name = name;
        action.ReadDurationAndEvents(json);
        for (const auto& [key, names] : {std::pair("bones", &_bones), std::pair("slots", &_slots)}) {
            ForEachEntry(json, key, [&, names = names](const std::string& part, const JsonReader& motion) {
                action.Motions.emplace_back(IndexOf(*names, part, motion), motion.As<Motion>());
            });
        }
    }

private:
    using Names = std::map<std::string, size_t>;

    void Add(Names& names, const std::string& name, const SkeletonData::Part& part, const Pose& rest) {
        // The index is taken before the part is added. A repeated name leads later lookups to the
        // newer part.
        names[name] = _data.Parts.size();
        _data.Parts.push_back(part);
        _data.Rest.push_back(rest);
    }

    size_t IndexOf(const Names& names, const std::string& name, const JsonReader& place) const {
        const auto found = names.find(name);
        if (found == names.end()) {
            place.Fail(Say("no {} \"{}\" comes before this", &names == &_bones ? "bone" : "slot", Quote{name}));
        }
        return found->second;
    }

    SkeletonData& _data;
    Names _bones;
    Names _slots;
};

}  // namespace

void ReadJson(const JsonReader& json, SkeletonData& data) {
    json.AllowOnly({"bones", "slots", "animations"});
    SkeletonReader reader(data);
    // Slots look up bones, and animations look up both, so this order matters.
    ForEachEntry(json, "bones", std::bind_front(&SkeletonReader::ReadBone, &reader));
    ForEachEntry(json, "slots", std::bind_front(&SkeletonReader::ReadSlot, &reader));
    ForEachEntry(json, "animations", std::bind_front(&SkeletonReader::ReadAction, &reader));
}

const SkeletonData::Action* SkeletonData::Find(std::string_view name) const {
    const auto found = std::ranges::find(Actions, name, &Action::Name);
    return found == Actions.end() ? nullptr : &*found;
}

const SkeletonData::Action& SkeletonData::Get(std::string_view name) const {
    const Action* action = Find(name);
    if (!action) throw std::out_of_range(fmt::format("The skeleton has no animation \"{}\"", name));
    return *action;
}

void Skeleton::CheckNames(const JsonReader& fields, const Skeleton* skeleton,
                          std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const std::optional<JsonReader> field = fields.Find(key);
        if (!field || field->Text().empty() || (skeleton && skeleton->HasAnimation(field->Text()))) continue;
        if (!skeleton) field->Fail("there is no skeleton to play it");
        field->Fail(
            fmt::format("the skeleton of {} has no animation \"{}\"", skeleton->GetObject().Path(), field->Text()));
    }
}

void Skeleton::CheckFields(const JsonReader& fields) const {
    CheckNames(fields, this, {"animation"});
}

void Skeleton::OnCreate() {
    if (!_data) throw DataError(GetObject().Path() + ": the Skeleton has no data");
    // An animation that another component has already put on track 0 is kept.
    if (_animation.empty() || Current()) return;
    if (!HasAnimation(_animation)) {
        throw DataError(Say("{}: the Skeleton has no animation \"{}\"", GetObject().Path(), Quote{_animation}));
    }
    SetAnimation(0, _animation, _loop);
}

TrackEntry& Skeleton::SetAnimation(size_t track, std::string_view name, bool loop) {
    // An unknown name throws here, before the track is touched.
    const TrackEntry entry{.Action = &_data->Get(name), .Loop = loop};
    std::list<TrackEntry>& entries = TrackAt(track).Entries;
    // Must see the old entry, whose pose the mix starts from. The new one's MixDuration is 0 until
    // the caller sets it on the returned entry.
    BeginMix(track);
    entries = {entry};
    return entries.front();
}

TrackEntry& Skeleton::AddAnimation(size_t track, std::string_view name, bool loop, float delay) {
    if (!Current(track)) return SetAnimation(track, name, loop);
    std::list<TrackEntry>& entries = _tracks[track].Entries;
    if (delay <= 0) {
        const TrackEntry& last = entries.back();
        const float duration = last.Action->Duration;
        // A loop ends with its present pass: with a duration of 2 and 5 seconds played, floor(2.5)
        // is 2 and the delay is 2 * 3 = 6.
        delay = last.Loop ? duration * float(1 + std::floor(last.Elapsed / duration)) : duration;
    }
    return entries.emplace_back(TrackEntry{.Action = &_data->Get(name), .Loop = loop, .Delay = delay});
}

const TrackEntry* Skeleton::Current(size_t track) const {
    return track < _tracks.size() && !_tracks[track].Entries.empty() ? &_tracks[track].Entries.front() : nullptr;
}

const std::vector<Pose>& Skeleton::Poses() {
    Evaluate(_tracks.size());
    return _poses;
}

void Skeleton::Draw(Painter& painter) {
    const Color tint = _color * _materialColor;
    if (!_data || tint.A <= 0) return;
    const Mat4 sheetToWorld = glm::scale(GetObject().LocalToWorld(), Vec3(1, -1, 1) / PixelsPerUnit);
    const std::vector<Pose>& poses = Poses();
    _partToWorld.resize(poses.size());
    for (size_t i = 0; i < poses.size(); ++i) {
        const SkeletonData::Part& part = _data->Parts[i];
        const Pose& pose = poses[i];
        // A parent's matrix is ready, since it comes earlier in the list. The vector has its full
        // size already, so the reference stays valid.
        Mat4& toWorld = _partToWorld[i] = part.Parent ? _partToWorld[*part.Parent] : sheetToWorld;
        if (pose.Move != Vec2(0) || pose.Rotate != 0 || pose.Scale != Vec2(1)) {
            toWorld *= Placement(part.Joint, part.Joint + pose.Move, pose.Rotate, pose.Scale);
        }
        // An inactive part hides its own sprite, while the parts below it still follow its matrix
        // and can be drawn.
        if (pose.Picture && pose.Active) {
            painter.DrawSprite(toWorld * part.Placement, pose.Picture, {pose.Tint * tint, part.Additive});
        }
    }
}

void Skeleton::LateUpdate() {
    const float seconds = Use<Clock>().Delta() * _timeScale;
    // Written this way round to stop on NaN too. A zero or negative time scale holds the tracks
    // still and raises no events.
    if (!(seconds > 0)) return;
    // Raised afterwards, since a listener may change the tracks.
    std::vector<std::string> events;
    for (size_t track = 0; track < _tracks.size(); ++track) Advance(track, seconds, events);
    for (const std::string& name : events) OnEvent(name);
}

Skeleton::Track& Skeleton::TrackAt(size_t index) {
    if (index >= _tracks.size()) _tracks.resize(index + 1);
    return _tracks[index];
}

void Skeleton::Advance(size_t index, float seconds, std::vector<std::string>& events) {
    Track& track = _tracks[index];
    while (!track.Entries.empty()) {
        TrackEntry& entry = track.Entries.front();
        float played = seconds;
        // The next entry's Delay counts in this entry's own seconds. With 1.9 played, a Delay of
        // 2, a TimeScale of 2 and a step of 0.1, this one plays about 0.05 more and leaves the
        // rest to the next. A TimeScale of 0 or less keeps the queue waiting and avoids the
        // division.
        if (track.Entries.size() > 1 && entry.TimeScale > 0) {
            const double untilNext = std::next(track.Entries.begin())->Delay - entry.Elapsed;
            // A hair more, so that rounding cannot leave out an event at the very end.
            played = std::clamp(float(untilNext + 1e-6) / entry.TimeScale, 0.f, seconds);
        }
        entry.Action->Advance(entry.Elapsed, played * entry.TimeScale, entry.Loop, events);
        track.Mixed += played;
        if (played == seconds) return;
        seconds -= played;
        // Comes before the pop, so that the mix starts from the last pose of the entry that ends.
        BeginMix(index);
        track.Entries.pop_front();
    }
}

void Skeleton::BeginMix(size_t index) {
    Track& track = _tracks[index];
    // An entry that never played was never seen: the mix starts where that one's would have.
    if (!track.Entries.empty() && track.Entries.front().Elapsed > 0) {
        // Takes in the lower tracks and a mix still under way, so a mix cut short goes on from the
        // blended pose. Higher tracks stay out, as Evaluate lays them on top.
        Evaluate(index + 1);
        track.From = _poses;
    }
    track.Mixed = 0;
}

void Skeleton::Evaluate(size_t trackCount) {
    _poses = _data->Rest;
    for (const Track& track : std::span(_tracks).first(trackCount)) {
        if (track.Entries.empty()) continue;
        const TrackEntry& entry = track.Entries.front();
        const float time = entry.Action->TimeAt(entry.Elapsed, entry.Loop);
        // The pose so far, from the rest or a lower track, is handed in for whatever the motion
        // has no timeline for.
        for (const auto& [part, motion] : entry.Action->Motions) _poses[part] = motion.At(time, _poses[part]);
        // Also keeps a MixDuration of 0 from the division below. With 0.1 of 0.4 seconds mixed,
        // the pose is a quarter of the way.
        if (track.Mixed >= entry.MixDuration) continue;
        // From is empty until an entry that has played is replaced, so a track's first entry shows
        // at once whatever its MixDuration.
        for (size_t i = 0; i < track.From.size(); ++i) {
            _poses[i] = Lerp(track.From[i], _poses[i], track.Mixed / entry.MixDuration);
        }
    }
}

}  // namespace engine
