/*
 * Joins the age answer and both consent answers into one yes or no.
 */
#include "publisher/Privacy/AdTargeting.h"

#include "publisher/Privacy/AdConsentPopup.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

bool AdTargeting::IsAllowed() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // AgeSet is asked as well because, in the EU, IsMinor reads only a stored mark.
    const bool isAdult = CoppaCompliance::AgeSet() && !CoppaCompliance::IsMinor();
    return isAdult && player != nullptr && player->AcceptConsent && !Halvex::AdConsentPopup::HasRefusedConsent();
}

} // namespace Vektal
