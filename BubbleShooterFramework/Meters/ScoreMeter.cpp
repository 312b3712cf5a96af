/*
 * Drives a fill bar and lights its stars. `SetStarFill` stores a threshold and places the star;
 * `SetFillAmount` compares against the thresholds, which start at 0, so they must be set first:
 * even an amount of 0 lights a star whose threshold is 0.
 */
#include "BubbleShooterFramework/Meters/ScoreMeter.h"

#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void ScoreMeterStar::Describe(Fields<ScoreMeterStar>& fields) {
    fields.Add("animator", &ScoreMeterStar::m_animator);
    fields.Add("activeParameter", &ScoreMeterStar::m_activeParameter);
}

void ScoreMeterStar::Activate() {
    // The exchange returns the old flag, so the trigger fires on the first call only. Lowering the
    // amount later does not unlight a star.
    if (!std::exchange(m_isActive, true)) {
        m_animator->SetTrigger(m_activeParameter);
    }
}

void ScoreMeter::Describe(Fields<ScoreMeter>& fields) {
    fields.Add("imageFillMeter", &ScoreMeter::m_imageFillMeter);
    fields.Add("star1", &ScoreMeter::m_star1);
    fields.Add("star2", &ScoreMeter::m_star2);
    fields.Add("star3", &ScoreMeter::m_star3);
    fields.Add("startPosition", &ScoreMeter::m_startPosition);
    fields.Add("endPosition", &ScoreMeter::m_endPosition);
}

void ScoreMeter::SetFillAmount(float amount) {
    m_fillAmount = Clamp01(amount);
    m_imageFillMeter->SetFillAmount(m_fillAmount);
    for (int star = 1; star <= StarCount; ++star) {
        if (StarFill(star) <= m_fillAmount) {
            Star(star)->Activate();
        }
    }
}

void ScoreMeter::SetStarFill(int star, float threshold) {
    m_starFills.at(star - 1) = threshold;
    // Stars count from 1 and the array from 0; `at` throws for a number outside 1 to 3. A
    // threshold of 0.25 stands a quarter of the way from start to end.
    Star(star)->GetNode()->SetPosition(glm::mix(m_startPosition->Position(), m_endPosition->Position(), threshold));
}

ScoreMeterStar* ScoreMeter::Star(int star) const {
    return std::array{m_star1, m_star2, m_star3}.at(star - 1);
}

} // namespace Vektal
