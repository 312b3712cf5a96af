/*
 * Turns a controller's data into the lists of parameters, states and transitions that animators
 * read by index. OnLoaded fills them in that order, because conditions look up parameters and
 * transitions look up target states. Condition text is broken down to comparisons of floats here,
 * so that no text is parsed while animating. A name that cannot be found is reported at the entry
 * that wrote it.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Data/Fields.h"

#include <charconv>

namespace Vektal {

namespace {

using Test = AnimatorTransition::Condition::Test;

/// The long form of a transition.
struct Rule {
    static void Describe(Fields<Rule>& fields) {
        fields.Add("when", &Rule::when);
        fields.Add("after", &Rule::after);
        fields.Add("fade", &Rule::fade);
    }

    std::string when;
    float after = 0;
    // Unset takes the target state's own fade, while a written 0 cuts even to a state that has
    // one.
    std::optional<float> fade;
};

/// The pieces of `text`; always at least one.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    // The pieces are views into `text`, so its string must outlive them. "a or b" split at " or "
    // gives "a" and "b"; the separator must not be empty, as it would be found at 0 without end.
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

AnimatorParameter ReadParameter(const Data& entry) {
    using Type = AnimatorParameter::Type;
    if (entry.IsNumber()) {
        // The way it is written decides: 1 is an Int and 1.0 a Float. Both are held as floats.
        const bool isWhole = entry.Text().find('.') == std::string::npos;
        return {entry.Key(), isWhole ? Type::Int : Type::Float, static_cast<float>(entry.Number())};
    }
    // Tested before the last case, which reads whatever is left as a switch.
    if (entry.Text() == "trigger") {
        return {entry.Key(), Type::Trigger, 0};
    }
    return {entry.Key(), Type::Bool, entry.Bool() ? 1.0f : 0.0f};
}

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    // Of several with the same name, the first is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

} // namespace

// Switches and triggers are held as 1 and 0, so the default condition, not equal to 0, reads as
// "is set". Equality is exact, with no tolerance for rounding.
bool AnimatorTransition::Condition::HoldsFor(float value) const {
    switch (test) {
    case Test::Equal:
        return value == operand;
    case Test::NotEqual:
        return value != operand;
    case Test::Less:
        return value < operand;
    case Test::LessOrEqual:
        return value <= operand;
    case Test::Greater:
        return value > operand;
    case Test::GreaterOrEqual:
        return value >= operand;
    }
    return false;
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::m_parameterData);
    fields.Add("states", &AnimatorController::m_stateData);
    fields.Add("any", &AnimatorController::m_anyStateData);
}

void AnimatorController::OnLoaded(const Data& source) {
    std::ranges::transform(m_parameterData.Entries(), std::back_inserter(m_parameters), ReadParameter);
    for (const Data& entry : m_stateData.Entries()) {
        ReadState(entry);
    }
    // Animators start in state 0 without checking that it is there.
    if (m_states.empty()) {
        source.Fail("a controller needs at least one state");
    }

    // Transitions name states further down, so they are read last.
    for (std::size_t index = 0; const Data& entry : m_stateData.Entries()) {
        // ReadState added one state for each entry, so entries and states pair up by position.
        auto& transitions = m_states[index++].transitions;
        if (const Data* targets = entry.Find("to")) {
            ReadTransitions(*targets, transitions);
        }
        if (const Data* next = entry.Find("next")) {
            const std::size_t target = RequireState(next->Text(), *next);
            // Added after the `to` transitions, so that these win when both are due. It has no
            // conditions and waits until the state has played through once.
            transitions.push_back({target, {}, 1, m_states[target].fadeSeconds});
        }
    }
    ReadTransitions(m_anyStateData, m_anyStateTransitions);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(m_parameters, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(m_states, name);
}

void AnimatorController::ReadState(const Data& entry) {
    AnimatorState& state = m_states.emplace_back();
    // Held by pointer, so that its address, which the state keeps, stays the same while the list
    // grows.
    AnimationClip& ownClip = *m_ownClips.emplace_back(std::make_unique<AnimationClip>());
    state.name = entry.Key();
    state.clip = &ownClip;
    for (const Data& field : entry.Entries()) {
        const std::string& key = field.Key();
        // Clip fields may be written straight into a state and then fill its own clip. They are
        // tested first, so a clip field named like one of the keys below would take that key over.
        if (const auto* clipField = TypeOf<AnimationClip>().FindField(key)) {
            // A named clip takes the place of the own one, and what was written in place would
            // never play.
            if (entry.Find("clip") != nullptr) {
                field.Fail("a state that names a clip cannot also write one in place");
            }
            clipField->Apply(ownClip, field, {});
        } else if (key == "clip") {
            ReadValue(field, state.clip, {});
        } else if (key == "play") {
            state.hostClip = field.Text();
        } else if (key == "speed") {
            state.speed = ReadAs<float>(field);
        } else if (key == "fade") {
            state.fadeSeconds = ReadAs<float>(field);
        } else if (key == "keep") {
            state.keepPose = field.Bool();
        } else if (key == "behaviours") {
            ReadValue(field, state.behaviours, {});
        } else if (key != "to" && key != "next") {
            // `to` and `next` are passed over here; OnLoaded reads them once all states exist.
            Detail::FailUnknownField(field, "an animator state");
        }
    }
    // The animator divides by the speed and uses the clip without a null check.
    if (!state.clip || state.speed <= 0) {
        entry.Fail("a state needs a clip that exists and a speed above zero");
    }
    // The fields were applied one by one above, so the clip's own loading step is called by hand,
    // and only after the last of them.
    ownClip.OnLoaded(entry);
}

void AnimatorController::ReadTransitions(const Data& targets, std::vector<AnimatorTransition>& into) const {
    for (const Data& rule : targets.Entries()) {
        ReadTransition(rule, RequireState(rule.Key(), rule), into);
    }
}

void AnimatorController::ReadTransition(const Data& rule, std::size_t target,
                                        std::vector<AnimatorTransition>& into) const {
    // A rule that is plain text is just its conditions, with no exit time and the target's fade.
    const Rule read = rule.IsMap() ? ReadAs<Rule>(rule) : Rule{rule.Text(), 0, std::nullopt};
    // Each alternative becomes a transition of its own, and `and` binds tighter: "a and b or c"
    // gives one that needs a and b and one that needs c, both with the same target, time and fade.
    for (const std::string_view alternative : SplitAt(read.when, " or ")) {
        AnimatorTransition transition{target, {}, read.after, read.fade.value_or(m_states[target].fadeSeconds)};
        // Without conditions the split still gives one empty piece, so a single unconditional
        // transition is added.
        if (!read.when.empty()) {
            for (const std::string_view condition : SplitAt(alternative, " and ")) {
                ReadCondition(condition, rule, transition);
            }
        }
        into.push_back(std::move(transition));
    }
}

void AnimatorController::ReadCondition(std::string_view text, const Data& source, AnimatorTransition& into) const {
    // The spaces belong to the signs: " < " is not found within " <= ", so their order does not
    // matter.
    static constexpr std::array<std::pair<std::string_view, Test>, 6> comparisons{{
        {" == ", Test::Equal},
        {" != ", Test::NotEqual},
        {" < ", Test::Less},
        {" <= ", Test::LessOrEqual},
        {" > ", Test::Greater},
        {" >= ", Test::GreaterOrEqual},
    }};
    constexpr std::string_view negation = "not ";

    AnimatorTransition::Condition condition;
    // "not grounded" becomes grounded == 0. The rest is taken as a bare name, so a comparison
    // cannot follow `not`.
    if (text.starts_with(negation)) {
        text.remove_prefix(negation.size());
        condition.test = Test::Equal;
    } else {
        // "speed > 0.5" leaves "speed" as the name and 0.5 as the operand. Text without a sign
        // passes through as a bare name and keeps the default test.
        for (const auto& [sign, test] : comparisons) {
            if (const auto sides = SplitAt(text, sign); sides.size() == 2) {
                // The number must reach the end of the text, so "3x" is refused.
                if (std::from_chars(sides[1].begin(), sides[1].end(), condition.operand).ptr != sides[1].end()) {
                    source.Fail(fmt::format("\"{}\" is not a number", sides[1]));
                }
                text = sides[0];
                condition.test = test;
            }
        }
    }
    const auto parameter = FindParameter(text);
    if (!parameter) {
        source.Fail(fmt::format("there is no parameter \"{}\"", text));
    }
    condition.parameter = *parameter;
    into.conditions.push_back(condition);
    // One trigger among the conditions is enough to let an any-state transition start its own
    // state over.
    into.usesTrigger |= m_parameters[*parameter].type == AnimatorParameter::Type::Trigger;
}

std::size_t AnimatorController::RequireState(const std::string& name, const Data& source) const {
    const auto state = FindState(name);
    if (!state) {
        source.Fail(fmt::format("there is no state \"{}\"", name));
    }
    return *state;
}

} // namespace Vektal
