#pragma once

#include "engine/Core/PerRun.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal::Halvex {

/// The live collection record; null while there is no save service, as when a level is played by itself.
inline BlimksPlayerData* FindPlayerRecord() {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    return saves != nullptr ? &saves->GetPlayerData() : nullptr;
}

/// The same for reading: an empty record stands in for a missing one.
inline const BlimksPlayerData& ReadPlayerRecord() {
    static PerRun<BlimksPlayerData> empty;
    const BlimksPlayerData* record = FindPlayerRecord();
    return record != nullptr ? *record : *empty;
}

/// On this device only.
inline void SavePlayerRecord() {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->Save(false);
    }
}

} // namespace Vektal::Halvex
