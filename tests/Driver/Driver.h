#pragma once

#include "engine/Core/Engine.h"
#include "engine/Core/Math.h"
#include "engine/Storage/TemporaryFolder.h"

#include <deque>
#include <iosfwd>
#include <map>

namespace Vektal {

/// A script's expectation did not hold, or its words make no sense.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words that follow a command's name. The accessors throw `DriverError` on a missing or malformed one.
class Words {
public:
    /// Splits a line at blanks outside double quotes, up to a "#".
    static Words Parse(std::string_view line);

    [[nodiscard]] std::size_t Count() const { return m_words.size(); }
    /// As written, with its quotes.
    [[nodiscard]] const std::string& Raw(std::size_t index) const;
    [[nodiscard]] std::string Text(std::size_t index) const;
    /// All the words from `index` on, as one text.
    [[nodiscard]] std::string Rest(std::size_t index) const;
    [[nodiscard]] double Number(std::size_t index) const;
    [[nodiscard]] int Integer(std::size_t index) const;
    [[nodiscard]] Words Tail() const;

private:
    std::vector<std::string> m_words;
};

class Driver;

/// The driver's vocabulary. Each file in Commands/ adds its own words through a `DriverExtension`.
struct Vocabulary {
    static Vocabulary& Get();

    std::map<std::string, std::function<void(Driver&, const Words&)>> commands;
    /// For `print` and `expect`. The key "booster.Rainbow" reaches the entry "booster" with "Rainbow".
    std::map<std::string, std::function<std::string(const std::string& detail)>> readings;
    /// For `set`, in the same way.
    std::map<std::string, std::function<void(Driver&, const std::string& detail, const std::string& value)>> settings;
    /// Told the name of each command as it begins, within an `include` too.
    std::vector<std::function<void(const std::string& command)>> commandBegins;
    /// Told after each frame that the driver runs the game for.
    std::vector<std::function<void(Driver&)>> frameEnds;
    /// Told as the script has ended, before the game quits.
    std::vector<std::function<void(Driver&)>> scriptEnds;
};

struct DriverExtension {
    explicit DriverExtension(void (*extend)(Vocabulary&)) { extend(Vocabulary::Get()); }
};

/// Runs the real game without a window, at sixty frames a game second, as a script tells it to.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr double LongestWait = 120;

    struct Options {
        /// Without a data folder, the game gets a fresh temporary profile.
        EngineOptions engine;
        std::string scene;
        std::optional<Vec2> size;
        /// Where the pictures and folders that a script names without a root go; the current folder if empty.
        std::filesystem::path outputFolder;
    };

    /// The game boots at the first command that needs it, so that a script can prepare for its start.
    Driver(Options options, std::ostream& output);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Throws `DriverError`, with the script's line and the end of the log.
    void RunFile(const std::filesystem::path& file);
    void RunScript(std::istream& script, const std::string& name);
    /// One command, as a script would have it.
    void Run(std::string_view line);
    void Run(const Words& command);
    /// Quits the game; what it logs on the way out counts too.
    void Finish();

    /// Throws once the game has logged an exception, or an error that was not allowed.
    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = LongestWait);
    /// False if it did not come true in time.
    bool TryWaitUntil(const std::function<bool()>& condition, double seconds = LongestWait);

    /// What the live-ops stand-in holds for every journey beyond the shipped content, unless the journey's own
    /// `live-ops` says otherwise: no flash sale, which would open over the village at each entry.
    static constexpr std::string_view BaselineLiveOps =
        R"({"FLASH_SALE_IAM_1": {"isEnabled": "false"}, "FLASH_SALE_IAM_2": {"isEnabled": "false"}})";
    /// The file of the profile's content that holds the baseline and the journey's `live-ops`.
    [[nodiscard]] static std::filesystem::path JourneyLiveOpsFile();

    /// Boots the game if that is still to be done.
    Engine& Game();
    /// Quits; the game boots again, on the same profile, when it is next needed.
    void Restart();
    [[nodiscard]] bool HasBooted() const { return m_booted; }
    void SetFirstScene(std::string scene) { m_options.scene = std::move(scene); }
    [[nodiscard]] EngineOptions& NextOptions() { return m_options.engine; }

    void AllowError(std::string text) { m_allowedErrors.push_back(std::move(text)); }
    [[nodiscard]] bool HasLogged(std::string_view text) const;
    [[nodiscard]] std::ostream& Output() { return m_output; }
    /// A file that a script reads: beside the script if it is there, else as given.
    [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& file) const;
    /// A file or folder that a script writes: under the output folder unless it is given from the root.
    [[nodiscard]] std::filesystem::path Written(const std::filesystem::path& file) const;

private:
    void OnLog(LogLevel level, std::string_view message);
    void ThrowIfFailed();

    /// Only without a profile of the script's own: a run that is killed leaves nothing behind but that profile.
    std::optional<TemporaryFolder> m_temporaryProfile;
    Options m_options;
    std::ostream& m_output;
    std::unique_ptr<Engine> m_engine;
    bool m_booted = false;
    std::filesystem::path m_scriptFolder;
    std::vector<std::string> m_allowedErrors;
    std::deque<std::string> m_log;
    std::optional<std::string> m_failure;
    Log::Listener m_outerListener;
};

} // namespace Vektal
