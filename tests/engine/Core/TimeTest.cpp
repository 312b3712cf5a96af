#include "engine/Core/Time.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Vektal {
namespace {

/// How many fixed steps each of the next frames runs, at sixty frames a second.
std::vector<int> FixedStepsPerFrame(int frames) {
    std::vector<int> steps;
    for (int frame = 0; frame < frames; ++frame) {
        Time::Detail::BeginFrame(1.0f / 60);
        int count = 0;
        while (Time::Detail::NextFixedStep()) {
            ++count;
        }
        steps.push_back(count);
    }
    return steps;
}

// A level that starts after some frames of another steps its physics on the same frames as one that starts first.
TEST(TimeTest, FixedStepsStartOverInTheSamePhaseWhateverRanBefore) {
    std::vector<int> first;
    for (const int before : {0, 1, 2, 3, 4, 5, 7, 6000}) {
        Time::Detail::Reset();
        FixedStepsPerFrame(before);
        Time::RestartFixedSteps();
        const std::vector<int> steps = FixedStepsPerFrame(60);
        if (first.empty()) {
            first = steps;
            EXPECT_EQ(std::reduce(steps.begin(), steps.end()), 50);
        }
        EXPECT_EQ(steps, first) << "after " << before << " frames";
    }
    Time::Detail::Reset();
}

} // namespace
} // namespace Vektal
