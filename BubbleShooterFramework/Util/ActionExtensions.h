#pragma once

#include "engine/Core/Event.h"

/// Calls whose failure must not stop the caller: the error is logged and goes no further.
namespace Vektal::ActionExtensions {

template <class... Args>
void Dispatch(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    event.InvokeSafely(args...);
}

template <class... Parameters, class... Args>
void Dispatch(const std::function<void(Parameters...)>& action, Args&&... args) {
    try {
        if (action) {
            action(std::forward<Args>(args)...);
        }
    } catch (...) {
        Log::CurrentException("a callback");
    }
}

} // namespace Vektal::ActionExtensions
