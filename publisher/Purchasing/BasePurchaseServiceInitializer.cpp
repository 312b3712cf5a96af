/*
 * Connects the purchase service at start and keeps retrying, after waits of 60, 120, 180 and so on
 * up to 900 seconds.
 */
#include "publisher/Purchasing/BasePurchaseServiceInitializer.h"

#include "engine/Core/Scenes.h"
#include "publisher/Purchasing/PurchaseService.h"

#include <algorithm>

namespace Vektal {

void BasePurchaseServiceInitializer::Start() {
    Scenes::KeepAcrossScenes(GetNode());
    PurchaseService::Instance().InitService(
        Skus(), false, WhileAlive(this, [this](bool success) { HandleInitResult(success); }), this);
}

void BasePurchaseServiceInitializer::HandleInitResult(bool success) {
    if (!success) {
        StartRoutine(RetryAfterWait());
    }
}

Routine BasePurchaseServiceInitializer::RetryAfterWait() {
    co_await RealSeconds(m_secondsToWait);
    m_secondsToWait = std::min(m_secondsToWait + FirstWaitSeconds, LongestWaitSeconds);
    if (m_secondsToWait < 11) {
        m_secondsToWait = 10;
    }
    // No callback is needed: the service kept the one from Start, so another failure comes back to
    // HandleInitResult and starts the next wait.
    PurchaseService::Instance().InitService(Skus(), false, {}, this);
}

} // namespace Vektal
