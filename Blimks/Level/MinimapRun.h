#pragma once

#include "engine/Core/Enum.h"

#include <optional>
#include <string>

namespace Vektal {

/// The art theme of a minimap event: its map template, its button's label and its levels' background.
enum class MinimapEventType {
    None = 0,
    Generic,
    Fall,
    Winter,
    Halloween,
    Long,
    LongSeasonal,
    LongSeasonalValentines,
    LongSummer,
    LongAutumn,
};
DESCRIBE_ENUM(MinimapEventType, None, Generic, Fall, Winter, Halloween, Long, LongSeasonal, LongSeasonalValentines,
              LongSummer, LongAutumn);

/// What a level and the village's features read of the minimap's event that runs or comes next: its background, its
/// levels, its character. The minimap answers (`MinimapEventManager`), and tells where it is.
class MinimapRun {
public:
    virtual ~MinimapRun() = default;

    /// Null before the minimap has come up.
    [[nodiscard]] static MinimapRun* Running() { return s_running != nullptr ? s_running() : nullptr; }
    static void TellWhereItIs(MinimapRun* (*running)()) { s_running = running; }

    /// `None` without such an event.
    [[nodiscard]] virtual MinimapEventType ActiveOrUpcomingType() = 0;
    /// How many levels its map has; none without such an event.
    [[nodiscard]] virtual std::optional<int> ActiveOrUpcomingLevelCount() = 0;
    /// The text id of its line on the pre-level popup; none without such an event.
    [[nodiscard]] virtual std::optional<std::string> ActiveOrUpcomingPreLevelBlurb() = 0;
    /// The character that it gives, if any.
    [[nodiscard]] virtual std::optional<std::string> ActiveOrUpcomingNpcReward() = 0;
    [[nodiscard]] virtual bool IsActiveEventRoguelike() = 0;
    [[nodiscard]] virtual int GetCurrentEventProgress() const = 0;

private:
    static inline MinimapRun* (*s_running)() = nullptr;
};

} // namespace Vektal
