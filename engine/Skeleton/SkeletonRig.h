#pragma once

#include "engine/Data/Data.h"
#include "engine/Data/Resources.h"
#include "engine/Skeleton/SkeletonClip.h"

namespace Vektal {

/// The bones, slots and clips that a family of characters shares. It has no pictures: each `SkeletonData` brings its
/// own.
class SkeletonRig : public DataAsset {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        /// The joint, in picture pixels from the character's origin.
        Vec2 at{0};
        /// Turns and sideways moves are reversed, so that one timeline serves both of a pair.
        bool mirror = false;
        /// Undoes its parent's turn, like a hand that keeps a staff upright.
        bool level = false;
    };

    /// A place in the drawing order, which shows one of its pictures at a time; the first, unless a clip says
    /// otherwise.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::vector<std::string> pictures;
    };

    static void Describe(Fields<SkeletonRig>& fields);
    void OnLoaded(const Data& source) override;

    /// Parents come before their children.
    [[nodiscard]] const std::vector<Bone>& Bones() const { return m_bones; }
    /// From back to front.
    [[nodiscard]] const std::vector<Slot>& Slots() const { return m_slots; }
    [[nodiscard]] const std::vector<SkeletonClip>& Clips() const { return m_clips; }
    [[nodiscard]] const SkeletonPose& SetupPose() const { return m_setupPose; }

    /// These fail at `where` when there is none of that name.
    [[nodiscard]] std::size_t BoneIndex(std::string_view name, const Data& where) const;
    [[nodiscard]] std::size_t SlotIndex(std::string_view name, const Data& where) const;

private:
    Data m_boneSource;
    Data m_slotSource;
    Data m_clipSource;

    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<SkeletonClip> m_clips;
    SkeletonPose m_setupPose;
};

} // namespace Vektal
