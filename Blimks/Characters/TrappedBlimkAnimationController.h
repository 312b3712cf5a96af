#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

class Animator;

/// Draws the next idle of a character that is trapped in a bubble, whenever its animator is between two.
class TrappedBlimkAnimationController : public Component {
public:
    static void Describe(Fields<TrappedBlimkAnimationController>& fields);

    void FixedUpdate() override;

private:
    [[nodiscard]] int DrawIdle() const;

    Ref<Animator> m_trappedBlimkAnimator;
    std::vector<int> m_idleWeights;
};

} // namespace Vektal
