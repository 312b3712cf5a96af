/*
 * Works out what a pop or a super adds to a goal, how far the goal has come, and what buying the
 * rest costs, from the arguments alone.
 */
#include "model/Events/EventGoal.h"

#include <algorithm>

namespace Vektal::EventGoal {

int PopCount(int bubbleMask, const std::vector<int>& colors) {
    if (colors.empty()) {
        return 1;
    }
    // An entry counts when the bubble has no bit outside it: bubble 0b011 is covered by 0b111 but
    // not by 0b001.
    return static_cast<int>(
        std::ranges::count_if(colors, [bubbleMask](int entry) { return (bubbleMask & ~entry) == 0; }));
}

int SuperCount(const std::vector<std::string>& superTypes, std::string_view super) {
    if (superTypes.empty()) {
        return 1;
    }
    return static_cast<int>(std::ranges::count(superTypes, super));
}

float ProgressRatio(int progress, int amount) {
    if (amount == 0) {
        return progress != 0 ? 1.0F : 0.0F;
    }
    return static_cast<float>(progress) / static_cast<float>(amount);
}

int PayToWinCost(int basePayToWinCost, int progress, int amount) {
    // A goal of 0 would divide by nothing; it is reached as soon as it exists.
    const float ratio = amount > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(amount), 1.0F) : 1.0F;
    float price = static_cast<float>(basePayToWinCost) * (1.0F - 0.5F * std::max(ratio, 0.0F));
    // Takes off the last digit; the final cast drops the fraction. A base of 99 at 1 of 3 goes
    // from 82.5 to 80.5 and then 80.
    price -= static_cast<float>(static_cast<int>(price) % 10);
    return static_cast<int>(price);
}

} // namespace Vektal::EventGoal
