/*
 * Keeps processors in a map keyed by the priority they report, sharing ownership with whoever
 * registered them. The priority is read again on removal, so it must not change while a processor
 * is registered.
 */
#pragma once

#include "engine/Core/Log.h"

#include <map>
#include <memory>

namespace Vektal {

class IProcessor {
public:
    virtual ~IProcessor() = default;
    [[nodiscard]] virtual float Priority() const = 0;
};

/// Processors in ascending order of priority, one for each priority. Null is ignored.
class BubbleShooterProcessorManager {
public:
    /// Replaces one of the same priority.
    void RegisterProcessor(const std::shared_ptr<IProcessor>& processor) {
        if (processor) {
            m_processors[processor->Priority()] = processor;
        }
    }

    // Removes only the very instance that is registered. If B has replaced A at priority 2,
    // unregistering A logs an error and leaves B in place, while an unused priority is passed over
    // silently.
    void UnregisterProcessor(const std::shared_ptr<IProcessor>& processor) {
        const auto found = processor ? m_processors.find(processor->Priority()) : m_processors.end();
        if (found == m_processors.end()) {
            return;
        }
        if (found->second == processor) {
            m_processors.erase(found);
        } else {
            Log::Error("processor mismatch");
        }
    }

    [[nodiscard]] const std::map<float, std::shared_ptr<IProcessor>>& Processors() const { return m_processors; }

private:
    std::map<float, std::shared_ptr<IProcessor>> m_processors;
};

} // namespace Vektal
