#include "engine/Window/SdlHost.h"

#include "engine/Core/Log.h"
#include "engine/Util/Strings.h"

#include <SDL.h>

namespace Vektal {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

std::string SdlHost::ClipboardText() {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlHost::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool SdlHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        // As where no program opens web pages: the link stays where it is, and the log says why.
        Log::Warning("Could not open \"{}\": {}", Strings::EscapeUrl(url), SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlHost::PreferredLocale() {
    const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || first->language == nullptr) {
        return {};
    }
    return first->country != nullptr ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

} // namespace Vektal
