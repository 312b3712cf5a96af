#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "tests/Driver/Driver.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace Vektal {
namespace {

std::filesystem::path Folder() {
    return Resources::ShareFolder() / "tests/Journeys";
}

/// Each "<Name>.journey" in this folder; those in sub-folders are only for `include`.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().extension() == ".journey") {
            names.push_back(entry.path().stem());
        }
    }
    std::ranges::sort(names);
    return names;
}

/// Plays one journey to its end in a driver of its own: what failed, or nothing.
std::optional<std::string> Play(const std::string& name) {
    try {
        Driver driver({.scene = GameOptions().scene}, std::cout);
        driver.RunFile(Folder() / (name + ".journey"));
        driver.Finish();
    } catch (const DriverError& error) {
        return error.what();
    }
    return std::nullopt;
}

using Journey = testing::TestWithParam<std::string>;

TEST_P(Journey, Runs) {
    if (const auto failure = Play(GetParam())) {
        FAIL() << *failure;
    }
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(Names()), [](const auto& test) { return test.param; });

// ctest gives each journey a process of its own, and gtest plays them one after another in one: each must find the
// game as a new process would. A sale button that the first left showing once hid the second's connect badge.
TEST(Journeys, StartCleanAfterAnother) {
    for (const auto& [first, second] : {std::pair<std::string, std::string>{"SocialPushes", "SocialSignInBadge"}}) {
        ASSERT_EQ(Play(first), std::nullopt);
        if (const auto failure = Play(second)) {
            FAIL() << second << " after " << first << ": " << *failure;
        }
    }
}

} // namespace
} // namespace Vektal
