#pragma once

#include "engine/Animation/AnimatedProperty.h"

namespace Vektal {

/// Plays one clip after another on a node tree, for `Animator` and `ClipPlayer`. Between clips it blends, and puts
/// back what the last clip moved and the next does not.
class ClipRunner {
public:
    struct Change {
        float fadeSeconds = 0;
        /// Leaves what the new clip does not animate as it is.
        bool keepPose = false;
        float startTime = 0;
        /// Scales the relative tracks.
        float strength = 1;
    };

    void Begin(Node& root, const AnimationClip& clip, Change change);
    /// Moves on, shows the pose and fires the cues that were passed.
    void Advance(float seconds);
    void ShowPose();

    /// Seconds since the clip's start; a loop counts on.
    [[nodiscard]] double Time() const { return m_time; }
    [[nodiscard]] bool IsFading() const { return m_faded < m_change.fadeSeconds; }
    /// Nothing more would change if it were advanced.
    [[nodiscard]] bool IsAtRest() const;

    /// Throws `DataError` unless everything that the clip names exists under `root`.
    static void Check(Node& root, const AnimationClip& clip);

private:
    struct Binding {
        const std::string* target = nullptr;
        AnimatedProperty property;
        /// Null while it is only returning to rest.
        const AnimationTrack* track = nullptr;
        /// What it was before any clip moved it; empty while no clip does.
        std::optional<Vec4> rest{};
        Vec4 fadeFrom{0};
        const Data* shownValue = nullptr;
    };

    Binding& Bind(const AnimationTrack& track);
    static void ReturnToRest(Binding& binding, float blend);
    void Show(Binding& binding, float clipTime, float blend);
    void FireCues();
    void Fire(const AnimationClip::Cue& cue) const;

    Ref<Node> m_root;
    const AnimationClip* m_clip = nullptr;
    Change m_change;
    std::vector<Binding> m_bindings;
    double m_time = 0;
    float m_faded = 0;
    /// Counts on through the loops.
    std::size_t m_nextCue = 0;
    /// Tells when a callback has begun another clip in the middle of a step.
    int m_beginnings = 0;
};

} // namespace Vektal
