#pragma once

#include "engine/Core/Event.h"

#include <functional>

namespace Vektal {

/// What the features above the village tell its drawer (`CollectionPanesController`), which listens while it is
/// enabled, and what they lend it.
struct DrawerEvents {
    /// The missions on offer changed: the missions tab's badge is recounted. The quests raise it.
    static inline Event<> MissionsChanged;
    /// A feature asks for the characters' tab, as a sale's button does.
    static inline Event<> OpenCharacters;
    /// How the quest pane's challenge buttons open a challenge's leaderboard, the area's (true) or the level cap's.
    /// The challenges set it; without them the buttons do nothing.
    static inline std::function<void(bool area)> OpenChallengeLeaderboard;
};

} // namespace Vektal
