#include "engine/Storage/Files.h"
#include "tools/Levels/LevelPlayer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace Vektal;
    CLI::App app("Makes, checks and reports on the game's levels. See docs/levels.md.");
    std::string file;
    int plays = 1;
    auto* play = app.add_subcommand("play", "Lets the bot play a level file");
    play->add_option("file", file)->required();
    play->add_option("--plays", plays);
    CLI11_PARSE(app, argc, argv);
    LevelPlayer player;
    const std::string text = Files::Read(file).value();
    for (int seed = 1; seed <= plays; ++seed) {
        const PlayResult result = player.Play(text, seed);
        std::cout << seed << ' ' << static_cast<int>(result.end) << ' ' << result.shots << ' ' << result.fault << '\n';
    }
}
