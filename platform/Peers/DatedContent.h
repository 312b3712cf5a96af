#pragma once

#include "engine/Util/DateTime.h"

#include <string>
#include <string_view>

/// Plain content files that must meet a fresh install in their window write their dates relative to the day they are
/// served: "{{days:+3}}" becomes the UTC time three days from now at the whole hour, as "MM-dd-yyyy HH:mm:ss".
namespace Vektal::DatedContent {

[[nodiscard]] std::string Expand(std::string_view text, DateTime utcNow);

} // namespace Vektal::DatedContent
