/*
 * Steps for a state graph: one polls the game clock until its deadline, the others do their work
 * on entry.
 */
#include "engine/Graph/BasicActions.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void WaitAction::Describe(Fields<WaitAction>& fields) {
    fields.Add("seconds", &WaitAction::m_seconds);
}

void WaitAction::OnEnter() {
    // Computed afresh on each entry. With 2 seconds, an entry at 10 finishes in the first update
    // at 12 or later.
    m_endsAt = Time::Now() + m_seconds;
}

void WaitAction::OnUpdate() {
    if (Time::Now() >= m_endsAt) {
        Finish();
    }
}

void BranchAction::Describe(Fields<BranchAction>& fields) {
    fields.Add("condition", &BranchAction::m_condition);
    fields.Add("yesEvent", &BranchAction::m_yesEvent);
    fields.Add("noEvent", &BranchAction::m_noEvent);
}

void BranchAction::OnEnter() {
    SendEventOrFinish(ValueOf(m_condition) ? m_yesEvent : m_noEvent);
}

void CallAction::Describe(Fields<CallAction>& fields) {
    fields.Add("method", &CallAction::m_method);
}

void CallAction::OnEnter() {
    // An exception here skips `Finish`, so the action stays running.
    m_method();
    Finish();
}

} // namespace Vektal
