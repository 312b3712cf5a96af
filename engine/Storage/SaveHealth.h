#pragma once

#include <optional>
#include <string_view>

/// What the player must be told of their saves. Each save reports under the name of its file; the game's notice asks
/// what has not been told yet, and tells it once.
namespace Vektal::SaveHealth {

/// How often, in real seconds, the owner of a save that could not be written tries again.
inline constexpr double RetrySeconds = 5;

enum class Notice {
    /// A save could not be read, and its last good copy was taken instead.
    Restored,
    /// A save could not be read, and had no good copy: what it held starts anew.
    Lost,
    /// A save cannot be written at the moment. Its owner keeps trying.
    Unsaved,
};

void Restored(std::string_view save);
void Lost(std::string_view save);
void WriteFailed(std::string_view save);
void Written(std::string_view save);

/// Whether some save could not be written the last time it was tried.
[[nodiscard]] bool IsBehind();
/// What the player has not been told yet: that a save starts anew before that one was restored, and either before
/// that saves are failing.
[[nodiscard]] std::optional<Notice> Untold();
/// Once the player has seen the notice. Failing saves are told of again only after all have been written once more.
void Told(Notice notice);

} // namespace Vektal::SaveHealth
