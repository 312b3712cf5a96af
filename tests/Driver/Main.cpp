/*
 * Turns the command line into the driver's options, plays one script and reports through the exit
 * code: an exception on the way goes to standard error and gives 1.
 */
#include "app/GameOptions.h"
#include "engine/Storage/ProfileLock.h"
#include "tests/Driver/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace Vektal;

    GameOptions game;
    std::uint64_t seed = 1;
    std::string script;
    CLI::App commandLine("Plays Blimks without a window, as a script tells it to. See docs/testing.md.");
    game.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "Seeds the game's randomness");
    commandLine.add_option("script", script, "The script's file, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Driver::Options options{game.ForEngine(), game.scene, game.size};
        options.engine.seed = seed;
        // Declared before the driver and so destroyed after it: the profile stays locked until the
        // game is gone.
        std::optional<ProfileLock> lock;
        if (game.profile.empty()) {
            options.engine.dataFolder.clear();
        } else {
            lock.emplace(options.engine.dataFolder);
        }
        Driver driver(std::move(options), std::cout);
        if (script == "-") {
            driver.RunScript(std::cin, "input");
        } else {
            driver.RunFile(script);
        }
        // Within the try, as what the game logs while quitting can still fail the script.
        driver.Finish();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
