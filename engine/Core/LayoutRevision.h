#pragma once

#include <cstdint>

/// Counts the changes that can move a layout: a rectangle resized, shown, hidden or reordered, or a text rewritten.
/// Layouts rest while it stands still.
namespace Vektal::LayoutRevision {

namespace Detail {
inline constinit std::uint64_t count = 1;
} // namespace Detail

[[nodiscard]] inline std::uint64_t Current() {
    return Detail::count;
}
inline void Advance() {
    ++Detail::count;
}

} // namespace Vektal::LayoutRevision
