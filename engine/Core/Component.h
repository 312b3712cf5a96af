#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

#include <array>

namespace Vektal {

class Node;
struct TypeInfo;
template <class T>
class Fields;

/// The per-frame callbacks. A component is visited only for those that its class overrides.
enum class Step : std::uint8_t { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr std::size_t StepCount = 4;

/// One piece of behaviour on a node, which owns it. An exception from any callback is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Once, when the node is first active (inside `Instantiate`, after the fields are set), even if disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After updates and routines: the step of animators, skeletons and particles.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    [[nodiscard]] Node* GetNode() const { return m_node; }
    [[nodiscard]] const TypeInfo& GetTypeInfo() const { return *m_typeInfo; }
    [[nodiscard]] std::string DebugName() const override;

    [[nodiscard]] bool IsEnabled() const { return m_componentEnabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_componentLive; }

    /// Runs it to its first wait. It goes on while the component is disabled, and ends when the node is
    /// deactivated or the component destroyed. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after scaled `seconds`, as a routine of this component.
    RoutineHandle CallAfter(double seconds, std::function<void()> action);

    // Short for the same calls on the node; defined in Node.h.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

private:
    friend class Node;
    friend class Lifecycle;

    Node* m_node = nullptr;
    // Beside the class's table, which a walk over the tree reads too.
    bool m_componentEnabled = true;
    bool m_componentAwake = false;
    bool m_componentLive = false;
    bool m_componentStarted = false;
    bool m_componentDying = false;
    const TypeInfo* m_typeInfo = nullptr;
    std::vector<RoutineHandle> m_runningRoutines;
    std::array<int, StepCount> m_stepSlots{-1, -1, -1, -1};
};

/// Destroys it at the end of the frame; until then it works as before. Null is ignored.
void Destroy(Component* component);
/// Destroys it now. Its memory stands until the end of the frame, so the caller may be one of its methods.
void DestroyImmediate(Component* component);

} // namespace Vektal
