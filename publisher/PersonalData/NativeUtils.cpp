/*
 * Recognises an operating system by looking for known names in the upper-cased description, and
 * cuts out a version for phones.
 */
#include "publisher/PersonalData/NativeUtils.h"

#include "engine/Util/Strings.h"

namespace Vektal::Halvex::NativeUtils {
namespace {

// Searched in this order, and the first name contained wins: a text with both WINDOWS and PC gives
// WINDOWS.
constexpr auto KnownSystems =
    std::to_array<std::string_view>({"ANDROID", "IOS", "IPHONE", "MAC", "OSX", "WINDOWS", "PC", "FIREOS", "LINUX"});

std::optional<std::string> TextAfter(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? std::nullopt : std::optional(std::string(text.substr(at + marker.size())));
}

std::string AndroidVersion(std::string_view text) {
    const std::size_t slash = text.find('/');
    // With the slash at 0, `slash - 1` below would wrap round and take in the whole text.
    if (slash == std::string_view::npos || slash == 0) {
        return {};
    }
    // Drops the blank before the slash too: ANDROID OS 11 / API-30 leaves ANDROID OS 11, and 11
    // follows "S ". In ANDROID 11 there is no "S ", so "D " finds it.
    const std::string_view release = text.substr(0, slash - 1);
    return TextAfter(release, "S ").value_or(TextAfter(release, "D ").value_or(""));
}

} // namespace

OperatingSystem ParseOperatingSystem(std::string_view description) {
    const std::string text = Strings::ToUpper(description);
    const auto* known = std::ranges::find_if(KnownSystems, [&](auto name) { return Strings::Contains(text, name); });
    if (known == KnownSystems.end()) {
        return {std::string(description), {}};
    }
    if (*known == "ANDROID") {
        return {"ANDROID", AndroidVersion(text)};
    }
    if (*known == "IOS" || *known == "IPHONE") {
        return {"IOS", TextAfter(text, "S ").value_or("")};
    }
    return {std::string(*known), {}};
}

} // namespace Vektal::Halvex::NativeUtils
