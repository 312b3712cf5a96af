#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "tests/Driver/Driver.h"

#include <gtest/gtest.h>

#include <iostream>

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

using Journey = testing::TestWithParam<std::string>;

TEST_P(Journey, Runs) {
    try {
        Driver driver({.scene = GameOptions().scene}, std::cout);
        driver.RunFile(Folder() / (GetParam() + ".journey"));
        driver.Finish();
    } catch (const DriverError& error) {
        FAIL() << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(Names()), [](const auto& test) { return test.param; });

} // namespace
} // namespace Vektal
