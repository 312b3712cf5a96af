#pragma once

#include "engine/Data/Resources.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

/// One animated property: "Path:property", where the property is the node's own or a component's described field.
struct AnimationTrack {
    /// As it was written; tracks with the same target animate the same thing.
    std::string target;
    /// For numbers, vectors, colours and switches.
    Keyframes<Vec4> numbers;
    /// The keys as written, for values that cannot be blended, such as sprites.
    std::vector<Keyframes<const Data*>::Key> values;
    const Data* source = nullptr;
    /// Its keys are true and false, which a cross-fade does not hold back.
    bool isSwitch = false;
};

/// Keyed changes to a node tree, with the calls and sounds that go with them. Shared by all who play it.
class AnimationClip : public DataAsset {
public:
    /// A call or a sound at a moment of the clip.
    struct Cue {
        float time = 0;
        bool isSound = false;
        const Data* what = nullptr;
    };

    AnimationClip() = default;
    /// Tracks and cues point into the clip's own data.
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    static void Describe(Fields<AnimationClip>& fields);
    void OnLoaded(const Data& source) override;

    [[nodiscard]] float Length() const { return m_length; }
    [[nodiscard]] bool Loops() const { return m_loop; }
    [[nodiscard]] const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    /// In order of time.
    [[nodiscard]] const std::vector<Cue>& Cues() const { return m_cues; }

private:
    void ReadTrack(const Data& entry);
    void ReadCues(const Data& cues, bool areSounds);

    float m_length = 0;
    bool m_loop = false;
    Ease m_ease = Ease::Linear;
    Data m_trackData;
    Data m_eventData;
    Data m_soundData;
    std::vector<AnimationTrack> m_tracks;
    std::vector<Cue> m_cues;
};

} // namespace Vektal
