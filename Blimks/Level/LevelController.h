#pragma once

#include "Blimks/Level/LevelEntry.h"
#include "BubbleShooterFramework/Game/Game.h"

namespace Vektal {

enum class BoosterType;
class NamedPopup;

/// What the features see of the level controller: one attempt at a level, from its set-up to the way out of the scene.
/// The controller itself, `BlimksActualGame`, is the level flow's, which composes the level's popups; the features
/// reach it through this base.
class LevelController : public Game {
public:
    /// The village's first level, which comes before the saga.
    static constexpr int IntroLevelIndex = -1;

    static void Describe(Fields<LevelController>& fields);
    /// Null outside the two gameplay scenes, and in a test play.
    [[nodiscard]] static LevelController* Current();
    /// The furthest level that the player may play in the hub of the level being played (the map's, with none), counted
    /// from 1. What a level offers (the super meter, the boosters) unlocks by it: a village level is reached by the
    /// village's own line of levels, wherever the map's stands.
    [[nodiscard]] static int FurthestLevelNumber();

    /// From 0.
    [[nodiscard]] int LevelIndex() const { return m_levelIndex; }
    /// From 1, which is also what the intro level counts as.
    [[nodiscard]] int LevelNumber() const { return std::max(m_levelIndex, 0) + 1; }
    [[nodiscard]] LevelKind Kind() const { return m_kind; }
    [[nodiscard]] virtual bool IsVillageLevel() const = 0;

    /// Keeps the shooter's input off while that popup shows.
    virtual void PauseWhileShown(NamedPopup& popup) const = 0;
    virtual void OpenLevelInfoPopup() const = 0;
    virtual void OpenLoseRetry() const = 0;
    /// A video on the village's pre-level or lose popup has given one.
    virtual void HandleRandomBoosterAwarded(BoosterType type) const = 0;

    /// The level is won and the victory popups are on their way: the HUD's moment to leave.
    Event<> VictoryEvent;

protected:
    int m_levelIndex = 0;
    LevelKind m_kind = LevelKind::Regular;
};

} // namespace Vektal
