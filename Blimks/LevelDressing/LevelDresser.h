#pragma once

#include "Blimks/Level/LevelEntry.h"
#include "engine/Data/Fields.h"

namespace Vektal {

/// A part of a gameplay scene that suits itself to the level, once the scene's entry has found that.
class LevelDresser : public Component {
public:
    static void Describe(Fields<LevelDresser>& fields) {
        fields.Add("m_gameInitializer", &LevelDresser::m_gameInitializer);
    }

    void OnEnable() override { m_gameInitializer->LevelDataLoaded.Add(this, &LevelDresser::HandleLevelDataLoaded); }
    void OnDisable() override {
        if (m_gameInitializer) {
            m_gameInitializer->LevelDataLoaded.Remove(this, &LevelDresser::HandleLevelDataLoaded);
        }
    }

protected:
    /// With null when there is no level.
    virtual void HandleLevelDataLoaded(int levelIndex, LevelDataPtr levelData) = 0;

    Ref<LevelEntry> m_gameInitializer;
};

} // namespace Vektal
