#pragma once

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/ClipRunner.h"
#include "engine/Animation/IClipHost.h"

namespace Vektal {

/// Runs a controller's states on its node's tree. Parameters take effect in the next `Animate` step, at most one
/// transition a step. Disabling it pauses it; deactivating its node resets its state and parameters.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    [[nodiscard]] const AnimatorController* Controller() const { return m_controller; }
    /// Starts over with the new controller's default state and parameters.
    void SetController(const AnimatorController* controller);
    /// Who plays the states' `play` clips; unless set, the first one on this node or below it.
    void SetClipHost(IClipHost* host) { m_clipHost = host; }
    [[nodiscard]] float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // A name that the controller lacks reads as zero and is ignored when set.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    [[nodiscard]] int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const;

    /// Jumps to a state in the next step.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Takes a step now; `Advance(0)` makes a trigger or `Play` take effect at once.
    void Advance(float seconds);

    /// During a cross-fade, the state that it is going to. Empty without a controller.
    [[nodiscard]] const std::string& StateName() const;
    [[nodiscard]] bool IsInState(std::string_view name) const { return StateName() == name; }
    /// How many times over the state has played; 1 or more once one that does not loop is over.
    [[nodiscard]] float NormalizedTime() const;
    /// True during a cross-fade.
    [[nodiscard]] bool IsInTransition() const { return m_runner.IsFading(); }
    /// The state has played through and no parameter or `Play` is about to leave it. Safe to wait for right after
    /// setting a trigger.
    [[nodiscard]] bool IsFinished() const;
    /// Seconds that the current state takes.
    [[nodiscard]] float StateLength() const;
    /// Seconds that a state's clip takes; 0 if there is no such state.
    [[nodiscard]] float ClipLength(std::string_view state) const;

    /// Throws `DataError` unless every node, field, method and hosted clip that its states name exists.
    void CheckClips() const;

    /// Raised with the state's name, after its behaviours.
    Event<std::string> StateEnteredEvent;
    Event<std::string> StateExitedEvent;

private:
    struct Jump {
        std::size_t state = 0;
        float normalizedTime = 0;
        float fadeSeconds = 0;
    };

    void Reset();
    void Enter(Jump jump);
    void Pose(Jump jump);
    [[nodiscard]] const AnimatorState* State() const;
    [[nodiscard]] IClipHost* ClipHost() const;
    [[nodiscard]] float LengthOf(const AnimatorState& state) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition) const;
    [[nodiscard]] const AnimatorTransition* FindTransition(float normalizedTime) const;
    void UseTriggers(const AnimatorTransition& transition);
    void SetControllerFromData(Ref<const AnimatorController> controller) { SetController(controller); }
    [[nodiscard]] Ref<const AnimatorController> ControllerRef() const { return m_controller; }

    // What buttons and clip events may call.
    void Trigger(const std::string& name) { SetTrigger(name); }
    void SwitchOn(const std::string& name) { SetBool(name, true); }
    void SwitchOff(const std::string& name) { SetBool(name, false); }
    void PlayState(const std::string& state) { Play(state); }

    /// First, so that the step of an animator at rest touches nothing else.
    bool m_resting = false;
    Ref<const AnimatorController> m_controller;
    Ref<IClipHost> m_clipHost;
    float m_speed = 1;
    bool m_unscaledTime = false;

    std::vector<float> m_values;
    std::size_t m_state = 0;
    /// False until the first step, when the default state's hooks run.
    bool m_entered = false;
    bool m_stepped = false;
    float m_length = 0;
    std::optional<Jump> m_requested;
    ClipRunner m_runner;
};

} // namespace Vektal
