#pragma once

#include "Blimks/LevelDressing/LevelDresser.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class LevelBackgroundDatabase;
class SpriteRenderer;

/// Chooses the picture behind a level: a boss's den, an event's, or a village location's. A replay keeps its picture.
class LocationBackgroundSetter : public LevelDresser {
public:
    static constexpr const char* defaultLevelBackgroundId = "villageLocation";
    static constexpr const char* vorraskBossBackgroundId = "Vorrask's Castle";
    static constexpr const char* skarnBossBackgroundId = "Skarn's Lair";
    static constexpr const char* halloweenBackgroundId = "Halloween";
    static constexpr const char* blimkberryHillsBackgroundId = "BlimkberriesHills";

    static void Describe(Fields<LocationBackgroundSetter>& fields);

    // An id is empty when there is none.

    /// That of an unlocked location other than the newest.
    [[nodiscard]] std::string GetRandomLevelBackgroundId() const;
    [[nodiscard]] std::string GetLocationLevelBackgroundId(const std::string& locationId) const;
    [[nodiscard]] Sprite GetTexture(const std::string& levelBackgroundId) const;

private:
    void HandleLevelDataLoaded(int levelIndex, LevelDataPtr levelData) override;
    [[nodiscard]] std::string ChooseBackgroundId(int levelIndex, bool isBossLevel) const;

    Ref<SpriteRenderer> m_backgroundQuad;
    Ref<LevelBackgroundDatabase> m_levelBackgroundDatabase;
    /// A boss level lowers this node and the boss's.
    float m_offsetYBossLevel = -0.8f;
    Ref<Node> m_bossAnim;
};

} // namespace Vektal
