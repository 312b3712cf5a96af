/*
 * Writes the configuration that makes a saga level the next one.
 */
#include "Blimks/Level/LevelEntry.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void LevelEntry::Describe(Fields<LevelEntry>& fields) {
    fields.Base<BaseGameInitializer>();
}

void LevelEntry::ConfigureRegularLevel(int levelIndex) {
    SetLevelConfiguration(levelIndexKey, levelIndex);
    SetLevelConfiguration(isReplayKey, false);
    SetLevelConfiguration(customSuperType, "");
    // A flag left on by an earlier play of another kind would otherwise stand beside the new
    // index.
    for (const std::string_view otherSource : {isTestingKey, isInfinityMode, isMiniMapLevel}) {
        SetLevelConfiguration(otherSource, false);
    }
}

} // namespace Vektal
