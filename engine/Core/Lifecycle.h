#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Calls the components' callbacks at the right moments, and frees what has been destroyed. The engine's own.
class Lifecycle {
public:
    /// Brings a tree in line after its active flag or its parent has changed.
    static void RefreshActive(Node& node);
    /// Wakes, enables or disables a component, as its flags and its node's now ask.
    static void Refresh(Component& component);
    /// Makes a built tree a scene, and wakes it.
    static void OpenScene(Node& root);

    static void Run(Step step);
    /// Every component that has woken, persistent ones last.
    static void Broadcast(const char* callback, const std::function<void(Component&)>& call);

    static void DestroyLater(Object& nodeOrComponent);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    /// Keeps a destroyed object's memory until the end of the frame.
    static void Bury(std::unique_ptr<Object> object);
    static void EndFrame();

private:
    static void UpdateActiveFlags(Node& node, std::vector<Component*>& changed);
    static void Wake(Component& component);
    static void StartWaiting();
    static void JoinSteps(Component& component);
    static void LeaveSteps(Component& component);
    static void SayFarewell(Component& component);
};

} // namespace Vektal
