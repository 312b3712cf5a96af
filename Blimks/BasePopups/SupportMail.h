#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The mail to support that both hubs' settings offer: the player's words first, then the details that support needs,
/// which the player is asked to keep.
namespace Vektal::SupportMail {

/// A detail's label, such as "Device ID", and its value.
using Details = std::vector<std::pair<std::string_view, std::string>>;

/// The device's and the game's details, with `playerDetails` after the device's id.
[[nodiscard]] Details StandardDetails(Details playerDetails);
[[nodiscard]] std::string Body(const Details& details);
/// The "mailto:" address to the setting `support.email`, with the setting `support.subject`. Spaces are "%20".
[[nodiscard]] std::string Address(const Details& details);
/// Offline, the no-internet notice instead.
void Open(const Details& details);

} // namespace Vektal::SupportMail
