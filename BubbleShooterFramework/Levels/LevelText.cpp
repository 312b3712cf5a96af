/*
 * Reads levels written by hand as text, and tells them apart from binary level files. `Parser`
 * goes through the text line by line, sorting each line into a board row, a setting or a legend
 * entry, and collects the result in one `FlatLevelData`. That level is then encoded and loaded
 * again through `LevelLoader`, so callers get what a binary file would have given. Lines take
 * effect in order, so a legend letter must be defined above the rows that use it. Errors are
 * thrown as `DataError`, with the source's name, instead of returning null.
 */
#include "BubbleShooterFramework/Levels/LevelText.h"

#include "BubbleShooterFramework/Board/Board.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/BubbleDataCodec.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"

namespace Vektal::LevelText {

namespace {

using Words = std::vector<std::string>;

/// In the order of `SingleColors`.
constexpr std::string_view ColorLetters = "RYGBPT";
constexpr char EmptyCell = '.';
constexpr int DefaultShots = 30;
constexpr std::array DefaultStarScores{1000, 2000, 3000};

/// What a number field of the file can hold, and what makes sense in it.
struct Range {
    // Both ends are included.
    std::int64_t least;
    std::int64_t most;
};
constexpr Range AnyShort{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
constexpr Range Count{0, std::numeric_limits<std::int16_t>::max()};
constexpr Range Percent{0, 100};
constexpr Range Score{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};

// A run of several spaces separates words just as one does, without giving empty words between
// them.
Words SplitWords(std::string_view text) {
    return Strings::Split(text, ' ', Strings::EmptyParts::Remove);
}

/// "R", or several letters for several colours.
std::optional<BubbleColorMask> ParseColors(std::string_view letters) {
    // Each letter adds its bit: "RB" gives red and blue, and "RR" is the same as "R".
    BubbleColorMask mask = BubbleColorMask::colorless;
    for (const char letter : letters) {
        const std::size_t index = ColorLetters.find(letter);
        if (index == std::string_view::npos) {
            return std::nullopt;
        }
        mask |= SingleColors.at(index);
    }
    // Empty text is refused, or it would pass for a colourless mask.
    return letters.empty() ? std::nullopt : std::optional(mask);
}

/// "r1" to "r15".
std::optional<RandomType> ParseRandomType(std::string_view word) {
    // The prefix keeps out "undefined", a value of the enum that has no randomizer in the level.
    return word.starts_with('r') ? ParseEnum<RandomType>(word) : std::nullopt;
}

/// "key=value"; the value is empty when there is no "=".
std::pair<std::string, std::string> SplitPair(std::string_view text, char separator = '=') {
    // Splits at the first separator only, so "a=b=c" gives "a" and "b=c". Without one, `at` is the
    // length of the text: "G" gives "G" and an empty value, and the inner `min` keeps the second
    // `substr` within the text.
    const std::size_t at = std::min(text.find(separator), text.size());
    return {Strings::Trim(text.substr(0, at)), Strings::Trim(text.substr(std::min(at + 1, text.size())))};
}

// Serves for one text only, because the level, the legend and the line and row counters carry over
// from line to line.
class Parser {
public:
    // Sets up what a text may leave unsaid. The randomizers and colour weights of the default
    // level stay until a setting replaces them.
    explicit Parser(std::string_view sourceName) : m_sourceName(sourceName) {
        m_level.gameMode = EnumName(GameMode::PopBubbles);
        m_level.SetBubbleCount(DefaultShots);
        std::tie(m_level.starScore1, m_level.starScore2, m_level.starScore3) = std::tuple_cat(DefaultStarScores);
        // Drops the 50 colourless shots of a new level; otherwise a "start" line would add its
        // colours behind them.
        m_level.startingBubbles.clear();
        m_level.blimksData.SuperType = "None";
        for (const char letter : ColorLetters) {
            // Without any legend, "R" is a normal red bubble and "3" one with the randomizer r3.
            // Legend lines may redefine both, and r10 to r15 need such a line, as a cell is a
            // single character.
            m_legend[letter] = {ReadBubble(std::string(1, letter))};
        }
        for (char digit = '1'; digit <= '9'; ++digit) {
            m_legend[digit] = {ReadBubble(std::string{'r', digit})};
        }
    }

    LevelDataPtr Parse(std::string_view text) {
        if (text.size() > MostLevelFileBytes) {
            Fail(fmt::format("it is {} bytes long, and a level is at most {}", text.size(), MostLevelFileBytes));
        }
        for (const std::string& written : Strings::Split(text, '\n')) {
            ++m_line;
            // Everything from "#" on is a remark, so "#" cannot serve as a legend letter.
            const std::string line = Strings::Trim(std::string_view(written).substr(0, written.find('#')));
            // Whichever sign comes first decides. "weights: R G=2.5" is a setting despite its "=",
            // "A = 12 R" is a legend entry, and a line with neither sign is a row.
            const std::size_t separator = line.find_first_of(":=");
            if (separator == std::string::npos) {
                ReadRow(line);
            } else if (const auto [name, value] = SplitPair(line, line[separator]); line[separator] == ':') {
                ReadSetting(name, value);
            } else {
                ReadLegend(name, value);
            }
        }
        // A "rows" setting can add empty rows below the drawn ones but cannot cut any off.
        m_level.rowCount = std::max(m_level.rowCount, m_row);
        // Through the file form, so that it holds nothing that a file could not. Writing reverses the order.
        std::ranges::reverse(m_level.bubbles);
        // From here on errors concern the level as a whole, and `m_line` stays at the last line.
        const auto bytes = LevelLoader::Instance()->TryToBytes(m_level);
        if (!bytes) {
            Fail("a property has a value of the wrong kind");
        }
        // A short text can still make a large file, since one letter may stand for a whole stack
        // of bubbles.
        if (bytes->size() > MostLevelFileBytes) {
            Fail(fmt::format("its level file would be {} bytes long, and a level is at most {}", bytes->size(),
                             MostLevelFileBytes));
        }
        // Callers receive this copy, not `m_level`, so text and binary levels behave alike.
        LevelDataPtr level = LevelLoader::Instance()->TryLoad(*bytes);
        if (!level) {
            Fail("its level file would not read back");
        }
        return level;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        // Gives messages such as "level_5.txt:12: the row is too long"; the line is 0 if nothing
        // has been read yet.
        throw DataError(fmt::format("{}:{}: {}", m_sourceName, m_line, problem));
    }

    template <class T>
    [[nodiscard]] T Require(std::optional<T> value, std::string_view word, std::string_view expected) const {
        // `Fail` does not return, so the value is present below.
        if (!value) {
            Fail(fmt::format("\"{}\" is not {}", word, expected));
        }
        return *value;
    }

    /// Checked before it is narrowed to what the file keeps, so that a number out of range is refused as written.
    [[nodiscard]] int Number(std::string_view word, Range range) const {
        // "shots: 40000" fails here against a limit of 32767; cut to 16 bits, it would have become
        // -25536.
        const auto number = Strings::ParseLong(word);
        if (!number || *number < range.least || *number > range.most) {
            Fail(fmt::format("{} is not a whole number from {} to {}", word, range.least, range.most));
        }
        return static_cast<int>(*number);
    }
    [[nodiscard]] BubbleColorMask Colors(std::string_view word) const {
        return Require(ParseColors(word), word, "a colour");
    }
    /// Of the shots, which are one colour each.
    [[nodiscard]] BubbleColorMask SingleColor(std::string_view word) const {
        // "RG" is a valid mask but not a single colour, so it is refused here although `Colors`
        // would take it.
        const auto color = ParseColors(word);
        return Require(color && IsSingleColor(*color) ? color : std::nullopt, word, "one colour");
    }

    void ReadRow(std::string_view line) {
        // Blank lines and remarks take up no row; an empty row needs at least one ".".
        if (line.empty()) {
            return;
        }
        // Keeps the row number within the 16 bits of the file.
        if (m_row >= Count.most) {
            Fail(fmt::format("a level has at most {} rows", Count.most));
        }
        int col = 0;
        // Spaces are only for looks, so odd rows can be indented to show their offset.
        for (const char letter : Strings::Replace(line, " ", "")) {
            // Rows count from 0, and odd ones have one cell fewer than `DefaultColCount`.
            if (col >= Board::DefaultColCount - m_row % 2) {
                Fail("the row is too long");
            }
            // Uses the legend as it stands now; an entry that is redefined later changes only the
            // rows below it.
            const auto* stack = m_legend.Find(letter);
            if (stack == nullptr) {
                if (letter != EmptyCell) {
                    Fail(fmt::format("\"{}\" is not in the legend", letter));
                }
                // An empty cell adds no bubble but still moves on a column.
                ++col;
                continue;
            }
            // Tested before copying, so a large stack repeated over many cells cannot grow the
            // list past the limit.
            if (m_level.bubbles.size() + stack->size() > MostLevelBubbles) {
                Fail(fmt::format("a level holds at most {} bubbles", MostLevelBubbles));
            }
            // A copy for each cell, as the legend's own stack is used again. The cell's position
            // replaces any that the legend gave.
            for (BubbleTypeBubbleDataPair bubble : *stack) {
                bubble.bubbleData["col"] = col;
                bubble.bubbleData["row"] = m_row;
                m_level.bubbles.push_back(std::move(bubble));
            }
            ++col;
        }
        ++m_row;
    }

    void ReadLegend(std::string_view letter, std::string_view meaning) {
        // The empty cell's sign cannot be redefined, as `ReadRow` has to find it missing from the
        // legend.
        if (letter.size() != 1 || letter.front() == EmptyCell) {
            Fail("a legend line starts with one letter");
        }
        std::vector<BubbleTypeBubbleDataPair> stack;
        for (const std::string& written : Strings::Split(meaning, '+')) {
            stack.push_back(ReadBubble(written));
            // The first part gets layer 0 and the next layer 1, but a layer written as a property
            // is kept. The size is taken after the push, hence the minus 1.
            stack.back().bubbleData.TryAdd("layer", stack.size() - 1);
        }
        m_legend[letter.front()] = std::move(stack);
    }

    /// A type (normal if there is none), then a colour or a randomizer, then properties.
    [[nodiscard]] BubbleTypeBubbleDataPair ReadBubble(std::string_view text) const {
        // The kind of each word is found by trial, in the order property, colour, randomizer,
        // number, name. "12 R" is thus type 12 in red. A type name made up only of colour letters
        // would be read as colours, and a later word overrides an earlier one of its kind.
        BubbleTypeBubbleDataPair bubble{NormalBubbleType};
        for (const std::string& word : SplitWords(text)) {
            // Without an "=" the key is the whole word, so the two being equal means that it is no
            // property. Words are split at spaces first, so none may stand around the "=".
            if (const auto [key, value] = SplitPair(word); key != word) {
                if (!BubbleDataCodec::IsStoredKey(key)) {
                    Fail(fmt::format("level files have no property \"{}\"", key));
                }
                bubble.bubbleData[key] = ReadProperty(key, value);
            } else if (const auto colors = ParseColors(word)) {
                bubble.bubbleData["colorMask"] = *colors;
            } else if (const auto randomType = ParseRandomType(word)) {
                bubble.bubbleData["isRandomizable"] = true;
                bubble.bubbleData["randomType"] = *randomType;
            } else if (Strings::ParseLong(word)) {
                // `ParseLong` only tells that it is a number; `Number` then refuses a negative or
                // too large one instead of looking it up as a name.
                bubble.bubbleType = Number(word, Count);
            } else {
                bubble.bubbleType = Require(BubbleDatabase::Instance()->FindBubbleType(word), word, "a bubble type");
            }
        }
        return bubble;
    }

    [[nodiscard]] PropertyValue ReadProperty(std::string_view key, const std::string& value) const {
        // These two stay text even when they look like a colour or a number: an item "R" must not
        // become red.
        if (key == "item" || key == "npcId") {
            return value;
        }
        // The value's look alone decides its type here. Whether that type suits the key shows only
        // when the level is encoded.
        if (const auto flag = Strings::ParseBool(value)) {
            return *flag;
        }
        if (const auto colors = ParseColors(value)) {
            return *colors;
        }
        return Number(value, AnyShort);
    }

    // Most settings replace the earlier value when repeated, whereas "start" and "counter-attack"
    // add to it.
    void ReadSetting(std::string_view name, const std::string& value) {
        const Words words = SplitWords(value);
        BlimksLevelData& game = m_level.blimksData;
        // Built anew for each line, because the entries refer to this call's `value` and `words`.
        // A mode is stored under its enum name, which the boss check in `GameModeUtils` compares
        // exactly.
        const OrderedMap<std::string_view, std::function<void()>> settings{
            {"shots", [&] { m_level.SetBubbleCount(Number(value, Count)); }},
            {"mode", [&] { m_level.gameMode = EnumName(Require(ParseEnum<GameMode>(value), value, "a game mode")); }},
            {"stars", [&] { ReadStars(words); }},
            {"start", [&] { ReadStart(words); }},
            {"weights", [&] { m_level.colorWeights = ReadWeights(words); }},
            {"rows", [&] { m_level.rowCount = Number(value, Count); }},
            {"win-rate", [&] { m_level.SetTargetWinRate(Number(value, Percent)); }},
            {"version", [&] { m_level.version = value; }},
            {"location", [&] { game.Location = value; }},
            {"super", [&] { game.SuperType = value; }},
            {"super-color", [&] { game.SuperColor = EnumName(SingleColor(value)); }},
            {"super-bubbles", [&] { game.SuperBubblesRequired = Number(value, Count); }},
            {"freeze-balls", [&] { game.FreezeBallsRequired = Number(value, Count); }},
            {"counter-attack", [&] { game.BossCounterAttacks.push_back(ReadCounterAttack(words)); }},
        };
        if (const auto* read = settings.Find(name)) {
            (*read)();
        } else {
            ReadRandomizer(Require(ParseRandomType(name), name, "a setting"), words);
        }
    }

    void ReadStars(const Words& words) {
        // Has to come before the three words are indexed.
        if (words.size() != DefaultStarScores.size()) {
            Fail("there are three star scores");
        }
        m_level.starScore1 = Number(words[0], Score);
        m_level.starScore2 = Number(words[1], Score);
        m_level.starScore3 = Number(words[2], Score);
    }

    void ReadStart(const Words& words) {
        for (const std::string& word : words) {
            // "start: R . G" gives a red shot, one left to chance and a green one.
            m_level.startingBubbles.push_back(word == "." ? BubbleColorMask::colorless : SingleColor(word));
        }
    }

    /// "R G=2.5": a colour alone weighs 1.
    [[nodiscard]] std::vector<ColorWeightPair> ReadWeights(std::span<const std::string> words) const {
        std::vector<ColorWeightPair> weights;
        for (const std::string& word : words) {
            const auto [color, weight] = SplitPair(word);
            // An empty weight counts as 1, so "G=" means the same as "G".
            const auto written = weight.empty() ? std::optional(1.0f) : Strings::ParseFloat(weight);
            // An empty optional compares as less than any number, so this one test refuses both
            // negative weights and text that is no number.
            weights.emplace_back(SingleColor(color),
                                 Require(written >= 0.0f ? written : std::nullopt, weight, "a weight of 0 or more"));
        }
        return weights;
    }

    // "r2: each R G=2" replaces the second randomizer with one where red weighs 1, green 2 and
    // every other colour 0.
    void ReadRandomizer(RandomType type, const Words& words) {
        const std::string method = words.empty() ? "" : words.front();
        const auto randomizer = std::make_shared<ColorRandomizer>(
            type, Require(ParseEnum<RandomMethod>(method), method, "each or once"), 0, 0, 0, 0, 0, 0);
        // The first word is the method. There is one at this point, as an empty method has already
        // been refused above.
        for (const ColorWeightPair& pair : ReadWeights(std::span(words).subspan(1))) {
            randomizer->SetRandomWeight(pair.GetColor(), pair.Weight());
        }
        // The default level lists its randomizers by type from r1 on, so r1 is at index 0.
        m_level.colorRandomizers.at(static_cast<std::size_t>(type) - 1) = randomizer;
    }

    [[nodiscard]] CounterAttackSetting ReadCounterAttack(const Words& words) const {
        using Setting = CounterAttackSetting;
        // Can be shared by all calls, unlike the table in `ReadSetting`, because pointers to
        // members are not tied to one object.
        static const OrderedMap<std::string_view, std::int16_t Setting::*> fields{
            {"health", &Setting::healthPercent},
            {"cover", &Setting::coverPercent},
            {"attacks", &Setting::numberOfAttacks},
            {"R", &Setting::redWeight},
            {"Y", &Setting::yellowWeight},
            {"G", &Setting::greenWeight},
            {"B", &Setting::blueWeight},
            {"P", &Setting::purpleWeight},
            {"T", &Setting::tealWeight},
            {"stone", &Setting::stoneWeight},
            {"chompy", &Setting::chompyWeight},
            {"dragonfly", &Setting::dragonFlyWeight}};
        // Writing the line switches the attack on; fields that it does not mention keep their
        // defaults.
        Setting setting{.enabled = true};
        for (const std::string& word : words) {
            const auto [name, value] = SplitPair(word);
            if (!fields.contains(name)) {
                Fail(fmt::format("a counter-attack has no \"{}\"", name));
            }
            // The cast loses nothing, since `Count` ends at the largest 16-bit value.
            setting.*fields.at(name) = static_cast<std::int16_t>(Number(value, Count));
        }
        return setting;
    }

    std::string m_sourceName;
    // Raised before each line is read, so the first line is 1.
    int m_line = 0;
    // The rows read so far, which is also the index of the next one.
    int m_row = 0;
    FlatLevelData m_level;
    /// What each letter puts in its cell, from the bottom layer up.
    OrderedMap<char, std::vector<BubbleTypeBubbleDataPair>> m_legend;
};

} // namespace

LevelDataPtr Parse(std::string_view text, std::string_view sourceName) {
    return Parser(sourceName).Parse(text);
}

LevelDataPtr Read(std::string_view contents, std::string_view sourceName) {
    // Tells the formats apart by a zero byte. A binary file starts with a 32-bit root offset, and
    // within the 1 MiB limit its top byte is 0, while written text has no such byte.
    if (contents.find('\0') == std::string_view::npos) {
        return Parse(contents, sourceName);
    }
    LevelDataPtr level = LevelLoader::Instance()->TryLoad(contents);
    // The loader reports failure with null; here it becomes an exception, as for text.
    if (!level) {
        throw DataError(fmt::format("{}: it is damaged, or no level file", sourceName));
    }
    return level;
}

LevelDataPtr ReadFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code unreadable;
    // With an error code a missing file does not throw by itself, so it can be reported as a
    // `DataError`. The size is asked first so that an oversized file is not loaded into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
    if (unreadable) {
        throw DataError(fmt::format("{}: it cannot be read", name));
    }
    if (size > MostLevelFileBytes) {
        throw DataError(
            fmt::format("{}: it is {} bytes long, and a level is at most {}", name, size, MostLevelFileBytes));
    }
    const auto contents = Files::Read(file);
    // Reading can still fail after the size was found, for instance for lack of permission.
    if (!contents) {
        throw DataError(fmt::format("{}: it cannot be read", name));
    }
    return Read(*contents, name);
}

} // namespace Vektal::LevelText
