/*
 * Takes components through waking, enabling, starting, the steps of a frame and destruction.
 * `RefreshActive` and `Refresh` compare the flags with the state last seen and make the callbacks
 * for what changed. A component that goes live for the first time waits in a queue until
 * `StartWaiting` starts it and enters it in the step lists, which `Run` walks. Destruction gives
 * the farewell callbacks first, then expires the handles, and `EndFrame` frees the buried objects.
 * Callbacks go through `Call`, which logs an exception so that the other components still get
 * their turn.
 */
#include "engine/Core/Lifecycle.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

namespace {

struct StepCallback {
    const char* name;
    void (Component::*method)();
};
// `Run` indexes this with the value of its step, so the order must match that enumeration.
constexpr std::array<StepCallback, StepCount> StepCallbacks{{{"FixedUpdate", &Component::FixedUpdate},
                                                             {"Update", &Component::Update},
                                                             {"Animate", &Component::Animate},
                                                             {"LateUpdate", &Component::LateUpdate}}};

struct Lists {
    /// A component that leaves a step leaves a null, which the next run closes up.
    std::array<std::vector<Component*>, StepCount> steps;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Ref<Object>> doomed;
    // Holds buried objects until `EndFrame`, because loops and callers further up the stack may
    // still have raw pointers to them.
    std::vector<std::unique_ptr<Object>> graveyard;
};
PerRun<Lists> lists;

template <class Callable>
void Call(Component& component, const char* name, const Callable& callable) {
    try {
        std::invoke(callable, component);
    } catch (...) {
        Log::CurrentException(fmt::format("{} of {}", name, component.DebugName()));
    }
}

} // namespace

void Lifecycle::RefreshActive(Node& node) {
    // All flags first: a callback sees the whole tree in its new state, and may change it again.
    std::vector<Component*> changed;
    UpdateActiveFlags(node, changed);
    // All of them wake before the first is enabled, so an `OnEnable` can count on the `Awake` of
    // the others that were activated with it.
    for (Component* component : changed) {
        Wake(*component);
    }
    for (Component* component : changed) {
        // Routines end here only when the node goes inactive; `Refresh` alone, as for a component
        // that is merely disabled, leaves them running.
        if (!component->m_node->m_activeInHierarchy) {
            component->StopAllRoutines();
        }
        Refresh(*component);
    }
}

void Lifecycle::UpdateActiveFlags(Node& node, std::vector<Component*>& changed) {
    // Without a parent only a scene's root can be active, so a detached tree stays inactive
    // whatever its own flags say.
    const bool parentActive = node.m_parent != nullptr ? node.m_parent->m_activeInHierarchy : node.m_isSceneRoot;
    const bool active = parentActive && node.m_activeSelf && !node.m_dying;
    // The flags below depend on this one, so if it has not changed there is nothing to pass down
    // and the descent ends.
    if (std::exchange(node.m_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : node.m_components) {
        changed.push_back(component.get());
    }
    for (const auto& child : node.m_children) {
        UpdateActiveFlags(*child, changed);
    }
}

void Lifecycle::Wake(Component& component) {
    if (!component.m_componentAwake && !component.m_componentDying && component.m_node->m_activeInHierarchy) {
        // Set before the call, so that a refresh from inside `Awake` does not wake it a second
        // time.
        component.m_componentAwake = true;
        Call(component, "Awake", &Component::Awake);
    }
}

void Lifecycle::Refresh(Component& component) {
    Wake(component);
    const bool live =
        component.m_componentEnabled && !component.m_componentDying && component.m_node->m_activeInHierarchy;
    // Stored before the callbacks, so a callback that leads back here with nothing changed returns
    // at once.
    if (std::exchange(component.m_componentLive, live) == live) {
        return;
    }
    if (!live) {
        LeaveSteps(component);
        Call(component, "OnDisable", &Component::OnDisable);
        return;
    }
    // A component that has started before rejoins its steps directly and gets no second `Start`.
    if (component.m_componentStarted) {
        JoinSteps(component);
    } else {
        lists->waitingToStart.emplace_back(&component);
    }
    Call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::OpenScene(Node& root) {
    root.m_isSceneRoot = true;
    RefreshActive(root);
}

void Lifecycle::StartWaiting() {
    auto& waiting = lists->waitingToStart;
    // By index: a `Start` may bring further components to life.
    for (std::size_t i = 0; i < waiting.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = waiting[i];
        // A component switched on, off and on again before its turn is queued twice, and the
        // exchange starts it only once. One that is not live now is passed over unstarted, and
        // `Refresh` queues it again when it comes back to life.
        if (component != nullptr && component->m_componentLive && !std::exchange(component->m_componentStarted, true)) {
            // It joins before `Start`, so that if `Start` disables it, `LeaveSteps` finds its
            // slots and takes it out again.
            JoinSteps(*component);
            Call(*component, "Start", &Component::Start);
        }
    }
    waiting.clear();
}

void Lifecycle::JoinSteps(Component& component) {
    for (std::size_t step = 0; step < StepCount; ++step) {
        if (component.m_typeInfo->steps[step]) {
            // The slot remembers the position, so that leaving needs no search; -1 stands for no
            // slot.
            component.m_stepSlots[step] = static_cast<int>(lists->steps[step].size());
            lists->steps[step].push_back(&component);
        }
    }
}

void Lifecycle::LeaveSteps(Component& component) {
    for (std::size_t step = 0; step < StepCount; ++step) {
        if (const int slot = std::exchange(component.m_stepSlots[step], -1); slot >= 0) {
            // The entry is cleared, not erased, so that a running pass and the slots of the other
            // components keep their positions.
            lists->steps[step][slot] = nullptr;
        }
    }
}

void Lifecycle::Run(Step step) {
    StartWaiting();

    const auto index = static_cast<std::size_t>(step);
    auto& components = lists->steps[index];
    std::size_t count = 0;
    // Closes the gaps and keeps the order: A, null, B becomes A, B, and B's slot goes from 2 to 1.
    // No callback runs in between, so no slot is read while it is out of date.
    for (Component* component : components) {
        if (component != nullptr) {
            component->m_stepSlots[index] = static_cast<int>(count);
            components[count++] = component;
        }
    }
    components.resize(count);

    // Only the first `count` entries run, so a component that joins during the pass waits for the
    // next one. Each entry is read afresh, since callbacks can clear entries or make the list
    // reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = components[i]) {
            Call(*component, StepCallbacks[index].name, StepCallbacks[index].method);
        }
    }
}

void Lifecycle::Broadcast(const char* callback, const std::function<void(Component&)>& call) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        // An earlier callback in this loop may have begun to destroy a later component, so the
        // flags are tested at each turn.
        if (component->m_componentAwake && !component->m_componentDying) {
            Call(*component, callback, call);
        }
    }
}

void Lifecycle::DestroyLater(Object& nodeOrComponent) {
    lists->doomed.emplace_back(&nodeOrComponent);
}

void Lifecycle::SayFarewell(Component& component) {
    // The flag makes `Refresh` see the component as not live, so a live one leaves its steps and
    // gets `OnDisable` before `OnDestroy`. One that never woke gets neither.
    component.m_componentDying = true;
    Refresh(component);
    if (component.m_componentAwake) {
        Call(component, "OnDestroy", &Component::OnDestroy);
    }
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(Node& node) {
    // Marks the node at once, so a callback that destroys it again returns here. The mark also
    // makes the refresh below turn the whole subtree inactive.
    if (node.IsDestroyed() || std::exchange(node.m_dying, true)) {
        return;
    }
    RefreshActive(node);
    for (Component* component : node.GetComponentsInChildren<Component>(true)) {
        // An earlier callback may have moved this one to safety, as pools do.
        if (!component->m_componentDying && component->m_node->IsInside(&node)) {
            SayFarewell(*component);
        }
    }
    // Handles die only now, so that every `OnDestroy` could still reach its relatives.
    node.Search(
        [](Node& part) {
            for (const auto& component : part.m_components) {
                component->Expire();
            }
            part.Expire();
            return false;
        },
        true);
    // A node without a parent is not buried here; freeing it is left to whoever owns it.
    if (node.m_parent != nullptr) {
        Bury(node.Detach());
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.m_componentDying || component.IsDestroyed()) {
        return;
    }
    SayFarewell(component);
    component.Expire();
    auto& siblings = component.m_node->m_components;
    // Looked up only after the farewell, whose callbacks may have changed the node's list of
    // components.
    const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*found));
    siblings.erase(found);
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    lists->graveyard.push_back(std::move(object));
}

void Lifecycle::EndFrame() {
    // Callbacks and destructors can doom or bury further objects, so this repeats until both lists
    // stay empty.
    do {
        for (const Ref<Object>& object : std::exchange(lists->doomed, {})) {
            DestroyImmediate(object.As<Node>());
            DestroyImmediate(object.As<Component>());
        }
        // Lives until the end of the round, so the fibers of dead owners are destroyed first,
        // while the locals of their coroutines can still refer to those owners.
        const auto dead = std::exchange(lists->graveyard, {});
        Detail::Fiber::DropOrphans();
    } while (!lists->doomed.empty() || !lists->graveyard.empty());
}

} // namespace Vektal
