#pragma once

#include <string>
#include <unordered_set>

namespace Vektal::ExcludeFilesConstants {

/// The names that earlier versions used, which are never downloaded even when they are listed. Case matters.
[[nodiscard]] const std::unordered_set<std::string>& ExcludedFiles();

} // namespace Vektal::ExcludeFilesConstants
