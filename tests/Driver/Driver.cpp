/*
 * Runs test scripts line by line against a simulated engine. A line is parsed into Words, its
 * first word picks a command from the shared Vocabulary, and the command moves the game through
 * Step and the waits. The engine boots at the first call of Game, not at construction, so commands
 * can prepare files before it. Errors that the game logs are stored by the log listener and thrown
 * later by ThrowIfFailed, which ties them to the script line that was running.
 */
#include "tests/Driver/Driver.h"

#include "engine/Core/Registry.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/StandInData.h"

#include <fstream>

namespace Vektal {

namespace {

constexpr std::size_t LogLinesKept = 5000;
constexpr std::size_t LogLinesShown = 12;

/// Carries its script line already, so an outer script adds nothing.
struct LocatedError : DriverError {
    using DriverError::DriverError;
};

} // namespace

Words Words::Parse(std::string_view line) {
    Words words;
    bool quoted = false;
    bool inWord = false;
    for (const char letter : line) {
        // A # starts a comment only between words: "tap A#1 # go" gives the words tap and A#1.
        if (!quoted && letter == '#' && !inWord) {
            break;
        }
        quoted = quoted != (letter == '"');
        // Blanks inside quotes belong to the word, and the quotes are kept, so "Tap to collect" is
        // one word here and Text strips its quotes.
        const bool wasInWord = std::exchange(inWord, quoted || Strings::Blanks.find(letter) == std::string_view::npos);
        if (inWord) {
            (wasInWord ? words.m_words.back() : words.m_words.emplace_back()) += letter;
        }
    }
    return words;
}

const std::string& Words::Raw(std::size_t index) const {
    if (index >= m_words.size()) {
        throw DriverError("the command needs more words");
    }
    return m_words[index];
}

std::string Words::Text(std::size_t index) const {
    return Strings::Trim(Raw(index), "\"");
}

std::string Words::Rest(std::size_t index) const {
    // Joins with single spaces whatever blanks the script had; an index past the end throws
    // through Raw.
    return index + 1 < Count() ? Text(index) + ' ' + Rest(index + 1) : Text(index);
}

double Words::Number(std::size_t index) const {
    if (const auto number = Strings::ParseDouble(Raw(index))) {
        return *number;
    }
    throw DriverError(fmt::format("'{}' is not a number", Raw(index)));
}

int Words::Integer(std::size_t index) const {
    if (const auto number = Strings::ParseInt(Raw(index))) {
        return *number;
    }
    throw DriverError(fmt::format("'{}' is not a whole number", Raw(index)));
}

Words Words::Tail() const {
    Words tail;
    // Without words there is no command to skip, and begin() + 1 would pass the end.
    tail.m_words.assign(m_words.begin() + (m_words.empty() ? 0 : 1), m_words.end());
    return tail;
}

Vocabulary& Vocabulary::Get() {
    static Vocabulary vocabulary;
    return vocabulary;
}

Driver::Driver(Options options, std::ostream& output) : m_options(std::move(options)), m_output(output) {
    if (m_options.engine.dataFolder.empty()) {
        // The temporary profile is a member, so its folder outlasts each Restart and saves carry
        // over.
        m_options.engine.UseProfile(m_temporaryProfile.emplace().Path());
    }
    m_options.engine.simulated = true;
    m_options.engine.seed = m_options.engine.seed.value_or(1);
    m_options.engine.extraResourceFolders.push_back(Resources::ShareFolder() / "tests/Resources");
    // Set before the engine exists, so that errors logged during its construction count too.
    m_outerListener = Log::SetListener([this](LogLevel level, std::string_view message) { OnLog(level, message); });
    Restart();
}

Driver::~Driver() {
    // The engine goes while the listener is still ours, since its shutdown may log.
    m_engine.reset();
    Log::SetListener(std::move(m_outerListener));
}

void Driver::RunFile(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) {
        throw DriverError(fmt::format("cannot read {}", file.string()));
    }
    // Resolve looks beside the running script; a script run from another one switches the folder
    // and hands it back at its end.
    const auto outerFolder = std::exchange(m_scriptFolder, file.parent_path());
    RunScript(script, file.filename());
    m_scriptFolder = outerFolder;
}

void Driver::RunScript(std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Run(line);
        } catch (const LocatedError&) {
            // With nested scripts the innermost file and line are reported, not the line that ran
            // the inner script.
            throw;
        } catch (const std::exception& error) {
            const auto shown = static_cast<std::ptrdiff_t>(std::min(m_log.size(), LogLinesShown));
            throw LocatedError(fmt::format("{}:{}: {}\n  {}\nThe log ends:\n  {}", name, number, line, error.what(),
                                           fmt::join(m_log.end() - shown, m_log.end(), "\n  ")));
        }
    }
}

void Driver::Run(std::string_view line) {
    Run(Words::Parse(line));
}

void Driver::Run(const Words& command) {
    if (command.Count() == 0) {
        return;
    }
    const auto found = Vocabulary::Get().commands.find(command.Raw(0));
    if (found == Vocabulary::Get().commands.end()) {
        throw DriverError(fmt::format("there is no command '{}'", command.Raw(0)));
    }
    // These hooks run only for a command that exists, and before it acts.
    for (const auto& begins : Vocabulary::Get().commandBegins) {
        begins(command.Raw(0));
    }
    found->second(*this, command.Tail());
    ThrowIfFailed();
}

void Driver::Finish() {
    // Boots the game even if no command needed it, so the end hooks have one to look at.
    Game();
    for (const auto& ends : Vocabulary::Get().scriptEnds) {
        ends(*this);
    }
    // Shutting down before the last check lets errors logged on the way out fail the script. Game
    // cannot be used after this without a Restart.
    m_engine.reset();
    ThrowIfFailed();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Game().Step(FrameSeconds);
        // A failure is thrown before the frame hooks run, so they never see a frame that logged an
        // error.
        ThrowIfFailed();
        for (const auto& ends : Vocabulary::Get().frameEnds) {
            ends(*this);
        }
    }
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest whole frame; less than half a frame steps none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!TryWaitUntil(condition, seconds)) {
        throw DriverError(fmt::format("waited {} s in vain for {}", seconds, what));
    }
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, double seconds) {
    Game();
    // The condition is tested before the first step and again after the last, so 2 frames give 3
    // tests, and a wait of 0 seconds tests once without stepping.
    for (auto frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

std::filesystem::path Driver::JourneyLiveOpsFile() {
    return StandInData::Folder() / "content/live-ops/resources/Journey.json";
}

Engine& Driver::Game() {
    // The flag is set before Boot, so each engine boots at most once, however often Game is
    // called.
    if (!std::exchange(m_booted, true)) {
        // A file that is already there is kept, so a script can supply its own before the first
        // boot.
        if (!Files::Exists(JourneyLiveOpsFile())) {
            Files::Write(JourneyLiveOpsFile(), BaselineLiveOps);
        }
        m_engine->Boot(m_options.scene);
    }
    return *m_engine;
}

void Driver::Restart() {
    // The old engine is destroyed first; assigning alone would build the new one while the old
    // still lives.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(AllFeatures(), m_options.engine);
    m_booted = false;
    if (m_options.size) {
        Screen::SetWindowSize(*m_options.size);
    }
}

bool Driver::HasLogged(std::string_view text) const {
    // Sees only the lines still kept, so a message older than the last 5000 is not found.
    return std::ranges::any_of(m_log, [&](const std::string& line) { return Strings::Contains(line, text); });
}

std::filesystem::path Driver::Resolve(const std::filesystem::path& file) const {
    return std::filesystem::exists(m_scriptFolder / file) ? m_scriptFolder / file : file;
}

std::filesystem::path Driver::Written(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : m_options.outputFolder / file;
}

void Driver::OnLog(LogLevel level, std::string_view message) {
    m_log.emplace_back(message);
    if (m_log.size() > LogLinesKept) {
        m_log.pop_front();
    }
    const auto allows = [&](const std::string& text) { return Strings::Contains(message, text); };
    // Only the level Error can be allowed; anything more severe fails the script whatever its
    // text.
    const bool allowed = level == LogLevel::Error && std::ranges::any_of(m_allowedErrors, allows);
    // The first failure is kept, as later errors often follow from it. Nothing is thrown here,
    // because the caller is whatever engine code was logging.
    if (level >= LogLevel::Error && !allowed && !m_failure) {
        m_failure = fmt::format("the game logged: {}", message);
    }
}

void Driver::ThrowIfFailed() {
    // Taking the failure out clears it, so each is thrown once.
    if (const auto failure = std::exchange(m_failure, {})) {
        throw DriverError(*failure);
    }
}

} // namespace Vektal
