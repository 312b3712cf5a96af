/*
 * Turns a clip's raw data into tracks of keys and a time-ordered list of cues. OnLoaded reads the
 * tracks, then the events, then the sounds, and last settles or checks the length. Tracks and cues
 * keep pointers into the clip's own data, so that data must stay in place as long as they are
 * used.
 */
#include "engine/Animation/AnimationClip.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

/// Empty for a value that cannot be blended.
std::optional<Vec4> ReadNumbers(const Data& value) {
    if (value.IsNumber()) {
        // One number fills all four, so a scale of 2 applies to both axes.
        return Vec4(static_cast<float>(value.Number()));
    }
    if (value.IsList()) {
        // Numbers left out of a list keep these defaults: [3, 4] gives (3, 4, 0, 1).
        Vec4 numbers(0, 0, 0, 1);
        // Checked before the loop, whose index would otherwise run past the fourth number.
        if (value.Items().size() > static_cast<std::size_t>(Vec4::length())) {
            value.Fail("a key has four numbers at most");
        }
        for (int index = 0; const Data& item : value.Items()) {
            numbers[index++] = static_cast<float>(item.Number());
        }
        return numbers;
    }
    if (value.IsScalar() && value.Text().starts_with('#')) {
        return Detail::ToNumbers(ReadAs<Color>(value));
    }
    return std::nullopt;
}

bool IsSwitch(const Data& value) {
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

} // namespace

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::m_length);
    fields.Add("loop", &AnimationClip::m_loop);
    fields.Add("ease", &AnimationClip::m_ease);
    fields.Add("tracks", &AnimationClip::m_trackData);
    fields.Add("events", &AnimationClip::m_eventData);
    fields.Add("sounds", &AnimationClip::m_soundData);
}

void AnimationClip::OnLoaded(const Data& source) {
    for (const Data& entry : m_trackData.Entries()) {
        ReadTrack(entry);
    }
    ReadCues(m_eventData, false);
    ReadCues(m_soundData, true);

    // The cues are sorted, so the last one is the latest. ReadTrack has refused empty tracks, so
    // `back` is valid below.
    float end = m_cues.empty() ? 0 : m_cues.back().time;
    for (const AnimationTrack& track : m_tracks) {
        end = std::max(end, track.values.back().time);
    }
    // Settled only after all reading, since ReadTrack needs the length as given. With a last key
    // at 0.8 and a sound at 1.2, a missing length becomes 1.2, while a given length of 1 fails.
    if (m_length <= 0) {
        m_length = end;
    } else if (end > m_length) {
        source.Fail("a key, event or sound lies after the clip's end");
    }
}

void AnimationClip::ReadTrack(const Data& entry) {
    if (entry.IsList() && m_length <= 0) {
        entry.Fail("a list of keys is spread over the clip's length, which is missing; a constant pair is {0: [x, y]}");
    }
    AnimationTrack track{entry.Key(), {}, ReadKeys(entry, m_length, m_ease), &entry};
    if (track.values.empty()) {
        entry.Fail("the track has no keys");
    }
    track.isSwitch = IsSwitch(*track.values.front().value);
    std::vector<Keyframes<Vec4>::Key> keys;
    for (const auto& [time, value, ease] : track.values) {
        if (IsSwitch(*value)) {
            // True and false jump at their key whatever ease it names, as there is nothing between
            // them.
            keys.push_back({time, Vec4(value->Bool() ? 1.0f : 0.0f), Ease::Step});
        } else if (const auto numbers = ReadNumbers(*value)) {
            keys.push_back({time, *numbers, ease});
        }
    }
    // All or nothing: one key without a numeric form leaves `numbers` empty, and AnimatedProperty
    // then refuses the track for a numeric target.
    if (keys.size() == track.values.size()) {
        track.numbers = Keyframes<Vec4>(std::move(keys));
    }
    m_tracks.push_back(std::move(track));
}

void AnimationClip::ReadCues(const Data& cues, bool areSounds) {
    const auto add = [&](float time, const Data& what) {
        if (areSounds) {
            ReadAs<AudioClip>(what);
        }
        // Inserting after equal times keeps the order of reading, so at the same moment events
        // come before sounds.
        m_cues.insert(std::ranges::upper_bound(m_cues, time, {}, &Cue::time), {time, areSounds, &what});
    };
    for (const auto& key : ReadKeys(cues, 0)) {
        // A list under one time gives several cues at that time, in the list's order.
        if (key.value->IsList()) {
            for (const Data& item : key.value->Items()) {
                add(key.time, item);
            }
        } else {
            add(key.time, *key.value);
        }
    }
}

} // namespace Vektal
