#pragma once

#include "Blimks/Challenges/ChallengeManager.h"
#include "services/Encryption/SecurePlayerPrefs.h"

#include <initializer_list>

namespace Vektal {

/// Counts the first-time screens of every challenge of both tables as shown on this device, or as not yet shown, so
/// that a test of the village meets none of them, or all.
inline void MarkChallengeNoticesSeen(bool seen = true) {
    for (ChallengeManagerBase* manager :
         std::initializer_list<ChallengeManagerBase*>{AreaChallengeManager::Instance(), ChallengeManager::Instance()}) {
        if (manager == nullptr) {
            continue;
        }
        for (const ChallengeModeData* challenge : manager->Database().GetChallenges()) {
            SecurePlayerPrefs::SetInt(manager->Kind().firstTimeKey + challenge->ID, seen ? 1 : 0);
        }
    }
    SecurePlayerPrefs::Save();
}

} // namespace Vektal
