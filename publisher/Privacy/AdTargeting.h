#pragma once

namespace Vektal::AdTargeting {

/// Whether ads may be chosen for this player and the advertising id may leave the device: only for an adult who has
/// accepted the consent popup, and has not refused in the SDK's own dialog.
[[nodiscard]] bool IsAllowed();

} // namespace Vektal::AdTargeting
