#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Vektal {

class Text;

/// The players that an export names for repair: one a line, quotes removed, "id" or "id,idToRepair". Every line is
/// read, to the end of the file; empty ones are passed over.
struct BackupExport {
    /// Player id of the export to the id to repair.
    OrderedMap<std::string, std::string> playerIdDict;
    /// The distinct ids to repair, in order of first appearance.
    std::vector<std::string> playerIds;

    void Read(std::string_view text);
};

/// Reloads each player of "export.csv" from the cloud player store, gives back what the record's backup holds, and
/// saves it again. B, or `FixPlayersData`, starts it; each player's true result is logged and shown.
class BackupDataFix : public Component {
public:
    static void Describe(Fields<BackupDataFix>& fields);

    void Update() override;
    void FixPlayersData();

    /// The export, in the data folder.
    [[nodiscard]] static std::filesystem::path ExportFile();
    /// Reads the export; a file that cannot be read is logged and leaves the list as it was.
    void loadPlayerIds();

    [[nodiscard]] const std::vector<std::string>& PlayerIds() const { return m_export.playerIds; }
    [[nodiscard]] int Fixed() const { return m_fixed; }
    [[nodiscard]] int Failed() const { return m_failed; }
    [[nodiscard]] bool IsRunning() const { return m_running; }

private:
    Routine FixPlayers();
    Task<> FixPlayer(std::string id);
    void Show(const std::string& line);

    BackupExport m_export;
    bool readyForNextPlayer = false;
    bool m_running = false;
    int m_fixed = 0;
    int m_failed = 0;
    Ref<class LogItDisplay> m_log;
};

/// The cohort labels of the A/B cheat: each operation writes the cohort that it is given into its label, and changes
/// no cohort.
class ABTestingCheatPopup : public ClosePopup {
public:
    /// The operations, each named for its cohort group and writing into the label of that name.
    static constexpr std::array<std::string_view, 16> Operations{"ForceFTUEABCohort",
                                                                 "ForceFTUECohort",
                                                                 "ForceLevelStructureCohort",
                                                                 "ForceLevelDataGroupCohort",
                                                                 "ForceMinimapGroupCohort",
                                                                 "ForceStreakGroupCohort",
                                                                 "ForceNormalQuestGroupCohort",
                                                                 "ForceChestRewardGroupCohort",
                                                                 "ForceIAPBundleDataGroupCohort",
                                                                 "ForceMinimapIsRogueLikeGroupCohort",
                                                                 "ForceUnlimitedHeartsEventGroupCohort",
                                                                 "ForceLevelsChallengeGroupCohort",
                                                                 "ForceNpcItemPriceGroupCohort",
                                                                 "ForceAimlineGroupCohort",
                                                                 "ForceCoinStoreLayoutGroupCohort",
                                                                 "ForceLevelEndActionGroupCohort"};

    static void Describe(Fields<ABTestingCheatPopup>& fields);

    /// Writes the cohort into the label of that operation; no cohort changes.
    template <size_t Operation>
    void Force(std::string cohort) {
        Write(Operations[Operation], cohort);
    }
    void Write(std::string_view operation, const std::string& cohort);
    /// Stores 199 under "BLIMK_COINMINE_BAG" in the encrypted preferences.
    void ForceCoinBagBugToHappen();
    void ResetCohortsTexts() {}
    void ChangeServerTimeStatus() {}

private:
    template <size_t... Operation>
    static void DescribeOperations(Fields<ABTestingCheatPopup>& fields, std::index_sequence<Operation...>);

    OrderedMap<std::string, Ref<Text>> m_labels;
};

/// Every game constant as it stands, in sections by kind, one row a constant.
class GameConstantsValuesPopup : public ClosePopup {
public:
    static void Describe(Fields<GameConstantsValuesPopup>& fields);

    void Start() override;
    /// The rows in order, titles left out, as "key: value".
    [[nodiscard]] const std::vector<std::string>& Rows() const { return m_rows; }

private:
    void AddTitle(const std::string& title);
    void AddRow(const std::string& key, const std::string& value);

    Prefab m_textTouplePrefab;
    Prefab m_titleTouplePrefab;
    Ref<Node> m_container;
    std::vector<std::string> m_rows;
};

/// Two labels of a row of the constants list.
class TextTouple : public Component {
public:
    static void Describe(Fields<TextTouple>& fields);
    void SetData(const std::string& key, const std::string& value);

private:
    Ref<Text> m_textKey;
    Ref<Text> m_textValue;
};

/// Leaves a developer's scene on Escape, for the title, unless a popup or a text field takes the key first. A press
/// that begins while the scene's `modal` panel shows (the level editor's file chooser, which the key closes) only
/// closes that.
class LeaveToolOnEscape : public Component {
public:
    static void Describe(Fields<LeaveToolOnEscape>& fields);
    void Update() override;
    void LateUpdate() override;

private:
    [[nodiscard]] bool SomethingElseTakesTheKey() const;

    std::string m_scene = "BlimksTitle";
    Ref<Node> m_modal;
    bool m_modalShown = false;
    bool m_pressed = false;
};

/// The frame rate, measured over `frequency` seconds of real time.
class FrameRateDisplay : public Component {
public:
    static void Describe(Fields<FrameRateDisplay>& fields);
    void Start() override { StartRoutine(Measure()); }

    /// Frames over seconds, to the nearest whole number, halves to the even one.
    [[nodiscard]] static int Rate(int64_t frames, double seconds);

    int FramesPerSec = 0;

private:
    Routine Measure();

    Ref<Text> text;
    float frequency = 0.5f;
};

/// The newest messages on screen, each cut to `maxLengthPerMessage`, the whole to 5,000 characters.
class LogItDisplay : public Component {
public:
    static constexpr size_t LongestLog = 5000;

    static void Describe(Fields<LogItDisplay>& fields);
    void Awake() override;
    void OnDestroy() override;

    void HandleLogEvent(std::string_view message);
    [[nodiscard]] const std::string& PastLogs() const { return pastLogs; }

private:
    int maxLengthPerMessage = 250;
    std::string pastLogs;
    Ref<Text> AttachedText;
};

/// Loads a scene directly, as the only one.
class OpenSceneTestButton : public Component {
public:
    static void Describe(Fields<OpenSceneTestButton>& fields);
    void GoToScene();

private:
    std::string sceneName;
};

} // namespace Vektal
