#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/Waits.h"

#include <memory>

namespace Vektal {

/// Something being made for a caller, for a routine to wait on: `co_await request->Loaded()`, then `Result()`.
template <class T>
class ResourceRequest : public std::enable_shared_from_this<ResourceRequest<T>> {
public:
    /// True until the load has called back.
    [[nodiscard]] bool KeepWaiting() const { return m_keepWaiting; }
    /// Ends when `KeepWaiting` turns false.
    [[nodiscard]] Detail::Wait Loaded() {
        return While([self = this->shared_from_this()] { return self->KeepWaiting(); });
    }
    /// Null when the load failed, or when what it made has been destroyed since.
    [[nodiscard]] T* Result() const { return m_result; }

    /// The load's callback.
    void HandleAnimLoaded(T* instance) {
        m_result = instance;
        m_keepWaiting = false;
    }

private:
    bool m_keepWaiting = true;
    Ref<T> m_result;
};

} // namespace Vektal
