#pragma once

#include <functional>
#include <memory>

namespace Vektal {

namespace Detail {
void ResetWhenRunEnds(std::function<void()> reset);
/// Resets every `PerRun` in use, the last made first.
void ResetPerRunState();
} // namespace Detail

/// A static that is made on first use and forgotten when the engine stops, so that a restart within one
/// process (tests, the driver) begins as clean as a new process. Static `Ref`s and `Event`s need none.
template <class T>
class PerRun {
public:
    PerRun() : m_make([] { return std::make_unique<T>(); }) {}
    explicit PerRun(T initial) : m_make([initial = std::move(initial)] { return std::make_unique<T>(initial); }) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!m_value) {
            m_value = m_make();
            Detail::ResetWhenRunEnds([this] { m_value.reset(); });
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_value;
};

} // namespace Vektal
