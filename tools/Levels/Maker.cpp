#include "tools/Levels/Maker.h"

#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "engine/Util/Strings.h"
#include "tools/Bot/Bot.h"
#include "tools/Levels/Curve.h"
#include "tools/Levels/Generator.h"
#include "tools/Levels/Pictures.h"
#include "tools/Levels/Workers.h"

#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

namespace Vektal::LevelMaker {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LevelFolder = "Blimks/Resources/LevelData";
constexpr std::string_view RecipeFile = "tools/Levels/recipe.txt";
constexpr std::string_view SeedsFile = "tools/Levels/seeds.txt";
constexpr std::string_view TableFile = "Blimks/Resources/Tables/LevelDataList.asset.yaml";
constexpr std::string_view Playlists = "EndlessPlaylist";
constexpr std::string_view MinimapPrefix = "minimap_";
/// Where the content stand-in serves the minimap events' levels from.
constexpr std::string_view MinimapDownloads = "content/files/minimap";
using Curve::HardBelow;
/// A layout that the bot wins fewer times than this, with every shot it wants, is laid out again.
constexpr int FewestWins = 3;
/// Winning seeds tried, from the thriftiest on, before seeds that were not measured are.
constexpr std::size_t SeedsTried = 8;
/// Seeds tried with each number of shots after the measured ones.
constexpr std::size_t FreshSeedsTried = 12;
/// A level near its band is played up to this many times its plays before it is laid out again.
constexpr int MostPlays = 4;
/// A level whose every layout misses its band by a little is played up to this many times its plays.
constexpr int MostPlaysAtTheEdge = 16;
/// A rate this near its band may be mended by more plays rather than another layout.
constexpr int NearBand = 10;
constexpr std::array MissionLevels{1, 9, 19, 24};

// The level maker's own files, read and written directly: the game's storage needs a running game.
std::string ReadOrThrow(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    return text.str();
}

void WriteOrThrow(const fs::path& file, std::string_view contents) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!stream.flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

/// Whether `--only` takes the level of that name: one whose name begins so, or for a range such as "1-30" one of the
/// map's levels in it, with its variants.
bool IsOnly(const Options& options, const std::string& name) {
    static const std::regex range(R"(^(\d+)-(\d+)$)");
    static const std::regex saga(R"(^level_(\d+)(_[bc])?$)");
    std::smatch bounds;
    std::smatch level;
    if (std::regex_match(options.only, bounds, range)) {
        if (!std::regex_match(name, level, saga)) {
            return false;
        }
        const int number = std::stoi(level[1].str());
        return number >= std::stoi(bounds[1].str()) && number <= std::stoi(bounds[2].str());
    }
    return name.starts_with(options.only);
}

/// One file that generate writes, and what the bot made of it.
struct Entry {
    LevelPlan plan;
    /// Written by hand: only its shots and win rate change, and only if `rewrite`.
    bool handMade = false;
    /// A hand-made level whose shots come from the recipe's ramp, with `spare` shots more.
    bool ramped = false;
    int spare = 0;
    bool rewrite = true;
    /// Written as bytes, for the endless mode.
    bool bytes = false;
    int attempt = 0;
    int saga = -1;
    int variant = 0;
    /// Meant to be a hard level.
    bool hard = false;
    /// How many seeds it is played with, from 1.
    int playCount = 0;
    std::vector<PlayOutcome> plays;
    int shots = 30;
    int rate = 0;
    std::uint64_t seed = 0;
    /// The seeds that won, thriftiest first.
    std::vector<PlayOutcome> wins;
    Spread spread;

    /// The layout and its plays that came nearest to the level's band so far, and how far they missed it.
    struct Layout {
        LevelPlan plan;
        int attempt = 0;
        int playCount = 0;
        std::vector<PlayOutcome> plays;
        std::vector<PlayOutcome> wins;
        Spread spread;
        int miss = 0;
    };
    std::optional<Layout> best;
    /// Every layout has been tried.
    bool exhausted = false;

    void TakeBest() {
        plan = best->plan;
        attempt = best->attempt;
        playCount = best->playCount;
        plays = best->plays;
        wins = best->wins;
        spread = best->spread;
    }

    [[nodiscard]] std::string File() const { return plan.name + (bytes ? ".bytes" : ".level"); }
};

/// The text without its lines for shots and win rate, and the shots that it had.
std::pair<std::string, int> WithoutMeasures(const std::string& text) {
    std::string rest;
    int shots = 30;
    for (const std::string& line : Strings::Split(text, '\n', Strings::EmptyParts::Remove)) {
        if (line.starts_with("shots:")) {
            shots = Strings::ParseInt(Strings::Trim(line.substr(6))).value_or(shots);
        } else if (!line.starts_with("win-rate:")) {
            rest += line + '\n';
        }
    }
    return {rest, shots};
}

int RateAt(const Entry& entry, int shots) {
    return entry.spread.RateAt(shots);
}

/// Plays already measured, by the text of the level and the seed: a later run measures only what changed, and a level
/// that is played with more seeds plays only the new ones.
class MeasureCache {
public:
    explicit MeasureCache(fs::path file) : m_file(std::move(file)) {
        std::ifstream stream(m_file);
        std::string key;
        PlayOutcome play;
        int end = 0;
        while (stream >> key >> play.seed >> end >> play.result.shots) {
            play.result.end = static_cast<PlayResult::End>(end);
            m_plays[key][play.seed] = play;
        }
    }

    static std::string KeyOf(const PlayTask& task) {
        // What an older bot measured says nothing about this one.
        return fmt::format("{:016x}-{}", std::hash<std::string>()(task.text), Bot::Version);
    }
    /// The play of that seed, if it was measured.
    [[nodiscard]] std::optional<PlayOutcome> Find(const std::string& key, std::uint64_t seed) const {
        const auto level = m_plays.find(key);
        if (level == m_plays.end()) {
            return std::nullopt;
        }
        const auto play = level->second.find(seed);
        return play == level->second.end() ? std::nullopt : std::optional(play->second);
    }
    void Add(const PlayTask& task, const std::vector<PlayOutcome>& plays) {
        const bool faulty = std::ranges::any_of(plays, [](const PlayOutcome& play) {
            return play.result.end == PlayResult::End::Failed || play.result.end == PlayResult::End::Hung;
        });
        if (faulty) {
            return;
        }
        fs::create_directories(m_file.parent_path());
        std::ofstream stream(m_file, std::ios::app);
        for (const PlayOutcome& play : plays) {
            stream << fmt::format("{} {} {} {}\n", KeyOf(task), play.seed, static_cast<int>(play.result.end),
                                  play.result.shots);
            m_plays[KeyOf(task)][play.seed] = play;
        }
    }

private:
    fs::path m_file;
    std::map<std::string, std::map<std::uint64_t, PlayOutcome>> m_plays;
};

void Measure(std::vector<Entry>& entries, const std::vector<std::size_t>& which, const Options& options,
             std::ostream& output, std::string_view what) {
    static MeasureCache cache(options.root / "build/level-measures.txt");
    std::vector<PlayTask> tasks;
    std::vector<std::size_t> measured;
    for (const std::size_t index : which) {
        Entry& entry = entries[index];
        entry.playCount = std::max(entry.playCount, options.plays);
        PlayTask task{entry.plan.name, entry.plan.text, {}, LevelPlayer::UnlimitedShots};
        const std::string key = MeasureCache::KeyOf(task);
        entry.plays.clear();
        for (int seed = 1; seed <= entry.playCount; ++seed) {
            if (const auto known = cache.Find(key, static_cast<std::uint64_t>(seed))) {
                entry.plays.push_back(*known);
            } else {
                task.seeds.push_back(static_cast<std::uint64_t>(seed));
            }
        }
        if (!task.seeds.empty()) {
            tasks.push_back(std::move(task));
            measured.push_back(index);
        }
    }
    const auto outcomes = PlayAll(tasks, options.jobs, &output, what);
    for (std::size_t task = 0; task < tasks.size(); ++task) {
        std::vector<PlayOutcome>& plays = entries[measured[task]].plays;
        plays.insert(plays.end(), outcomes[task].begin(), outcomes[task].end());
        std::ranges::sort(plays, {}, &PlayOutcome::seed);
        cache.Add(tasks[task], outcomes[task]);
    }
    for (const std::size_t index : which) {
        Entry& entry = entries[index];
        entry.wins.clear();
        std::ranges::copy_if(entry.plays, std::back_inserter(entry.wins),
                             [](const PlayOutcome& play) { return play.result.end == PlayResult::End::Won; });
        std::ranges::stable_sort(entry.wins, {}, [](const PlayOutcome& play) { return play.result.shots; });
        entry.spread = {static_cast<int>(entry.plays.size()), {}};
        for (const PlayOutcome& play : entry.wins) {
            entry.spread.wins.push_back(play.result.shots);
        }
    }
}

bool IsFit(const Entry& entry) {
    const bool faulty = std::ranges::any_of(entry.plays, [](const PlayOutcome& play) {
        return play.result.end == PlayResult::End::Failed || play.result.end == PlayResult::End::Hung;
    });
    return !faulty && std::ssize(entry.wins) >= (entry.handMade ? 1 : FewestWins);
}

std::string FirstFault(const Entry& entry) {
    for (const PlayOutcome& play : entry.plays) {
        if (!play.result.fault.empty()) {
            return fmt::format("seed {}: {}", play.seed, play.result.fault);
        }
    }
    return fmt::format("{} wins in {} plays", entry.wins.size(), entry.plays.size());
}

void ChooseShots(std::vector<Entry>& entries) {
    std::map<int, std::array<Entry*, 3>> variants;
    for (Entry& entry : entries) {
        if (entry.wins.empty()) {
            continue;
        }
        if (entry.hard || !entry.handMade || entry.ramped) {
            entry.shots = entry.spread.ShotsFor(entry.plan.targetRate, entry.plan.targetRate < HardBelow) + entry.spare;
            // A level that the bot clears in a few shots still gives a few; a hard one is never that short.
            entry.shots = entry.variant == 0 && !entry.hard ? std::max(entry.shots, Curve::FewestShots) : entry.shots;
        } else if (entry.saga >= 1 && entry.saga <= Curve::GenerousUpTo) {
            entry.shots = std::max(entry.shots, entry.spread.ShotsFor(Curve::GenerousRate, false));
        }
        entry.rate = RateAt(entry, entry.shots);
        if (entry.saga >= 0 && !entry.handMade) {
            variants[entry.saga][static_cast<std::size_t>(entry.variant)] = &entry;
        }
    }
    // Each variant is harder than the one before: fewer shots until the bot wins less often, if need be down to one
    // play in twenty. Where plays that need the same shots keep it level, the easier one gets shots instead, unless
    // it is the hard level itself. The last variant first, so that raising the middle one is checked against the first.
    for (auto& [level, trio] : variants) {
        for (const auto [variant, raises] : {std::pair{2U, true}, std::pair{1U, true}, std::pair{2U, false}}) {
            Entry* easier = trio[variant - 1];
            Entry* entry = trio[variant];
            if (easier == nullptr || entry == nullptr) {
                continue;
            }
            while (entry->rate >= easier->rate && entry->shots > 1 && RateAt(*entry, entry->shots - 1) > 0) {
                entry->rate = RateAt(*entry, --entry->shots);
            }
            const bool mayRise = raises && !easier->hard;
            while (mayRise && entry->rate >= easier->rate && easier->rate < 100) {
                easier->rate = RateAt(*easier, ++easier->shots);
            }
        }
    }
}

/// Where a level got shots more for a seed that wins, the one before it gets shots too, so that each variant stays
/// harder: more shots keep every seed's win. A hard level's rate stays as it is.
void KeepVariantsHarder(std::vector<Entry>& entries) {
    for (std::size_t index = 2; index < entries.size(); ++index) {
        Entry& hardest = entries[index];
        if (hardest.variant != 2 || hardest.saga < 0 || hardest.handMade) {
            continue;
        }
        Entry& level = entries[index - 2];
        Entry& harder = entries[index - 1];
        const auto raise = [&](Entry& easier, const Entry& entry, int below) {
            while (entry.rate >= easier.rate && RateAt(easier, easier.shots + 1) < below) {
                easier.rate = RateAt(easier, ++easier.shots);
            }
        };
        raise(harder, hardest, level.hard ? level.rate : 101);
        raise(level, harder, level.hard ? 0 : 101);
    }
}

/// Replays the thriftiest winning seeds with the level's own shots until one wins, then seeds that were not measured.
/// Where none does, the level gets a shot more and its rate is counted again.
void ChooseSeeds(std::vector<Entry>& entries, const Options& options, std::ostream& output) {
    // The measured plays that won with the level's shots, as many as are tried.
    std::vector<std::size_t> winners;
    for (const Entry& entry : entries) {
        winners.push_back(std::min(
            SeedsTried, static_cast<std::size_t>(std::ranges::count_if(
                            entry.wins, [&](const PlayOutcome& play) { return play.result.shots <= entry.shots; }))));
    }
    for (std::size_t round = 0; round < SeedsTried + FreshSeedsTried * 5; ++round) {
        std::vector<PlayTask> tasks;
        std::vector<Entry*> asked;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            Entry& entry = entries[index];
            if (entry.seed != 0 || entry.wins.empty()) {
                continue;
            }
            const std::size_t measured = std::max<std::size_t>(winners[index], 1);
            const std::size_t fresh = round < measured ? 0 : round - measured;
            if (fresh >= FreshSeedsTried && fresh % FreshSeedsTried == 0) {
                entry.rate = RateAt(entry, ++entry.shots);
            }
            const std::uint64_t seed =
                round < measured ? entry.wins[round].seed : static_cast<std::uint64_t>(entry.playCount) + 1 + fresh;
            tasks.push_back({entry.plan.name, entry.plan.text, {seed}, entry.shots, true});
            asked.push_back(&entry);
        }
        if (tasks.empty()) {
            return;
        }
        const auto outcomes = PlayAll(tasks, options.jobs, &output, "replaying winning seeds");
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            if (outcomes[task].at(0).result.end == PlayResult::End::Won) {
                asked[task]->seed = outcomes[task][0].seed;
            }
        }
    }
}

std::string TableRow(int level, std::string_view kind, std::string_view extra) {
    return fmt::format(
        "  - {{ dataName: Level{0}, LevelIndex: {0}, BaseType: {1}, InfoPopupData: {1}, MissionType: {1}{2}{3} }}",
        level, kind, kind == "Hard" ? ", IsHardLevel: true" : "", extra);
}

/// The map's rows of the generated levels, keeping those of the hand-made ones and the tutorials' columns.
void WriteTable(const Options& options, const std::vector<Entry>& entries, int first) {
    const fs::path file = options.root / TableFile;
    const std::regex row(R"(^  - \{ dataName: Level(\d+), LevelIndex: \d+,.*?(, FTUELevel: true, FTUEStep: \d+)? \}$)");
    std::map<int, std::string> kept;
    std::map<int, std::string> tutorials;
    std::vector<std::string> head;
    std::vector<std::string> tail;
    for (const std::string& line : Strings::Split(ReadOrThrow(file), '\n')) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            const int level = std::stoi(match[1]);
            (level < first ? kept[level] : tutorials[level]) = level < first ? line : match[2].str();
        } else if (kept.empty() && tutorials.empty()) {
            head.push_back(line);
        } else if (!line.empty()) {
            tail.push_back(line);
        }
    }
    std::vector<std::string> lines = head;
    for (const auto& [level, line] : kept) {
        lines.push_back(line);
    }
    for (const Entry& entry : entries) {
        if (entry.saga >= first && entry.variant == 0) {
            const std::string_view kind = entry.plan.goal == "boss" ? "Boss"
                                          : entry.rate < HardBelow  ? "Hard"
                                                                    : "Default";
            lines.push_back(TableRow(entry.saga, kind, tutorials[entry.saga]));
        }
    }
    lines.insert(lines.end(), tail.begin(), tail.end());
    WriteOrThrow(file, fmt::format("{}\n", fmt::join(lines, "\n")));
}

/// What a level shows of the game: its goal, and the kinds of bubble that its legend names. A playlist's level counts
/// as a kind of its own, since it is stored in another way.
std::set<std::string> KindsOf(const std::string& name, const std::string& contents) {
    if (name.starts_with(Playlists)) {
        return {name.substr(0, name.rfind('/'))};
    }
    std::set<std::string> kinds;
    for (const std::string& line : Strings::Split(contents, '\n')) {
        if (line.starts_with("mode:")) {
            kinds.insert(Strings::Trim(line.substr(5)));
        }
        const auto equals = line.find(" = ");
        if (equals != 1) {
            continue;
        }
        for (const std::string& part : Strings::Split(line.substr(equals + 3), '+')) {
            const std::vector<std::string> words =
                Strings::Split(Strings::Trim(part), ' ', Strings::EmptyParts::Remove);
            const bool plain = words.empty() || (words[0].size() == 1 && Strings::Contains("RYGBPT", words[0])) ||
                               std::regex_match(words[0], std::regex("r[0-9]+"));
            if (!plain) {
                kinds.insert(words[0]);
            }
        }
    }
    return kinds;
}

/// In the order of the file, which is that of the levels.
std::vector<std::pair<std::string, std::uint64_t>> ReadSeeds(const Options& options) {
    std::vector<std::pair<std::string, std::uint64_t>> seeds;
    for (const std::string& line : Strings::Split(ReadOrThrow(options.root / SeedsFile), '\n')) {
        const auto blank = line.rfind(' ');
        if (!line.starts_with('#') && blank != std::string::npos) {
            seeds.emplace_back(line.substr(0, blank), std::stoull(line.substr(blank + 1)));
        }
    }
    return seeds;
}

/// The hand-made levels that the map marks hard.
std::set<int> HardByHand(const Options& options, int first) {
    const std::regex row(R"(^  - \{ dataName: Level(\d+), .*IsHardLevel: true.*)");
    std::set<int> hard;
    for (const std::string& line : Strings::Split(ReadOrThrow(options.root / TableFile), '\n')) {
        std::smatch match;
        if (std::regex_match(line, match, row) && std::stoi(match[1]) < first) {
            hard.insert(std::stoi(match[1]));
        }
    }
    return hard;
}

/// The map levels' rates as they will be written, and whether each is meant to be hard.
std::vector<Curve::Level> CurveOf(const std::vector<Entry>& entries) {
    std::vector<Curve::Level> levels;
    for (const Entry& entry : entries) {
        if (entry.saga < 0) {
            continue;
        }
        if (entry.variant == 0) {
            levels.push_back({entry.saga, entry.hard, {}, entry.shots});
        }
        levels.back().rates.at(static_cast<std::size_t>(entry.variant)) = entry.rate;
    }
    return levels;
}

/// A minimap event's level, by a bare name, as the event's table lists its files.
std::string MinimapLevelName(const Recipe::Playlist& playlist, int index) {
    return fmt::format("{}{}_{}", MinimapPrefix, Strings::ToLower(playlist.name), index);
}

} // namespace

bool Generate(const Options& options, std::ostream& output) {
    const fs::path folder = options.root / LevelFolder;
    const Generator generator(Recipe::Parse(ReadOrThrow(options.root / RecipeFile)));
    const Recipe& recipe = generator.GetRecipe();
    std::vector<Entry> entries;
    const std::set<int> hardByHand = HardByHand(options, recipe.first);
    for (int level = 0; level < recipe.first; ++level) {
        Entry entry;
        entry.plan.name = fmt::format("level_{}", level);
        std::tie(entry.plan.text, entry.shots) = WithoutMeasures(ReadOrThrow(folder / entry.File()));
        entry.plan.goal = Strings::Contains(entry.plan.text, "mode: Boss") ? "boss" : "clear";
        entry.handMade = true;
        entry.saga = level;
        entry.hard = hardByHand.contains(level);
        const std::optional<int> ramp = Recipe::Between(recipe.ramp, level);
        entry.ramped = !entry.hard && ramp.has_value() && level > 0;
        entry.spare = entry.ramped ? Recipe::Between(recipe.spare, level).value_or(0) : 0;
        entry.plan.targetRate = entry.hard ? HardBelow - 1 : ramp.value_or(entry.plan.targetRate);
        entries.push_back(std::move(entry));
    }
    std::vector<fs::path> gyms;
    std::ranges::copy(fs::directory_iterator(folder / "GymLevels"), std::back_inserter(gyms));
    std::ranges::sort(gyms);
    for (const fs::path& gym : gyms) {
        Entry entry;
        entry.plan.name = fmt::format("GymLevels/{}", gym.stem().string());
        entry.plan.text = ReadOrThrow(gym);
        entry.handMade = true;
        entry.rewrite = false;
        entries.push_back(std::move(entry));
    }
    for (int level = recipe.first; level <= recipe.last; ++level) {
        for (int variant = 0; variant < 3; ++variant) {
            Entry entry;
            entry.plan = generator.Saga(level, variant, 0);
            entry.saga = level;
            entry.variant = variant;
            entry.hard = variant == 0 && entry.plan.targetRate < HardBelow;
            entries.push_back(std::move(entry));
        }
    }
    for (const Recipe::Playlist& playlist : recipe.endless) {
        for (int index = 1; index <= playlist.count; ++index) {
            Entry entry;
            entry.plan = generator.Endless(playlist, index, 0);
            entry.plan.name = fmt::format("{}/{}", Playlists, entry.plan.name);
            entry.bytes = true;
            entry.variant = index;
            entries.push_back(std::move(entry));
        }
    }

    for (const Recipe::Playlist& playlist : recipe.minimap) {
        for (int index = 1; index <= playlist.count; ++index) {
            Entry entry;
            entry.plan = generator.Endless(playlist, index, 0);
            entry.plan.name = MinimapLevelName(playlist, index);
            entry.variant = index;
            entries.push_back(std::move(entry));
        }
    }
    if (!options.only.empty()) {
        std::erase_if(entries, [&](const Entry& entry) { return !IsOnly(options, entry.plan.name); });
        if (entries.empty()) {
            throw std::runtime_error(fmt::format("no level's name begins with '{}'", options.only));
        }
    }

    const auto relay = [&](Entry& entry) {
        const std::string name = entry.plan.name;
        const Recipe::Playlist* playlist = nullptr;
        for (const Recipe::Playlist& candidate : recipe.endless) {
            if (Strings::Contains(name, candidate.name + "Levels/")) {
                playlist = &candidate;
            }
        }
        for (const Recipe::Playlist& candidate : recipe.minimap) {
            if (name == MinimapLevelName(candidate, entry.variant)) {
                playlist = &candidate;
            }
        }
        ++entry.attempt;
        entry.plan = playlist ? generator.Endless(*playlist, entry.variant, entry.attempt)
                              : generator.Saga(entry.saga, entry.variant, entry.attempt);
        entry.plan.name = name;
    };
    // Measures until every layout can be won, laying out again what cannot.
    const auto settle = [&](std::vector<std::size_t> which) {
        for (int round = 1; !which.empty(); ++round) {
            Measure(entries, which, options, output, fmt::format("measuring, round {},", round));
            std::vector<std::size_t> again;
            for (const std::size_t index : which) {
                Entry& entry = entries[index];
                if (IsFit(entry)) {
                    continue;
                }
                output << fmt::format("{}, layout {}: {}\n", entry.plan.name, entry.attempt + 1, FirstFault(entry));
                if (!entry.handMade && entry.attempt + 1 == Generator::Attempts && entry.best) {
                    // Laid out again for its band: back to the nearest layout, which could be won.
                    entry.TakeBest();
                    entry.exhausted = true;
                    again.push_back(index);
                    continue;
                }
                if (entry.handMade || entry.attempt + 1 == Generator::Attempts) {
                    throw std::runtime_error(fmt::format("{} cannot be won: {}", entry.plan.name, FirstFault(entry)));
                }
                relay(entry);
                again.push_back(index);
            }
            which = std::move(again);
        }
    };
    std::vector<std::size_t> all(entries.size());
    std::iota(all.begin(), all.end(), 0);
    settle(all);
    // Plays that need the same shots win or lose together, so a hard level can miss its band and a variant can come
    // out no harder than the one before it. Such a level is played more often while it is near, and laid out again
    // while there are layouts left; in the end it keeps the layout that came nearest.
    const auto missOf = [&](std::size_t index) {
        const Entry& entry = entries[index];
        if (entry.saga < 0 || entry.plays.empty()) {
            return 0;
        }
        if (entry.variant == 0) {
            return Curve::Miss(entry.saga, entry.hard, entry.rate) + std::max(Curve::FewestShots - entry.shots, 0);
        }
        return std::max(entry.rate - entries[index - 1].rate + 1, 0);
    };
    // A _b is judged with its _c, since a _b that the bot hardly wins leaves its _c no room.
    const auto judged = [&](std::size_t index) {
        return missOf(index) + (entries[index].variant == 1 ? missOf(index + 1) : 0);
    };
    const auto remember = [&](std::size_t index) {
        Entry& entry = entries[index];
        const int miss = judged(index);
        const bool measuredMore = entry.best && entry.exhausted && entry.best->attempt == entry.attempt &&
                                  entry.playCount > entry.best->playCount;
        if (!entry.best || miss < entry.best->miss || measuredMore) {
            entry.best = {entry.plan, entry.attempt, entry.playCount, entry.plays, entry.wins, entry.spread, miss};
        }
    };
    const auto canRelay = [&](const Entry& entry) {
        return !entry.handMade && !entry.exhausted && entry.attempt + 1 < Generator::Attempts;
    };
    while (true) {
        ChooseShots(entries);
        std::vector<std::size_t> astray;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            Entry& entry = entries[index];
            const int miss = missOf(index);
            if (miss == 0) {
                continue;
            }
            remember(index);
            // The nearest level before a variant that can still be laid out again: its _b, else the level itself.
            std::size_t before = index - std::min<std::size_t>(index, 1);
            if (entry.variant == 2 && !canRelay(entries[before])) {
                before = index - 2;
            }
            Entry& easier = entries[before];
            if (entry.variant >= 1 && !canRelay(entry) &&
                (entry.exhausted || entry.playCount >= options.plays * MostPlays) && canRelay(easier) &&
                std::ranges::count(astray, before) == 0) {
                // Every layout of a variant has been tried: a level before it is laid out again.
                remember(before);
                relay(easier);
                // What came nearest before says little against the new layout: the variant tries its own again.
                entry.attempt = -1;
                entry.exhausted = false;
                entry.best.reset();
                relay(entry);
                output << fmt::format("{}, layout {}: leaves {} no room\n", easier.plan.name, easier.attempt + 1,
                                      entry.plan.name);
                astray.push_back(before);
                astray.push_back(index);
                continue;
            }
            // More plays cannot make a level last longer.
            const bool brief = entry.variant == 0 && entry.shots < Curve::FewestShots;
            if (miss <= NearBand && !brief && entry.playCount < options.plays * MostPlays) {
                entry.playCount += options.plays;
            } else if (canRelay(entry)) {
                relay(entry);
            } else if (!brief && entry.best && entry.best->miss <= NearBand &&
                       entry.best->playCount < options.plays * MostPlaysAtTheEdge) {
                // Every layout has been tried and the nearest just misses: more plays of it tell on which side of
                // the edge it lies. Each round's measure is the one to keep, however it comes out.
                entry.TakeBest();
                entry.exhausted = true;
                entry.playCount += options.plays;
            } else {
                continue;
            }
            output << fmt::format("{}, layout {}: wins {} %, {} plays\n", entry.plan.name, entry.attempt + 1,
                                  entry.rate, entry.playCount);
            astray.push_back(index);
        }
        if (astray.empty()) {
            break;
        }
        settle(astray);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        if (entry.best && entry.best->miss < judged(index)) {
            entry.TakeBest();
            ChooseShots(entries);
        }
    }
    ChooseSeeds(entries, options, output);
    KeepVariantsHarder(entries);

    std::vector<std::pair<std::string, std::uint64_t>> chosen;
    for (Entry& entry : entries) {
        if (entry.seed == 0) {
            // Recorded all the same, so that check names it.
            output << fmt::format("{} has no winning seed with {} shots\n", entry.plan.name, entry.shots);
            entry.seed = entry.wins.empty() ? 1 : entry.wins.front().seed;
        }
        chosen.emplace_back(entry.plan.name, entry.seed);
        if (!entry.rewrite) {
            continue;
        }
        entry.plan.text += fmt::format("shots: {}\nwin-rate: {}\n", entry.shots, entry.rate);
    }
    if (!options.only.empty()) {
        // The others keep their seeds, and each its place in the file.
        auto kept = ReadSeeds(options);
        for (auto& [name, seed] : kept) {
            if (const auto found = std::ranges::find(chosen, name, &std::pair<std::string, std::uint64_t>::first);
                found != chosen.end()) {
                seed = found->second;
                chosen.erase(found);
            }
        }
        kept.insert(kept.end(), chosen.begin(), chosen.end());
        chosen = std::move(kept);
    }
    std::string seeds =
        "# The winning seed of each level for blimks-levels check, written by blimks-levels generate.\n";
    for (const auto& [name, seed] : chosen) {
        seeds += fmt::format("{} {}\n", name, seed);
    }
    // The endless levels are stored as bytes, which takes the game's own writer.
    {
        LevelPlayer game;
        for (const Entry& entry : entries) {
            if (!entry.rewrite) {
                continue;
            }
            std::string contents = entry.plan.text;
            const bool minimap = entry.plan.name.starts_with(MinimapPrefix);
            if (entry.bytes || minimap) {
                const LevelDataPtr level = LevelPlayer::Read(contents);
                const auto bytes = level ? LevelLoader::Instance()->TryToBytes(*level) : std::nullopt;
                if (!bytes) {
                    throw std::runtime_error(fmt::format("{} cannot be written as bytes", entry.plan.name));
                }
                // A minimap event's level is built in as text and served by the content network as bytes.
                if (minimap) {
                    WriteOrThrow(options.root / MinimapDownloads / (entry.plan.name + ".bytes"), *bytes);
                } else {
                    contents = *bytes;
                }
            }
            WriteOrThrow(folder / entry.File(), contents);
        }
    }
    WriteOrThrow(options.root / SeedsFile, seeds);
    if (!options.only.empty()) {
        output << fmt::format("wrote {} levels\n", entries.size());
        return true;
    }

    std::string info = "{";
    for (const Recipe::Playlist& playlist : recipe.endless) {
        info += fmt::format("{}\"{}LevelsCount\": {}", info.size() > 1 ? ", " : " ", Strings::ToLower(playlist.name),
                            playlist.count);
    }
    WriteOrThrow(folder / Playlists / "InfinityLevelsInfo.json", info + " }\n");

    std::vector<std::string> metadata;
    for (int index = 0; index < recipe.last; ++index) {
        metadata.push_back(fmt::format("  {{ \"levelIndex\": {}, \"isMissionLevel\": {} }}", index,
                                       std::ranges::count(MissionLevels, index) > 0));
    }
    WriteOrThrow(folder / "LevelMetaData.json", fmt::format("[\n{}\n]\n", fmt::join(metadata, ",\n")));
    WriteTable(options, entries, recipe.first);
    output << fmt::format("wrote {} levels\n", entries.size());
    const Curve::Faults faults = Curve::FaultsOf(CurveOf(entries));
    output << faults.Describe();
    return faults.Empty();
}

bool Check(const Options& options, const Selection& selection, std::ostream& output) {
    const fs::path folder = options.root / LevelFolder;
    const std::regex saga(R"(level_(\d+)(_b|_c)?)");
    const bool everything = selection.ranges.empty() && !selection.spread && options.only.empty();
    std::set<std::string> kinds;
    std::vector<PlayTask> tasks;
    const auto seeds = ReadSeeds(options);
    const auto isWanted = [&](const std::string& name, bool isSaga, int level) {
        return everything || (!options.only.empty() && name.starts_with(options.only)) ||
               std::ranges::any_of(selection.ranges, [&](const auto& range) {
                   return isSaga && level >= range.first && level <= range.second;
               });
    };
    // A level that has no winning seed has not been proven winnable.
    std::vector<std::string> unseeded;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = fs::relative(file.path(), folder);
        const bool isLevel = file.path().extension() == ".level" || file.path().extension() == ".bytes";
        if (!isLevel || *relative.begin() == "Samples") {
            continue;
        }
        const std::string name = (relative.parent_path() / relative.stem()).generic_string();
        std::smatch match;
        const bool isSaga = std::regex_match(name, match, saga);
        if (isWanted(name, isSaga, isSaga ? std::stoi(match[1]) : -1) &&
            std::ranges::none_of(seeds, [&](const auto& entry) { return entry.first == name; })) {
            unseeded.push_back(name);
        }
    }
    std::ranges::sort(unseeded);
    for (const std::string& name : unseeded) {
        output << fmt::format("{} has no winning seed in {}\n", name, SeedsFile);
    }
    for (const auto& [name, seed] : seeds) {
        std::smatch match;
        const bool isSaga = std::regex_match(name, match, saga);
        const int level = isSaga ? std::stoi(match[1]) : -1;
        const bool bytes = name.starts_with(Playlists);
        const std::string contents = ReadOrThrow(folder / (name + (bytes ? ".bytes" : ".level")));
        bool wanted = isWanted(name, isSaga, level);
        if (selection.spread) {
            for (const std::string& kind : KindsOf(name, contents)) {
                wanted |= kinds.insert(kind).second;
            }
        }
        if (wanted) {
            tasks.push_back({name, contents, {seed}, std::nullopt, true});
        }
    }
    const auto outcomes = PlayAll(tasks, options.jobs, &output, fmt::format("checking {} levels:", tasks.size()));
    auto failures = static_cast<int>(unseeded.size());
    for (std::size_t task = 0; task < tasks.size(); ++task) {
        const PlayOutcome& outcome = outcomes[task].at(0);
        if (outcome.result.end != PlayResult::End::Won) {
            ++failures;
            const std::array ends{"won", "lost", "hung", "failed"};
            output << fmt::format("{} with seed {}: {}{}{}\n", tasks[task].name, outcome.seed,
                                  ends.at(static_cast<std::size_t>(outcome.result.end)),
                                  outcome.result.fault.empty() ? "" : ": ", outcome.result.fault);
        }
    }
    output << fmt::format("{} passed, {} failed\n", tasks.size() + unseeded.size() - failures, failures);
    return failures == 0 && !tasks.empty();
}

void Report(const Options& options, const std::filesystem::path& folder, std::ostream& output) {
    const fs::path levels = options.root / LevelFolder;
    const Recipe recipe = Recipe::Parse(ReadOrThrow(options.root / RecipeFile));
    struct Row {
        int level = 0;
        std::array<std::optional<int>, 3> rates;
        int shots = 0;
        std::string goal;
        std::string text;
    };
    const auto setting = [](const std::string& text, std::string_view key) -> std::optional<std::string> {
        for (const std::string& line : Strings::Split(text, '\n')) {
            if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
                return Strings::Trim(line.substr(key.size() + 1));
            }
        }
        return std::nullopt;
    };
    const Generator generator(recipe);
    const std::set<int> hardByHand = HardByHand(options, recipe.first);
    std::vector<Curve::Level> bands;
    std::vector<Row> rows;
    for (int level = 1; level <= recipe.last; ++level) {
        Row row{level};
        for (int variant = 0; variant < 3; ++variant) {
            const fs::path file = levels / fmt::format("level_{}{}.level", level, std::array{"", "_b", "_c"}[variant]);
            if (!fs::exists(file)) {
                continue;
            }
            const std::optional<std::string> text = ReadOrThrow(file);
            const auto rate = setting(*text, "win-rate");
            row.rates[static_cast<std::size_t>(variant)] = rate ? Strings::ParseInt(*rate) : std::nullopt;
            if (variant == 0) {
                row.text = *text;
                row.shots = Strings::ParseInt(setting(*text, "shots").value_or("30")).value_or(30);
                const std::string mode = setting(*text, "mode").value_or("PopBubbles");
                row.goal = mode.starts_with("Boss") ? "boss" : mode == "RescueBlimk" ? "rescue" : "clear";
            }
        }
        bands.push_back(
            {level,
             level < recipe.first ? hardByHand.contains(level) : generator.Saga(level, 0, 0).targetRate < HardBelow,
             row.rates, row.shots});
        rows.push_back(std::move(row));
    }

    const auto shown = [](const std::optional<int>& rate) { return rate ? std::to_string(*rate) : std::string("-"); };
    output << "level  rate    _b    _c  shots  goal\n";
    int hard = 0;
    for (const Row& row : rows) {
        hard += row.rates[0].value_or(100) < HardBelow ? 1 : 0;
        output << fmt::format("{:5}  {:>4}  {:>4}  {:>4}  {:5}  {}\n", row.level, shown(row.rates[0]),
                              shown(row.rates[1]), shown(row.rates[2]), row.shots, row.goal);
    }
    output << fmt::format("{} levels, {} of them hard\n", rows.size(), hard);
    output << Curve::FaultsOf(bands).Describe();

    // The curve: each level's rate as a line, its variants as dots below it, bosses and hard levels marked.
    constexpr int Width = 1600;
    constexpr int Height = 500;
    constexpr int Margin = 30;
    Bitmap curve = Pictures::Blank(Width, Height, Color::White());
    const auto pointOf = [&](int level, int rate) {
        return Vec2{Margin + static_cast<float>(level - 1) * (Width - 2 * Margin) /
                                 static_cast<float>(std::max(recipe.last - 1, 1)),
                    Height - Margin - static_cast<float>(rate) * (Height - 2 * Margin) / 100};
    };
    for (const int rate : {10, 21, 50, 90}) {
        Pictures::DrawLine(curve, pointOf(1, rate), pointOf(recipe.last, rate), {0.85f, 0.85f, 0.85f, 1});
    }
    for (int level = 10; level <= recipe.last; level += 10) {
        Pictures::DrawLine(curve, pointOf(level, 0), pointOf(level, 100), {0.94f, 0.94f, 0.94f, 1});
    }
    const Color line{0.2f, 0.4f, 0.8f, 1};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        for (std::size_t variant = 1; variant < 3; ++variant) {
            if (row.rates[variant]) {
                const Vec2 dot = pointOf(row.level, *row.rates[variant]);
                Pictures::FillRect(curve, static_cast<int>(dot.x) - 1, static_cast<int>(dot.y) - 1, 3, 3,
                                   variant == 1 ? Color{0.6f, 0.8f, 0.6f, 1} : Color{0.9f, 0.75f, 0.5f, 1});
            }
        }
        if (!row.rates[0]) {
            continue;
        }
        const Vec2 point = pointOf(row.level, *row.rates[0]);
        if (index > 0 && rows[index - 1].rates[0]) {
            Pictures::DrawLine(curve, pointOf(rows[index - 1].level, *rows[index - 1].rates[0]), point, line, 2);
        }
        if (row.goal == "boss" || *row.rates[0] < HardBelow) {
            const Color mark = row.goal == "boss" ? Color{0.55f, 0.2f, 0.7f, 1} : Color{0.85f, 0.15f, 0.15f, 1};
            Pictures::FillRect(curve, static_cast<int>(point.x) - 3, static_cast<int>(point.y) - 3, 7, 7, mark);
        }
    }
    fs::create_directories(folder);
    WriteOrThrow(folder / "curve.png", curve.EncodePng());

    // The contact sheets: a hundred levels each, ten to a row, as the game draws them before the first shot.
    constexpr int PerRow = 10;
    constexpr int PerSheet = 100;
    constexpr int Shrink = 5;
    LevelPlayer game;
    for (std::size_t first = 0; first < rows.size(); first += PerSheet) {
        std::optional<Bitmap> sheet;
        for (std::size_t index = first; index < std::min(rows.size(), first + PerSheet); ++index) {
            // The board's part of the screen, above the launcher.
            const Bitmap screen = game.Picture(rows[index].text);
            const Bitmap tile = Pictures::Shrunk(screen.Cropped(0, 0, screen.width, screen.height * 3 / 5), Shrink);
            if (!sheet) {
                sheet = Pictures::Blank(tile.width * PerRow, tile.height * PerSheet / PerRow, Color::White());
            }
            const auto place = static_cast<int>(index - first);
            Pictures::Paste(*sheet, tile, place % PerRow * tile.width, place / PerRow * tile.height);
            output << fmt::format("\rdrawing level {}", rows[index].level) << std::flush;
        }
        const fs::path file = folder / fmt::format("sheet-{:03}-{:03}.png", rows[first].level,
                                                   rows[std::min(rows.size(), first + PerSheet) - 1].level);
        WriteOrThrow(file, sheet->EncodePng());
        output << fmt::format("\n{}\n", file.string());
    }
    output << fmt::format("{}\n", (folder / "curve.png").string());
}

} // namespace Vektal::LevelMaker
