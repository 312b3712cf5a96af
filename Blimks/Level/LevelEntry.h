#pragma once

#include "BubbleShooterFramework/Game/BaseGameInitializer.h"

namespace Vektal {

class BlimksActualGame;

/// Where a level came from. Only a regular one belongs to the saga.
enum class LevelKind { Regular, Practice, Endless, Minimap };

/// What the features see of a gameplay scene's entry: the game's keys of the level configuration, which a hub writes
/// before it loads the scene, and the entry's moments. The entry itself, `BlimkGameInitializer`, is the level flow's.
class LevelEntry : public BaseGameInitializer {
public:
    /// A `std::vector<BoosterType>`.
    static constexpr std::string_view startBoostersKey = "startBoosters";
    /// A flag, for the hubs.
    static constexpr std::string_view isReplayKey = "replayLevel";
    /// A text.
    static constexpr std::string_view customSuperType = "customSuperType";

    static void Describe(Fields<LevelEntry>& fields);
    /// Names a saga level as the next to be played, whatever was played before.
    static void ConfigureRegularLevel(int levelIndex);

    [[nodiscard]] LevelKind Kind() const { return m_kind; }

    /// With -1 and null when there is no such level.
    Event<int, LevelDataPtr> LevelDataLoaded;
    /// Before the controller has been initialised. Not in a test play.
    Event<BlimksActualGame*> ActualGameInstantiated;
    /// It has its board, and has not yet loaded the level.
    Event<BubbleShooter*> BubbleShooterInstantiated;

protected:
    LevelKind m_kind = LevelKind::Regular;
};

} // namespace Vektal
