#pragma once

#include <span>
#include <string_view>

namespace Vektal {

/// One entry of the debug console.
struct DebugOption {
    std::string_view name;
    std::string_view category;
    void (*run)();
};

/// The developers' cheats, on the core player store and its timed offers. Only the one for coins saves.
namespace SROptions {

[[nodiscard]] std::span<const DebugOption> All();
/// The category of the tool scenes and popups.
inline constexpr std::string_view ToolsCategory = "Tools";

} // namespace SROptions

} // namespace Vektal
