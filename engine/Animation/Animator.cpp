/*
 * Holds a controller's parameter values, picks transitions by them and has a ClipRunner play the
 * current state's clip on the node. Animate passes the frame time to Advance, which takes a
 * requested jump or else looks for a transition, moves the runner and then works out whether the
 * animator can rest. Enter puts the exit and enter hooks around Pose; these may call back in and
 * reset the animator, so m_entered is tested again after them. States and values are addressed by
 * their index in the controller's lists.
 */
#include "engine/Animation/Animator.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// As a time for FindTransition it is past any finite exit time, so the conditions alone decide.
constexpr float AnyTime = std::numeric_limits<float>::infinity();

} // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Property("controller", &Animator::ControllerRef, &Animator::SetControllerFromData);
    fields.Add("clipHost", &Animator::m_clipHost);
    fields.Add("speed", &Animator::m_speed);
    fields.Add("unscaledTime", &Animator::m_unscaledTime);
    fields.Method("SetTrigger", &Animator::Trigger);
    fields.Method("SwitchOn", &Animator::SwitchOn);
    fields.Method("SwitchOff", &Animator::SwitchOff);
    fields.Method("Play", &Animator::PlayState);
}

// Poses state 0 without marking it as entered, so its hooks still wait for the first Advance. An
// animator that was only paused is still entered and keeps its pose.
void Animator::OnEnable() {
    // Shown at once, in case this frame's animation step is already past.
    if (m_controller && !m_entered) {
        Pose({});
    }
}

void Animator::OnDisable() {
    if (!GetNode()->IsActiveInHierarchy()) {
        Reset();
    }
}

void Animator::Animate() {
    if (!m_resting) {
        // The state's speed comes on top in Advance: 2 here and 0.5 there move the clip by just
        // the frame time.
        Advance((m_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * m_speed);
    }
}

void Animator::SetController(const AnimatorController* controller) {
    m_controller = controller;
    Reset();
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void Animator::Reset() {
    // FindParameter's indices are used on this list unchecked, so it must match the controller's
    // parameters one for one.
    m_values.clear();
    for (const AnimatorParameter& parameter : Parameters()) {
        m_values.push_back(parameter.initial);
    }
    m_state = 0;
    m_entered = false;
    m_stepped = false;
    m_resting = false;
    m_requested.reset();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = m_controller ? m_controller->FindParameter(name) : std::nullopt) {
        // The same value again cannot make a transition due, so it does not wake a resting
        // animator.
        if (std::exchange(m_values[*index], value) != value) {
            m_resting = false;
        }
    } else if (!name.empty()) {
        Log::Debug("{} has no parameter \"{}\"", DebugName(), name);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = m_controller ? m_controller->FindParameter(name) : std::nullopt;
    return index ? m_values[*index] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return m_controller && m_controller->FindParameter(name);
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> none;
    return m_controller ? m_controller->Parameters() : none;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto index = m_controller ? m_controller->FindState(state) : std::nullopt;
    if (!index) {
        Log::Warning("{} has no state \"{}\"", DebugName(), state);
        return;
    }
    // There is no fade, and an earlier request that no step has taken yet is replaced.
    m_requested = Jump{*index, normalizedTime};
    m_resting = false;
}

void Animator::Advance(float seconds) {
    if (!m_controller) {
        m_resting = true;
        return;
    }
    // Taken out before Enter, so that a Play from a hook is kept for the next step. A requested
    // jump skips the transitions and leaves triggers set.
    if (const auto requested = std::exchange(m_requested, std::nullopt)) {
        Enter(*requested);
    } else {
        if (!m_entered) {
            Enter({});
        }
        if (const AnimatorTransition* transition = m_entered ? FindTransition(NormalizedTime()) : nullptr) {
            // Before Enter, because a hook may set the same trigger again for a later transition.
            UseTriggers(*transition);
            Enter({transition->target, 0, transition->fadeSeconds});
        }
    }
    // A hook or an event may have deactivated the node, which resets the animator.
    if (m_entered) {
        m_stepped = true;
        m_runner.Advance(seconds * State()->speed);
    }
    // At rest, time alone can change nothing more. A transition whose conditions hold but whose
    // exit time is 2 keeps the steps going after the clip ends at 1. m_length is compared as well,
    // since a hosted clip may outlast the state's own.
    m_resting = m_entered && !m_requested && m_runner.IsAtRest() && m_runner.Time() >= m_length &&
                FindTransition(AnyTime) == nullptr && !State()->clip->Loops();
}

void Animator::Enter(Jump jump) {
    if (m_entered) {
        const AnimatorState& left = *State();
        for (const auto& behaviour : left.behaviours) {
            behaviour->OnStateExit(*this);
        }
        StateExitedEvent.Invoke(left.name);
        if (!m_entered || IsDestroyed()) {
            m_entered = false;
            return;
        }
    }
    // Set ahead of Pose and the hooks, so that a reset during them is not overwritten.
    m_entered = true;
    const AnimatorState& state = m_controller->States()[jump.state];
    Pose(jump);
    // The state's own clip says whether the hosted one loops.
    if (IClipHost* host = state.hostClip.empty() ? nullptr : ClipHost()) {
        host->PlayClip(state.hostClip, state.clip->Loops(), state.speed * m_speed, jump.fadeSeconds);
    }
    for (const auto& behaviour : state.behaviours) {
        behaviour->OnStateEnter(*this);
    }
    StateEnteredEvent.Invoke(state.name);
}

void Animator::Pose(Jump jump) {
    m_state = jump.state;
    m_stepped = false;
    const AnimatorState& state = *State();
    m_length = LengthOf(state);
    // The runner's time moves at the state's speed, so the fade is scaled to match: 0.2 seconds at
    // speed 2 become 0.4, which are used up in 0.2. A start of 0.5 in a state 3 seconds long is
    // 1.5.
    m_runner.Begin(*GetNode(), *state.clip,
                   {jump.fadeSeconds * state.speed, state.keepPose, jump.normalizedTime * m_length});
    m_runner.ShowPose();
}

const AnimatorState* Animator::State() const {
    return m_controller ? &m_controller->States()[m_state] : nullptr;
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return m_controller ? State()->name : none;
}

float Animator::NormalizedTime() const {
    if (m_length <= 0) {
        // A state without length is over after one step, so a transition with exit time 1 can then
        // leave it.
        return m_stepped ? 1 : 0;
    }
    return static_cast<float>(m_runner.Time() / m_length);
}

bool Animator::IsFinished() const {
    // Time 0 leaves out transitions that wait for a later exit time. A trigger just set for one
    // without a wait keeps this false, while a `next`, with its exit time of 1, does not.
    return !m_controller ||
           (!m_requested && !IsInTransition() && NormalizedTime() >= 1 && FindTransition(0) == nullptr);
}

float Animator::StateLength() const {
    // 3 seconds at speed 1.5 take 2; the animator's own speed is not counted.
    return m_controller ? LengthOf(*State()) / State()->speed : 0;
}

float Animator::ClipLength(std::string_view state) const {
    const auto index = m_controller ? m_controller->FindState(state) : std::nullopt;
    return index ? LengthOf(m_controller->States()[*index]) : 0;
}

void Animator::CheckClips() const {
    if (!m_controller) {
        return;
    }
    const IClipHost* host = ClipHost();
    for (const AnimatorState& state : m_controller->States()) {
        ClipRunner::Check(*GetNode(), *state.clip);
        if (host != nullptr && !state.hostClip.empty() && !host->ClipLength(state.hostClip)) {
            throw DataError(fmt::format("{}: there is no clip \"{}\" to play", DebugName(), state.hostClip));
        }
    }
}

IClipHost* Animator::ClipHost() const {
    return m_clipHost ? m_clipHost.Get() : GetComponentInChildren<IClipHost>(true);
}

float Animator::LengthOf(const AnimatorState& state) const {
    const IClipHost* host = state.hostClip.empty() ? nullptr : ClipHost();
    // The longer one counts: 0.5 seconds of tracks with a hosted clip of 1.2 last 1.2.
    return std::max(state.clip->Length(), host != nullptr ? host->ClipLength(state.hostClip).value_or(0) : 0);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // An empty list holds, which is what a `next` relies on.
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        return condition.HoldsFor(m_values[condition.parameter]);
    });
}

const AnimatorTransition* Animator::FindTransition(float normalizedTime) const {
    const auto isDue = [&](const AnimatorTransition& transition) {
        return normalizedTime >= transition.exitTime && ConditionsHold(transition);
    };
    for (const AnimatorTransition& transition : m_controller->AnyStateTransitions()) {
        // A condition that stays true would start its state over in every step.
        if ((transition.target != m_state || transition.usesTrigger) && isDue(transition)) {
            return &transition;
        }
    }
    const auto& own = State()->transitions;
    const auto found = std::ranges::find_if(own, isDue);
    return found == own.end() ? nullptr : &*found;
}

// Triggers that the taken transition does not name stay set for a later one.
void Animator::UseTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        if (Parameters()[condition.parameter].type == AnimatorParameter::Type::Trigger) {
            m_values[condition.parameter] = 0;
        }
    }
}

} // namespace Vektal
