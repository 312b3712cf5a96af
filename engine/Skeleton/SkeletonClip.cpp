/*
 * Reads clips from data and, for a given time, writes their values into a pose. A clip is built by
 * copying the clip it is `like`, if there is one, and then putting its own timelines in. Bones,
 * slots and pictures are turned from names into indices while reading, so playing a clip looks
 * nothing up, and a clip fits only poses laid out by the rig it was read with.
 */
#include "engine/Skeleton/SkeletonClip.h"

#include "engine/Skeleton/SkeletonRig.h"
#include "engine/Util/Strings.h"

#include <fmt/core.h>

#include <array>

namespace Vektal {

namespace {

// A single number is written bare, not as a list, and fills all four components; `Apply` takes it
// from `x`. Longer values need exactly `count` items and leave the rest at 0, so a move of 3 and 5
// becomes (3, 5, 0, 0).
Vec4 ReadNumbers(const Data& data, std::size_t count) {
    if (count == 1) {
        return Vec4(static_cast<float>(data.Number()));
    }
    if (data.Items().size() != count) {
        data.Fail(fmt::format("a key here is a list of {} numbers", count));
    }
    Vec4 numbers(0);
    for (std::size_t i = 0; i < count; ++i) {
        numbers[static_cast<int>(i)] = static_cast<float>(data.Items()[i].Number());
    }
    return numbers;
}

// The picture becomes its index in the slot's own list, held as a float because every key is a
// `Vec4`. In a slot with the pictures "open" and "closed", "closed" gives 1.
Vec4 ReadPicture(const Data& entry, const SkeletonRig::Slot& slot) {
    const auto found = std::ranges::find(slot.pictures, entry.Text());
    if (found == slot.pictures.end()) {
        entry.Fail(fmt::format("the slot \"{}\" has no picture \"{}\"", slot.name, entry.Text()));
    }
    return Vec4(static_cast<float>(found - slot.pictures.begin()));
}

} // namespace

SkeletonClip::SkeletonClip(const Data& source, const SkeletonRig& rig, const std::vector<SkeletonClip>& earlier) {
    // The copy overwrites every member, so it comes before the name and all other entries. Only
    // clips already read can be found here.
    if (const Data* like = source.Find("like")) {
        const SkeletonClip* model = Find(earlier, like->Text());
        if (model == nullptr) {
            like->Fail(fmt::format("there is no clip \"{}\" before this one", like->Text()));
        }
        *this = *model;
    }
    m_name = source.Key();

    for (const Data& entry : source.Entries()) {
        if (entry.Key() == "length") {
            m_length = static_cast<float>(entry.Number());
        } else if (entry.Key() == "events") {
            // Events replace the copied list as a whole, while timelines are replaced one by one.
            m_cues.clear();
            for (const Data& cue : entry.Entries()) {
                m_cues.push_back({static_cast<float>(cue.KeyAsData().Number()), cue.Text()});
            }
        } else if (entry.Key() != "like") {
            // One entry may move several targets: "armL armR" with a turn and a move in it gives
            // four timelines.
            for (const std::string& target : Strings::Split(entry.Key(), ' ')) {
                for (const Data& channel : entry.Entries()) {
                    Put(ReadTimeline(channel, target, rig));
                }
            }
        }
    }
    // A copied length counts too. It must be above zero because `SkeletonTracks` divides by it and
    // wraps looping time with it.
    if (m_length <= 0) {
        source.Fail("a clip needs a length");
    }
}

void SkeletonClip::ReadAll(const Data& source, const SkeletonRig& rig, std::vector<SkeletonClip>& clips) {
    for (const Data& entry : source.Entries()) {
        SkeletonClip clip(entry, rig, clips);
        // The old clip goes only after the new one is read, so a character's "walk" can be `like`
        // the rig's "walk" that it replaces.
        std::erase_if(clips, [&](const SkeletonClip& other) { return other.m_name == clip.m_name; });
        clips.push_back(std::move(clip));
    }
}

const SkeletonClip* SkeletonClip::Find(const std::vector<SkeletonClip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &SkeletonClip::m_name);
    return found != clips.end() ? &*found : nullptr;
}

void SkeletonClip::Apply(float time, SkeletonPose& pose) const {
    for (const Timeline& timeline : m_timelines) {
        // A repeating timeline wraps at its own last key, not at the clip's length: with that key
        // at 0.5, a time of 1.2 reads 0.2. A lone key at 0 gives no period, and `fmod` by zero
        // would give no number.
        const float period = timeline.repeats ? timeline.keys.EndTime() : 0;
        const Vec4 value = timeline.keys.Evaluate(period > 0 ? std::fmod(time, period) : time);
        const std::size_t target = timeline.target;
        switch (timeline.channel) {
        case Channel::Move:
            pose.bones[target].move = Vec2(value);
            break;
        case Channel::Turn:
            pose.bones[target].turn = value.x;
            break;
        case Channel::Scale:
            pose.bones[target].scale = Vec2(value);
            break;
        case Channel::Show:
            pose.slots[target].picture = static_cast<std::size_t>(value.x);
            break;
        case Channel::Alpha:
            pose.slots[target].color.a = Clamp01(value.x);
            break;
        case Channel::Tint:
            // Tint keeps the alpha and Alpha keeps the tint, so the two can run on one slot in
            // either order.
            pose.slots[target].color = {value.x, value.y, value.z, pose.slots[target].color.a};
            break;
        }
    }
}

SkeletonClip::Timeline SkeletonClip::ReadTimeline(const Data& source, const std::string& target,
                                                  const SkeletonRig& rig) {
    struct Kind {
        std::string_view name;
        Channel channel;
        bool ofBone;
        std::size_t numbers;
        float atRest;
    };
    static constexpr std::array<Kind, 6> kinds{{{"move", Channel::Move, true, 2, 0},
                                                {"turn", Channel::Turn, true, 1, 0},
                                                {"scale", Channel::Scale, true, 2, 1},
                                                {"show", Channel::Show, false, 0, 0},
                                                {"alpha", Channel::Alpha, false, 1, 1},
                                                {"tint", Channel::Tint, false, 3, 1}}};
    // "turn repeat" is looked up as "turn", and the difference from the key is what marks the
    // timeline as repeating.
    const std::string name = Strings::Replace(source.Key(), " repeat", "");
    const auto* kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind == kinds.end()) {
        source.Fail(fmt::format("\"{}\" is not move, turn, scale, show, alpha or tint", source.Key()));
    }

    Timeline timeline;
    timeline.channel = kind->channel;
    timeline.target = kind->ofBone ? rig.BoneIndex(target, source) : rig.SlotIndex(target, source);
    timeline.repeats = name != source.Key();

    std::vector<Keyframes<Vec4>::Key> keys;
    for (const auto& key : ReadKeys(source, 1, Ease::InOutSine)) {
        if (kind->channel == Channel::Show) {
            // Pictures step, since easing from index 0 to 2 would pass through picture 1.
            keys.push_back({key.time, ReadPicture(*key.value, rig.Slots()[timeline.target]), Ease::Step});
        } else {
            keys.push_back({key.time, ReadNumbers(*key.value, kind->numbers), key.ease});
        }
    }
    // A timeline always has a key at the start. If the first turn key is at 0.5, the bone begins
    // there from 0 degrees; a slot's alpha begins from its setup value instead of a fixed one. A
    // channel with no keys thus holds its target at rest, which can cancel a copied timeline.
    if (keys.empty() || keys.front().time > 0) {
        const bool isAlpha = kind->channel == Channel::Alpha;
        keys.insert(keys.begin(), {0, Vec4(isAlpha ? rig.SetupPose().slots[timeline.target].color.a : kind->atRest)});
    }
    timeline.keys = Keyframes<Vec4>(std::move(keys));
    return timeline;
}

// Keeps one timeline for each channel and target, so a clip can change the turn of a copied bone
// and keep its move.
void SkeletonClip::Put(Timeline timeline) {
    std::erase_if(m_timelines, [&](const Timeline& other) {
        return other.channel == timeline.channel && other.target == timeline.target;
    });
    m_timelines.push_back(std::move(timeline));
}

} // namespace Vektal
