#pragma once

#include "engine/Data/TypeInfo.h"

#include <array>
#include <map>

namespace Vektal {

/// Where in a frame a module's own work runs.
enum class FramePhase {
    /// After scene changes, before any component: finished network calls report here.
    Services,
    /// Pointer and key events reach the UI.
    Input,
    /// After the components' `FixedUpdate`, in each fixed step.
    Physics,
    /// After updates and routines, before the components' `Animate`: tweens.
    Animation,
    /// After `LateUpdate`.
    Layout,
    /// After the end-of-frame routines, before destroyed objects are freed.
    FrameEnd,
};

/// What the features tell the engine about themselves: the types that data may name, and their hooks.
/// Each feature's `Register<Feature>.cpp` fills it, lowest layer first; it lives as long as the process.
class Registry {
public:
    using Hook = void (*)();
    using Hooks = std::vector<Hook>;

    /// Components, data assets, graph actions: any `Object` that data may name, by its class name.
    template <class... Types>
    void Add() {
        (AddAs(TypeOf<Types>().name, TypeOf<Types>()), ...);
    }
    /// Throws if the name is taken.
    void AddAs(const std::string& name, const TypeInfo& type);
    [[nodiscard]] const TypeInfo* FindType(std::string_view name) const;

    void EachFrame(FramePhase phase, Hook hook) { m_frameHooks.at(static_cast<std::size_t>(phase)).push_back(hook); }
    [[nodiscard]] const Hooks& FrameHooks(FramePhase phase) const {
        return m_frameHooks.at(static_cast<std::size_t>(phase));
    }

    /// When an engine is made, in unit tests too.
    Hooks atStart;
    /// Around the first scene's waking, when the game boots.
    Hooks beforeFirstScene;
    Hooks afterFirstScene;
    /// After the last node is gone, before `PerRun` state is.
    Hooks atStop;

private:
    std::map<std::string, const TypeInfo*, std::less<>> m_types;
    std::array<Hooks, static_cast<std::size_t>(FramePhase::FrameEnd) + 1> m_frameHooks;
};

/// The registry with every feature of the program in it. The build writes this function from the file names.
const Registry& AllFeatures();

} // namespace Vektal
