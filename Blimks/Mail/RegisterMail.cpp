/*
 * Registers the component types of the mailbox and the send-lives list with the given registry.
 */
#include "Blimks/Mail/MailItem.h"
#include "Blimks/Mail/MailboxPopup.h"
#include "Blimks/Mail/SendLivesPopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterMail(Registry& registry) {
    registry.Add<MailItem, MailboxPopup, SendLivesItem, SendLivesPopup>();
}

} // namespace Vektal
