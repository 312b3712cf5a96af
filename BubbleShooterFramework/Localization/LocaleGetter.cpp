/*
 * Reads the device's locale and language, falling back to English for both.
 */
#include "BubbleShooterFramework/Localization/LocaleGetter.h"

#include "engine/Core/OrderedMap.h"
#include "engine/System/Device.h"
#include "engine/Util/Strings.h"

namespace Vektal::LocaleGetter {

std::string GetLocale() {
    // "es_MX" becomes "es-MX".
    const std::string locale = Strings::Replace(Device::Locale(), "_", "-");
    return locale.empty() ? "en" : locale;
}

std::string SystemLanguage() {
    static const OrderedMap<std::string, std::string> names{
        {"fr", "French"}, {"it", "Italian"}, {"de", "German"}, {"es", "Spanish"}, {"nl", "Dutch"}, {"pt", "Portuguese"},
    };
    // The keys are lowercase, so "FR" must be lowered to find "French"; "ja" has no entry and
    // gives "English".
    return names.GetOr(Strings::ToLower(Device::Language()), "English");
}

} // namespace Vektal::LocaleGetter
