#pragma once

#include <optional>
#include <stop_token>

namespace Vektal {

/// Owns the cancellation source of one awaited call. It never cancels by itself.
class CancellationTokenHelper {
public:
    /// Throws after `Dispose`.
    [[nodiscard]] std::stop_token CancellationToken() const { return m_source.value().get_token(); }
    void Dispose() { m_source.reset(); }

private:
    std::optional<std::stop_source> m_source{std::in_place};
};

} // namespace Vektal
