#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

/// The intro cutscene that a new player sees before the first level. Its panels are scene data, whose own sequence
/// calls `PlayNextSceneBGM` and at its end `SwitchScenes`. In the cohort "B" of the constant FTUE_ABTEST_GROUP the
/// first tap shows the skip hint and any later one starts the level at once.
class CutsceneDirector : public Component {
public:
    static constexpr std::string_view SceneName = "IntroCutscene";
    static constexpr std::string_view SkipCohort = "B";
    static constexpr std::string_view FirstMissionId = "FindVelvina";

    static void Describe(Fields<CutsceneDirector>& fields);

    void Update() override;

    /// Leaves for the first level, once.
    void SwitchScenes();
    void PlayNextSceneBGM();

    [[nodiscard]] int Taps() const { return taps; }

private:
    AudioClip m_nextSceneBGM;
    Ref<Node> m_skipElement;
    int taps = 0;
    bool m_isLeaving = false;
};

/// Bobs an element up and down about where it stands each time it is enabled: half the duration to one end, half to
/// the other, with quadratic easing.
class CutsceneFloatTween : public Component {
public:
    static void Describe(Fields<CutsceneFloatTween>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leg(bool toMin, float delay);

    float m_floatMaxOffset = 0;
    float m_floatMinOffset = 0;
    float m_floatDuration = 0.2F;
    /// Down first.
    bool m_floatUpDown = false;
    float m_floatDurationHalf = 0.1F;
    float m_floatMin = 0;
    float m_floatMax = 0;
    Tween m_tween;
};

/// Removes its node as soon as it is made: what it holds is for the developers' own builds, never a player's.
class DestroyIfNotCheatBuild : public Component {
public:
    static void Describe(Fields<DestroyIfNotCheatBuild>& fields);
    void Awake() override;

private:
    /// Changes nothing on a device.
    bool m_dontDestroyInEditor = false;
};

class DestroyIfNotDevBuild : public Component {
public:
    void Awake() override;
};

} // namespace Vektal
