#pragma once

#include "engine/System/Application.h"
#include "engine/Util/Strings.h"

namespace Vektal::CurrentBundleVersion {

/// The application's version text, trimmed.
inline std::string Version() {
    return Strings::Trim(Application::Version());
}

} // namespace Vektal::CurrentBundleVersion
