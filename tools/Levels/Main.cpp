/*
 * Turns the command line into one call of `LevelMaker::Generate`, `Check` or `Report`, which share
 * a single `Options`. The environment may lower the job count before that call. A false result or
 * an exception exits with 1, a malformed job cap or range with 2.
 */
#include "tools/Levels/Maker.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <regex>

int main(int argc, char** argv) {
    using namespace Vektal;
    CLI::App app("Makes, checks and reports on the game's levels. See docs/levels.md.");
    app.require_subcommand(1);
    // Lets `--root` and `--jobs` also follow the subcommand's name. Subcommands inherit this when
    // they are added, so it has to come first.
    app.fallthrough();
    LevelMaker::Options options;
    app.add_option("--root", options.root, "The checkout whose levels these are")->capture_default_str();
    app.add_option("--jobs", options.jobs, "How many games play at once; BLIMKS_JOBS caps it")->capture_default_str();

    auto* generate = app.add_subcommand("generate", "Lays out the levels of the recipe, measures them and writes them");
    generate->add_option("--plays", options.plays, "Plays of each level by the bot")->capture_default_str();
    generate->add_option("--only", options.only,
                         "Only the levels whose names begin so, as minimap_, or the map's levels of a range, as 1-30");
    std::vector<std::string> ranges;
    LevelMaker::Selection selection;
    auto* check = app.add_subcommand("check", "Replays each level's winning seed");
    check->add_option("ranges", ranges, "FIRST-LAST or N: saga levels with their variants; all levels without");
    check->add_flag("--spread", selection.spread, "Also the first level with each kind of bubble, goal and playlist");
    check->add_option("--only", options.only, "Also the levels whose names begin so, as minimap_");
    std::filesystem::path folder = "build/level-report";
    auto* report = app.add_subcommand("report", "Prints the win rates, and draws the curve and the contact sheets");
    report->add_option("--out", folder, "Where the pictures go")->capture_default_str();
    // Returns from `main` itself on `--help` or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    // As for every script that runs jobs side by side, so that a shared machine can hold them all back at once.
    if (const char* cap = std::getenv("BLIMKS_JOBS"); cap != nullptr && *cap != '\0') {
        try {
            // The cap only ever lowers the count: 8 jobs with a cap of 3 give 3, 2 jobs stay 2,
            // and a cap of 0 still leaves 1.
            options.jobs = std::min(options.jobs, std::max(1, std::stoi(cap)));
        } catch (const std::exception&) {
            std::cerr << "BLIMKS_JOBS is a number of jobs, not '" << cap << "'.\n";
            return 2;
        }
    }

    try {
        if (*generate) {
            // False can also mean that the levels were written but their curve has faults.
            return LevelMaker::Generate(options, std::cout) ? 0 : 1;
        } else if (*check) {
            for (const std::string& range : ranges) {
                std::smatch match;
                if (!std::regex_match(range, match, std::regex(R"((\d+)(?:-(\d+))?)"))) {
                    std::cerr << "A range is FIRST-LAST, or one level.\n";
                    return 2;
                }
                // Without a second number the first is both ends: "12" becomes 12 to 12, "5-9"
                // becomes 5 to 9.
                selection.ranges.emplace_back(std::stoi(match[1]), std::stoi(match[match[2].matched ? 2 : 1]));
            }
            // A selection that matches no level fails too.
            return LevelMaker::Check(options, selection, std::cout) ? 0 : 1;
        } else if (*report) {
            LevelMaker::Report(options, folder, std::cout);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
