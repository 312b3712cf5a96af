/*
 * Computes easings by folding the enum's regular layout into a family and a form, so only the "in"
 * functions are needed.
 */
#include "engine/Tween/Ease.h"

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtx/easing.hpp>

#include <array>

namespace Vektal {

namespace {

/// The "in" form of each family, in the order of `Ease`. The other two forms are mirror images of it.
constexpr std::array<float (*)(const float&), 9> Families{
    glm::sineEaseIn<float>,    glm::quadraticEaseIn<float>,   glm::cubicEaseIn<float>,
    glm::quarticEaseIn<float>, glm::exponentialEaseIn<float>, glm::circularEaseIn<float>,
    glm::backEaseIn<float>,    glm::elasticEaseIn<float>,     glm::bounceEaseIn<float>,
};

// Must keep the order in which `Ease` lists each family's forms.
enum class Form { In, Out, InOut };
constexpr std::size_t FormCount = 3;

} // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) {
        return 1;
    }
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0) || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    // `OutBack` has index 19: 19 / 3 = 6 picks back, 19 % 3 = 1 picks `Out`.
    const std::size_t index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const auto easeIn = Families.at(index / FormCount);
    const auto form = static_cast<Form>(index % FormCount);
    if (form == Form::InOut) {
        return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
    return form == Form::In ? easeIn(t) : 1 - easeIn(1 - t);
}

} // namespace Vektal
