#include "Blimks/Characters/TrappedBlimkAnimationController.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

#include <numeric>

namespace Vektal {

void TrappedBlimkAnimationController::Describe(Fields<TrappedBlimkAnimationController>& fields) {
    fields.Add("m_trappedBlimkAnimator", &TrappedBlimkAnimationController::m_trappedBlimkAnimator);
    fields.Add("idleWeights", &TrappedBlimkAnimationController::m_idleWeights);
}

void TrappedBlimkAnimationController::FixedUpdate() {
    Animator* animator = m_trappedBlimkAnimator;
    if (animator != nullptr && !animator->IsInTransition() && animator->IsInState("Empty")) {
        animator->SetInteger("WhichIdle", DrawIdle());
    }
}

int TrappedBlimkAnimationController::DrawIdle() const {
    int ticket = Random::Cosmetic().Range(0, std::reduce(m_idleWeights.begin(), m_idleWeights.end()));
    for (std::size_t index = 0; index < m_idleWeights.size(); ++index) {
        ticket -= m_idleWeights[index];
        if (ticket <= 0) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

} // namespace Vektal
