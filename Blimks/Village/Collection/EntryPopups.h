#pragma once

namespace Vektal {

/// An entry into the village opens at most one popup of its own: the day's gift, an event's, a notice's or a sale's.
/// The story's beats, what the level just won has opened (a booster, a location) and the goods that are due are not
/// of these. What opens first takes the entry; a notice that can wait asks first and comes at a later entry, so that
/// a player who comes back finds the village and not a row of offers.
namespace EntryPopups {

/// The village's scene has begun a new entry.
void Begin();
/// No popup of the entry's own has opened yet.
[[nodiscard]] bool Free();
/// One has opened.
void Take();
/// How many have opened at this entry: one at most, unless two that cannot wait came together.
[[nodiscard]] int Count();

} // namespace EntryPopups

} // namespace Vektal
