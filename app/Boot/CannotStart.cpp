#include "app/Boot/CannotStart.h"

#include "BubbleShooterFramework/Localization/LocaleGetter.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Storage/ProfileLock.h"

namespace Vektal {

CannotStart Explain(const std::exception& error) {
    // The language the player chose is in the preferences, which may be what cannot be reached.
    Localization::SetLanguage(LocaleGetter::SystemLanguage());
    std::string message = error.what();
    if (const auto* profile = dynamic_cast<const ProfileError*>(&error)) {
        const bool inUse = profile->reason == ProfileError::Reason::InUse;
        message =
            Terms::Get(inUse ? "CannotStart_InUse" : "CannotStart_ReadOnly", {{"folder", profile->folder.string()}});
    }
    return {Terms::Get("CannotStart_Title"), message};
}

} // namespace Vektal
