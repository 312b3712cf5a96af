/*
 * Pairs a popup with an action as one queued request, compared by both members and printable with
 * the action's name.
 */
#pragma once

#include "BubbleShooterFramework/Popups/IPopup.h"
#include "engine/Core/Enum.h"

namespace Vektal {

enum class PopupAction { Unknown, Close, CloseAllReset, OpenAndCloseOthers, OpenAndPutOnTopOfStack };
DESCRIBE_ENUM(PopupAction, Unknown, Close, CloseAllReset, OpenAndCloseOthers, OpenAndPutOnTopOfStack);

/// One request in the popup service's queue.
struct PopupCommand {
    [[nodiscard]] std::string ToString() const {
        return fmt::format("PopupCommand [Popup {}, Action {}]", popup ? popup->ToString() : "null", EnumName(action));
    }
    bool operator==(const PopupCommand&) const = default;

    // Null for CloseAllReset, which names no popup; ToString prints that as "null".
    Ref<IPopup> popup;
    PopupAction action = PopupAction::Unknown;
};

} // namespace Vektal
