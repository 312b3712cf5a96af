#pragma once

#include <string>

namespace Vektal::LocaleGetter {

/// The device's locale, such as "es-MX" or "fr"; "en" if it has none.
[[nodiscard]] std::string GetLocale();
/// The English name of the device's language, such as "Spanish"; "English" if it is not known.
[[nodiscard]] std::string SystemLanguage();

} // namespace Vektal::LocaleGetter
