/*
 * Implements what components share: switching on and off, running routines and being destroyed.
 * Changes of state and destruction go to `Lifecycle`, while each component lists its own routines
 * so that it can stop them together.
 */
#include "engine/Core/Component.h"

#include "engine/Core/Lifecycle.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// Takes the action by value, so that it lives in the coroutine until the wait is over.
Routine CallLater(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Detail::DescribeComponent(FieldList<Object>& list) {
    Fields<Component>(list).Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

std::string Component::DebugName() const {
    return m_node != nullptr ? fmt::format("{} on {}", ClassName(), m_node->Path()) : ClassName();
}

void Component::SetEnabled(bool enabled) {
    // Before the component has woken only the flag changes, and setting the same value again does
    // nothing.
    if (std::exchange(m_componentEnabled, enabled) != enabled && m_componentAwake) {
        Lifecycle::Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_componentDying || !m_node->IsActiveInHierarchy()) {
        Log::Debug("No routine starts on {}: its node is inactive", DebugName());
        return {};
    }
    // Listed before its first step, which may already deactivate the node.
    const auto fiber = std::move(routine).MakeFiber(this);
    // Drops ended routines at each start, so that the list does not grow with every call.
    std::erase_if(m_runningRoutines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    m_runningRoutines.emplace_back(fiber);
    fiber->ResumeIfDue();
    return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
    // Empties the member first, so that the loop walks a list of its own even if stopping a
    // routine leads to starting another.
    for (const RoutineHandle& handle : std::exchange(m_runningRoutines, {})) {
        handle.Stop();
    }
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> action) {
    return StartRoutine(CallLater(seconds, std::move(action)));
}

void Destroy(Component* component) {
    if (component != nullptr) {
        Lifecycle::DestroyLater(*component);
    }
}

void DestroyImmediate(Component* component) {
    if (component != nullptr) {
        Lifecycle::DestroyNow(*component);
    }
}

} // namespace Vektal
