#pragma once

#include "engine/Skeleton/SkeletonPose.h"
#include "engine/Tween/Curve.h"

#include <string>

namespace Vektal {

class Data;
class SkeletonRig;

/// One named movement of a rig: timelines of eased keys, and events. Owned by the rig or skeleton that declares it.
class SkeletonClip {
public:
    struct Cue {
        float time = 0;
        std::string name;
    };

    /// Reads one entry of `clips`; its `like` may name one of `earlier`.
    SkeletonClip(const Data& source, const SkeletonRig& rig, const std::vector<SkeletonClip>& earlier);

    /// Reads `source` into `clips`, in place of any of the same name.
    static void ReadAll(const Data& source, const SkeletonRig& rig, std::vector<SkeletonClip>& clips);
    static const SkeletonClip* Find(const std::vector<SkeletonClip>& clips, std::string_view name);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] float Length() const { return m_length; }
    [[nodiscard]] const std::vector<Cue>& Cues() const { return m_cues; }

    /// Sets what this clip animates and leaves the rest of the pose alone.
    void Apply(float time, SkeletonPose& pose) const;

private:
    enum class Channel { Move, Turn, Scale, Show, Alpha, Tint };

    struct Timeline {
        Channel channel = Channel::Move;
        /// A bone's index or a slot's, by the channel.
        std::size_t target = 0;
        Keyframes<Vec4> keys;
        bool repeats = false;
    };

    static Timeline ReadTimeline(const Data& source, const std::string& target, const SkeletonRig& rig);
    void Put(Timeline timeline);

    std::string m_name;
    float m_length = 0;
    std::vector<Timeline> m_timelines;
    std::vector<Cue> m_cues;
};

} // namespace Vektal
