#pragma once

#include <exception>
#include <string>

namespace Vektal {

/// What the dialog says when the game cannot start.
struct CannotStart {
    std::string title;
    std::string message;
};

/// In the device's language where the reason is known, else the reason as it was given. Needs a running engine, whose
/// profile plays no part.
[[nodiscard]] CannotStart Explain(const std::exception& error);

} // namespace Vektal
