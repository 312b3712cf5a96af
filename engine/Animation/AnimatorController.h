#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/StateBehaviour.h"

namespace Vektal {

struct AnimatorParameter {
    enum class Type { Bool, Int, Float, Trigger };

    std::string name;
    Type type = Type::Bool;
    float initial = 0;
};

struct AnimatorTransition {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        [[nodiscard]] bool HoldsFor(float value) const;

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
    };

    std::size_t target = 0;
    /// All must hold.
    std::vector<Condition> conditions;
    /// The normalised time from which it may be taken.
    float exitTime = 0;
    float fadeSeconds = 0;
    bool usesTrigger = false;
};

struct AnimatorState {
    std::string name;
    /// Never null: a state without one has an empty clip.
    Ref<const AnimationClip> clip;
    /// A clip of the animator's `IClipHost`, which then gives the state its length.
    std::string hostClip;
    float speed = 1;
    float fadeSeconds = 0;
    bool keepPose = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

/// The states, parameters and transitions that any number of animators share. The first state is the default one.
class AnimatorController : public DataAsset {
public:
    static void Describe(Fields<AnimatorController>& fields);
    void OnLoaded(const Data& source) override;

    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return m_states; }
    /// Tried before the current state's own.
    [[nodiscard]] const std::vector<AnimatorTransition>& AnyStateTransitions() const { return m_anyStateTransitions; }
    [[nodiscard]] std::optional<std::size_t> FindParameter(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> FindState(std::string_view name) const;

private:
    void ReadState(const Data& entry);
    void ReadTransitions(const Data& targets, std::vector<AnimatorTransition>& into) const;
    void ReadTransition(const Data& rule, std::size_t target, std::vector<AnimatorTransition>& into) const;
    void ReadCondition(std::string_view text, const Data& source, AnimatorTransition& into) const;
    [[nodiscard]] std::size_t RequireState(const std::string& name, const Data& source) const;

    Data m_parameterData;
    Data m_stateData;
    Data m_anyStateData;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_anyStateTransitions;
    std::vector<std::unique_ptr<AnimationClip>> m_ownClips;
};

} // namespace Vektal
