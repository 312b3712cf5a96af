/*
 * Turns the raw bones, slots and clips of a rig into indexed lists and a setup pose. `OnLoaded`
 * reads them in that order, because slots name bones and clips name both. A name that is not found
 * fails at the entry that used it.
 */
#include "engine/Skeleton/SkeletonRig.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// A bone as it is written, with its parent still a name; without one it is a root.
struct BoneSource {
    static void Describe(Fields<BoneSource>& fields) {
        fields.Add("parent", &BoneSource::parent);
        fields.Add("at", &BoneSource::at);
        fields.Add("mirror", &BoneSource::mirror);
        fields.Add("level", &BoneSource::level);
    }

    std::optional<std::string> parent;
    Vec2 at{0};
    bool mirror = false;
    bool level = false;
};

struct SlotSource {
    static void Describe(Fields<SlotSource>& fields) {
        fields.Add("bone", &SlotSource::bone);
        fields.Add("pictures", &SlotSource::pictures);
        fields.Add("alpha", &SlotSource::alpha);
    }

    std::string bone;
    std::vector<std::string> pictures;
    float alpha = 1;
};

template <class Part>
std::size_t IndexOf(const std::vector<Part>& parts, std::string_view name, std::string_view kind, const Data& where) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) {
        where.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    }
    return static_cast<std::size_t>(found - parts.begin());
}

} // namespace

void SkeletonRig::Describe(Fields<SkeletonRig>& fields) {
    fields.Add("bones", &SkeletonRig::m_boneSource);
    fields.Add("slots", &SkeletonRig::m_slotSource);
    fields.Add("clips", &SkeletonRig::m_clipSource);
}

void SkeletonRig::OnLoaded(const Data& /*source*/) {
    for (const Data& entry : m_boneSource.Entries()) {
        const auto bone = ReadAs<BoneSource>(entry);
        // Only the bones read so far can be found, so a parent must be written above its child.
        // `SkeletonData::Place` depends on that order.
        const auto parent = bone.parent ? std::optional(BoneIndex(*bone.parent, entry)) : std::nullopt;
        m_bones.push_back({entry.Key(), parent, bone.at, bone.mirror, bone.level});
    }
    // A default `BonePose` is a bone at rest: no move, no turn and a scale of 1.
    m_setupPose.bones.resize(m_bones.size());

    for (const Data& entry : m_slotSource.Entries()) {
        const auto slot = ReadAs<SlotSource>(entry);
        // The setup pose shows picture 0 of each slot, so there has to be one.
        if (slot.pictures.empty()) {
            entry.Fail("a slot needs a picture");
        }
        m_slots.push_back({entry.Key(), BoneIndex(slot.bone, entry), slot.pictures});
        m_setupPose.slots.push_back({.color = Color::White().WithAlpha(slot.alpha)});
    }
    // Comes last because timelines look up bones and slots and take a slot's starting alpha from
    // the setup pose.
    SkeletonClip::ReadAll(m_clipSource, *this, m_clips);
}

std::size_t SkeletonRig::BoneIndex(std::string_view name, const Data& where) const {
    return IndexOf(m_bones, name, "bone", where);
}

std::size_t SkeletonRig::SlotIndex(std::string_view name, const Data& where) const {
    return IndexOf(m_slots, name, "slot", where);
}

} // namespace Vektal
