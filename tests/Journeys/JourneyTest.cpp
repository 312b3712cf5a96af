#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "tests/Driver/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>

namespace Vektal {
namespace {

std::filesystem::path Folder() {
    return Resources::ShareFolder() / "tests/Journeys";
}

#ifdef BLIMKS_EMULATED
/// Whether the journey, or a file that it includes, puts the game's files to the test: it damages or fills the disk,
/// wipes the record or plays a level from a file. A journey that only starts the game again over what it saved reads
/// back what the save, record and level tests round-trip under emulation too, and plays the rest on the host.
bool ReadsOrWritesFiles(const std::filesystem::path& file) {
    static const std::regex command(R"(^\s*(disk|damage|wipe-record|level-file)\b)");
    static const std::regex include(R"(^\s*include\s+(\S+))");
    std::ifstream text(file);
    std::smatch found;
    for (std::string line; std::getline(text, line);) {
        if (std::regex_search(line, command) ||
            (std::regex_search(line, found, include) && ReadsOrWritesFiles(Folder() / found[1].str()))) {
            return true;
        }
    }
    return false;
}
#endif

/// Each "<Name>.journey" in this folder; those in sub-folders are only for `include`. Under emulation, only those that
/// read or write the game's files, whose bytes the processor could change: the rest play the game's logic, which is
/// the same on every processor, and run on the host.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().extension() == ".journey") {
#ifdef BLIMKS_EMULATED
            if (!ReadsOrWritesFiles(entry.path())) {
                continue;
            }
#endif
            names.push_back(entry.path().stem());
        }
    }
    std::ranges::sort(names);
    return names;
}

/// Where a journey's pictures go: a folder of its own in the build, emptied before it plays.
std::filesystem::path PicturesOf(const std::string& name) {
    return Resources::ShareFolder().parent_path() / "journeys" / name;
}

/// Plays one journey to its end in a driver of its own: what failed, or nothing.
std::optional<std::string> Play(const std::string& name) {
    std::filesystem::remove_all(PicturesOf(name));
    // Each screenshot holds the frame after it, drawn as a window draws it, to the same frame drawn whole, unless the
    // environment says otherwise (`BLIMKS_CHECK_DRAWN=0`).
    setenv("BLIMKS_CHECK_DRAWN", "1", 0);
    try {
        Driver driver({.scene = GameOptions().scene, .outputFolder = PicturesOf(name)}, std::cout);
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

// A journey runs on any checkout: a path from the root, or from a home folder, would name one machine's files. Its
// pictures go to the folder that the runner gives it, and what it reads is found beside it.
TEST(Journeys, NameNoPathOfOneMachine) {
    const std::regex rooted(R"((^|[\s"'(=,])(~/|/[\w.-]|[A-Za-z]:[\\/]))");
    std::vector<std::string> found;
    for (const auto* folder : {"tests/Journeys", "tests/Access"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::ShareFolder() / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".journey" && extension != ".steps" && extension != ".screens") {
                continue;
            }
            std::ifstream file(entry.path());
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                if (std::regex_search(line, rooted)) {
                    found.push_back(fmt::format(
                        "{}:{}: {}", entry.path().lexically_relative(Resources::ShareFolder()).string(), number, line));
                }
            }
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

} // namespace
} // namespace Vektal
