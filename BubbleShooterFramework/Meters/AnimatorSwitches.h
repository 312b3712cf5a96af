#pragma once

#include "engine/Animation/StateBehaviour.h"
#include "engine/Core/Node.h"

namespace Vektal {

/// Entering its state fires a trigger on every active animator below the state's own.
class TriggerChildrenAnimatorsOnState : public StateBehaviour {
public:
    static void Describe(Fields<TriggerChildrenAnimatorsOnState>& fields);

    void OnStateEnter(Animator& animator) const override;

private:
    std::string m_triggerName;
};

/// Switches the waiting animation of the animator on its node.
class LoadingBubbles : public Component {
public:
    static void Describe(Fields<LoadingBubbles>& fields);

    [[nodiscard]] bool IsOn() const;
    void SetIsOn(bool isOn);

private:
    std::string m_displayLoadingAnimBool = "isOn";
};

} // namespace Vektal
