/*
 * Plays clips on numbered tracks and works out the pose they add up to. Starting, replacing or
 * clearing a clip goes through `Change`, which keeps the pose of that moment to fade from.
 * `Advance` moves time on, raises events and starts queued clips, while `Evaluate` layers the
 * tracks over the setup pose and then mixes in the fade. Handlers may change tracks in the middle
 * of `Advance`, which the `changes` counter reveals.
 */
#include "engine/Skeleton/SkeletonTracks.h"

#include "engine/Skeleton/SkeletonData.h"

#include <utility>

namespace Vektal {

void SkeletonTracks::Reset(const SkeletonData* data) {
    // Without this, clearing would work out a pose to fade from with the old data. The emptied
    // tracks keep their counters, so a reset made by a handler is noticed.
    SkipFade();
    ClearAll();
    m_data = data;
}

void SkeletonTracks::SkipFade() {
    m_hasAdvanced = false;
    m_fadeLeft = 0;
}

TrackEntry* SkeletonTracks::Play(std::string_view clip, bool loop, std::size_t track) {
    const SkeletonClip* found = RequireClip(clip);
    if (found == nullptr) {
        return nullptr;
    }
    // Tracks below a new one are created empty. Growing may move the entries, which ends the life
    // of earlier pointers from `Current`.
    m_tracks.resize(std::max(m_tracks.size(), track + 1));
    m_tracks[track].queue.clear();
    Change(track, TrackEntry{found, track, loop});
    return Current(track);
}

void SkeletonTracks::Queue(std::string_view clip, bool loop, std::size_t track) {
    if (Current(track) == nullptr) {
        Play(clip, loop, track);
    } else if (const SkeletonClip* found = RequireClip(clip)) {
        m_tracks[track].queue.push_back({found, track, loop});
    }
}

void SkeletonTracks::Clear(std::size_t track) {
    if (Current(track) != nullptr) {
        m_tracks[track].queue.clear();
        Change(track, std::nullopt);
    }
}

void SkeletonTracks::ClearAll() {
    for (std::size_t track = 0; track < m_tracks.size(); ++track) {
        Clear(track);
    }
}

TrackEntry* SkeletonTracks::Current(std::size_t track) {
    return track < m_tracks.size() && m_tracks[track].current ? &*m_tracks[track].current : nullptr;
}

void SkeletonTracks::Advance(float seconds) {
    m_hasAdvanced = true;
    m_fadeLeft = std::max(0.0f, m_fadeLeft - seconds);
    // The size is read again on each pass, since a handler may add tracks.
    for (std::size_t track = 0; track < m_tracks.size(); ++track) {
        if (m_tracks[track].current) {
            AdvanceTrack(track, seconds * m_tracks[track].current->speed);
        }
    }
}

void SkeletonTracks::Evaluate(SkeletonPose& pose) const {
    pose = m_data->Rig().SetupPose();
    for (const Track& track : m_tracks) {
        if (const auto& entry = track.current) {
            // A looping clip wraps, and one that plays once holds its last frame while its time
            // runs on.
            const float length = entry->Length();
            entry->clip->Apply(entry->loop ? std::fmod(entry->time, length) : std::min(entry->time, length), pose);
        }
    }
    if (m_fadeLeft > 0) {
        // The old pose's share falls from 1 to 0: with a mix of 0.15 seconds and 0.05 left, it is
        // a third.
        pose.BlendTowards(m_fadeFrom, InverseLerp(0, m_mixSeconds, m_fadeLeft));
    }
}

const SkeletonClip* SkeletonTracks::RequireClip(std::string_view name) const {
    const SkeletonClip* clip = m_data != nullptr ? m_data->FindClip(name) : nullptr;
    if (clip == nullptr) {
        Log::Error("The skeleton has no clip \"{}\".", name);
    }
    return clip;
}

void SkeletonTracks::Change(std::size_t track, std::optional<TrackEntry> entry) {
    if (m_hasAdvanced) {
        // Must run before the new entry is set. It goes through `m_scratch` because a fade still
        // under way reads `m_fadeFrom`; the new fade then starts from the mixed pose.
        Evaluate(m_scratch);
        std::swap(m_fadeFrom, m_scratch);
        m_fadeLeft = m_mixSeconds;
    }
    m_tracks[track].current = entry;
    m_tracks[track].ended = false;
    ++m_tracks[track].changes;
}

// Handlers may add tracks, so no reference into `m_tracks` is kept across an event.
void SkeletonTracks::AdvanceTrack(std::size_t track, float seconds) {
    const TrackEntry before = *m_tracks[track].current;
    const unsigned changes = m_tracks[track].changes;
    const auto replaced = [&] { return m_tracks[track].changes != changes; };

    TrackEntry now = before;
    now.time += seconds;
    // The new time is stored before any event, so handlers see it, while `RaiseCues` gets the old
    // entry to know where the step began.
    m_tracks[track].current = now;
    RaiseCues(before, seconds);
    if (replaced()) {
        return;
    }

    const float length = now.Length();
    // A loop ends when the count of whole loops grows: with a length of 2, going from 3.9 to 4.1
    // takes it from 1 to 2.
    const bool atEnd = now.loop ? std::floor(now.time / length) > std::floor(before.time / length) : now.time >= length;
    // Set before the event, so that a change by the handler can clear it again. It keeps a clip
    // that holds its last frame from completing twice.
    const bool alreadyEnded = std::exchange(m_tracks[track].ended, atEnd && !now.loop);
    if (atEnd && !alreadyEnded) {
        Completed.Invoke(now);
    }
    // A clip that the handler started wins over the queue. One queued behind a clip that has
    // already ended starts on the next advance.
    if (auto& queue = m_tracks[track].queue; atEnd && !replaced() && !queue.empty()) {
        const TrackEntry next = queue.front();
        queue.erase(queue.begin());
        Change(track, next);
    }
}

void SkeletonTracks::RaiseCues(const TrackEntry& before, float seconds) const {
    // A handler may swap the skeleton's data, and the clip with it.
    const unsigned changes = m_tracks[before.track].changes;
    const float length = before.Length();
    for (const SkeletonClip::Cue& cue : before.clip->Cues()) {
        // Finds the cue's first turn at or after the old time. With a length of 2, a cue at 0.5
        // and a time of 4.4, two loops are added and it is due at 4.5.
        const float loops = before.loop ? std::max(0.0f, std::ceil((before.time - cue.time) / length)) : 0;
        const float due = cue.time + loops * length;
        // The start of the step counts and its end does not, so a cue on the border of two steps
        // is raised once.
        if (due >= before.time && due < before.time + seconds) {
            // The handler gets a copy of the name, as the clip that owns it may be gone before the
            // handler returns.
            CueReached.Invoke(std::string(cue.name));
            if (m_tracks[before.track].changes != changes) {
                return;
            }
        }
    }
}

} // namespace Vektal
