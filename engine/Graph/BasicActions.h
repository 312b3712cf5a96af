#pragma once

#include "engine/Data/Callback.h"
#include "engine/Graph/GraphAction.h"

namespace Vektal {

/// Finishes after `seconds` of game time.
class WaitAction : public GraphAction {
public:
    static void Describe(Fields<WaitAction>& fields);

    void OnEnter() override;
    void OnUpdate() override;

private:
    float m_seconds = 0;
    double m_endsAt = 0;
};

/// Sends `yesEvent` or `noEvent` by its `condition`; finishes if that one is not set.
class BranchAction : public GraphAction {
public:
    static void Describe(Fields<BranchAction>& fields);

    void OnEnter() override;

private:
    GraphValue<bool> m_condition;
    GraphEvent m_yesEvent;
    GraphEvent m_noEvent;
};

/// Calls a component's `method` and finishes.
class CallAction : public GraphAction {
public:
    static void Describe(Fields<CallAction>& fields);

    void OnEnter() override;

private:
    Callback m_method;
};

} // namespace Vektal
