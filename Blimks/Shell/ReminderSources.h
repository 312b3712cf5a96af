#pragma once

namespace Vektal {

/// Tells the reminders about the endless challenge, the streak, seasonal and minimap events and the village's
/// requests. Each answer is looked up as the game goes away, so the services may start in any order.
void AttachReminderSources();

} // namespace Vektal
