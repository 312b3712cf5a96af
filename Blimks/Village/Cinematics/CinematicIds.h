#pragma once

#include <string>
#include <string_view>

/// The dialogues that the village's scripted flows ask for by id. Each is in the catalogue with its texts in every
/// language.
namespace Vektal::CinematicIds {

/// A newly unlocked character's dialogue: "<character id>_UnlockDialog". The village flow puts it in its variable
/// `UnlockDialogVariable` for `DoDialogueAction`.
[[nodiscard]] inline std::string UnlockDialogOf(std::string_view npcId) {
    return fmt::format("{}_UnlockDialog", npcId);
}
inline constexpr std::string_view UnlockDialogVariable = "unlockNPCDialog";
/// The reminder whose only line says how many mandatory decorations are still to place: "{0}".
inline constexpr std::string_view BuyDecorationReminder2 = "BuyDecorationReminderFTUE_Dialog2";

} // namespace Vektal::CinematicIds
