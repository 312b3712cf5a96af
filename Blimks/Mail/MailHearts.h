#pragma once

#include "engine/Core/Task.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

#include <string>

namespace Vektal {

/// The answers to friends' messages, which outlive the mailbox and the scene that asked for them. An accepted gift is
/// noted in the core player store before the cloud is asked to take it out, and its heart goes in with the note's
/// removal in one save; a gift noted in a run that ended before its answer came is settled at the start of either hub.
/// So a heart is neither lost nor given twice, whatever is torn down or killed in between.
namespace MailHearts {

/// Takes a friend's message out of the cloud's inbox: a gift's heart to the player, or, with `sendLife`, a life to the
/// friend who asked for it. `Unreached` leaves the message where it was; the others mean that it is gone.
Task<InboxAnswer> Answer(std::string mailId, std::string friendId, bool sendLife);

/// Pays the gifts that were accepted, and that the cloud no longer holds; those that it still holds were never taken,
/// and stay in the mailbox. When the cloud cannot be reached, they wait for the next start.
Task<> SettleDue();

} // namespace MailHearts
} // namespace Vektal
