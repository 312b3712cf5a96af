/*
 * Adds the account components, together with the publisher's `SignInWithApple` and
 * `AppleSignInService`, to the engine's registry in a single call.
 */
#include "Blimks/Accounts/BlimksAppleSignInButton.h"
#include "Blimks/Accounts/FacebookLike.h"
#include "Blimks/Accounts/SocialConnect.h"
#include "engine/Core/Registry.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "publisher/Accounts/SignInWithApple.h"

namespace Vektal {

void RegisterAccounts(Registry& registry) {
    registry.Add<SignInWithApple, AppleSignInService, BlimksAppleSignInButton, FacebookBadge, SaveProgressPopup,
                 CheckSocialButton, PlaySfxOnFacebookLogin, FacebookLikePopup, FacebookLikeButton>();
}

} // namespace Vektal
