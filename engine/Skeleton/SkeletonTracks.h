#pragma once

#include "engine/Core/Event.h"
#include "engine/Skeleton/SkeletonClip.h"

namespace Vektal {

class SkeletonData;

/// A clip on a track.
struct TrackEntry {
    [[nodiscard]] const std::string& Name() const { return clip->Name(); }
    [[nodiscard]] float Length() const { return clip->Length(); }

    const SkeletonClip* clip = nullptr;
    std::size_t track = 0;
    bool loop = false;
    /// Seconds since it began, over all loops. Setting it skips the events in between.
    float time = 0;
    float speed = 1;
};

/// What a skeleton is playing. Higher tracks override the lower ones where they animate the same thing, and every
/// change fades from the pose of that moment. Advancing only counts time: a pose is worked out when someone asks for
/// it. Part of its `Skeleton`.
class SkeletonTracks {
public:
    static constexpr float DefaultMixSeconds = 0.15f;

    /// A clip reached its end; a looping one does so once in each loop. The handler may change the tracks.
    Event<TrackEntry> Completed;
    /// A clip passed one of its `events`.
    Event<std::string> CueReached;

    /// Empties the tracks, with no fade, and takes clips from `data` from now on. Handlers stay.
    void Reset(const SkeletonData* data);
    /// Ends any fade; the changes before the next `Advance` start none.
    void SkipFade();
    void SetMixSeconds(float seconds) { m_mixSeconds = seconds; }

    /// Replaces what the track plays and has queued. An unknown clip is logged, changes nothing and gives null.
    /// The entry is good until the tracks next change.
    TrackEntry* Play(std::string_view clip, bool loop, std::size_t track = 0);
    /// Plays it when the clip before it next completes; at once on an empty track.
    void Queue(std::string_view clip, bool loop, std::size_t track = 0);
    void Clear(std::size_t track);
    void ClearAll();
    /// Null for an empty track. A clip that has ended stays, holding its last frame.
    [[nodiscard]] TrackEntry* Current(std::size_t track = 0);

    void Advance(float seconds);
    void Evaluate(SkeletonPose& pose) const;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::vector<TrackEntry> queue;
        bool ended = false;
        /// Counts changes of `current`, to notice those that a handler makes.
        unsigned changes = 0;
    };

    [[nodiscard]] const SkeletonClip* RequireClip(std::string_view name) const;
    void Change(std::size_t track, std::optional<TrackEntry> entry);
    void AdvanceTrack(std::size_t track, float seconds);
    void RaiseCues(const TrackEntry& before, float seconds) const;

    const SkeletonData* m_data = nullptr;
    std::vector<Track> m_tracks;
    float m_mixSeconds = DefaultMixSeconds;
    /// Nothing fades until time has passed: there is no earlier pose that anyone has seen.
    bool m_hasAdvanced = false;
    float m_fadeLeft = 0;
    SkeletonPose m_fadeFrom;
    SkeletonPose m_scratch;
};

} // namespace Vektal
