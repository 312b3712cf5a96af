#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/PerRun.h"

#include <map>

namespace Vektal {

/// The game-wide event of that name and argument type: the same name with another type is another event.
/// Code raises one with `NamedEvent<int>("Trigger").Invoke(0)`, and flow graphs listen through a `FlowEvent`.
template <class T>
Event<T>& NamedEvent(const std::string& name) {
    static PerRun<std::map<std::string, Event<T>>> events;
    return (*events)[name];
}

} // namespace Vektal
