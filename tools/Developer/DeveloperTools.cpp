/*
 * Holds the developer tools: a bulk repair of player records, a popup of cohort labels, a list of
 * game constants, a way out of a scene by Escape, and small displays. The repair is the longest
 * path: `Update` or `FixPlayersData` starts `FixPlayers`, which reads the export and hands one id
 * at a time to `FixPlayer`, and the two meet through `readyForNextPlayer`. Its messages go through
 * `Show` to the log and, where one is wired, to a `LogItDisplay`. The other types stand on their
 * own, and the `Describe` methods list the fields and methods that the engine may reach by name.
 */
#include "tools/Developer/DeveloperTools.h"

#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/SecurePlayerPrefs.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/RecordRepair.h"

#include <cmath>

namespace Vektal {

// The export.

void BackupExport::Read(std::string_view text) {
    // A later line with a second field replaces what the id had, while a later bare id leaves it
    // alone. The lines "7", "7,9" and "7" therefore end as 7 to 9.
    for (const std::string& raw : Strings::Split(text, '\n')) {
        const std::string line = Strings::Trim(Strings::Replace(raw, "\"", ""));
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> fields = Strings::Split(line, ',');
        const std::string id = Strings::Trim(fields.at(0));
        const std::string repair = fields.size() > 1 ? Strings::Trim(fields[1]) : std::string();
        if (id.empty() || (playerIdDict.contains(id) && repair.empty())) {
            continue;
        }
        playerIdDict[id] = repair.empty() ? id : repair;
    }
    // Two ids may point to the same repair, so the list is checked before each addition: "7,9" and
    // "9" give a single 9. Neither container is cleared here, so another `Read` adds to what
    // earlier ones left.
    for (const auto& [id, repair] : playerIdDict) {
        if (std::ranges::find(playerIds, repair) == playerIds.end()) {
            playerIds.push_back(repair);
        }
    }
}

// The repair.

void BackupDataFix::Describe(Fields<BackupDataFix>& fields) {
    fields.Add("m_log", &BackupDataFix::m_log);
    fields.Method("FixPlayersData", &BackupDataFix::FixPlayersData);
}

std::filesystem::path BackupDataFix::ExportFile() {
    return Files::DataFolder() / "export.csv";
}

void BackupDataFix::Update() {
    // The release of the key counts, so holding B down does not start anything.
    if (Input::GetKeyUp(Key::B)) {
        FixPlayersData();
    }
}

void BackupDataFix::FixPlayersData() {
    // One run at a time: the counters, the ready flag and the list are shared, and a second run
    // would mix its players with those of the first.
    if (!m_running) {
        StartRoutine(FixPlayers());
    }
}

void BackupDataFix::loadPlayerIds() {
    const auto text = Files::Read(ExportFile());
    if (!text) {
        Log::Warning("[BackupDataFix] {} cannot be read", ExportFile().string());
        return;
    }
    // Ids from an earlier run stay in the list, so a new run repairs them again along with any
    // that the file has gained.
    m_export.Read(*text);
}

void BackupDataFix::Show(const std::string& line) {
    Log::Info("{}", line);
    if (m_log) {
        m_log->HandleLogEvent(line);
    }
}

Routine BackupDataFix::FixPlayers() {
    // The file is read anew for each run. If it cannot be read, the run goes on with the ids
    // already held, and stops just below when there are none.
    loadPlayerIds();
    if (m_export.playerIds.empty()) {
        Log::Warning("[BackupDataFix] No playerIds to fix. Aborting.");
        Show("No players to fix.");
        co_return;
    }
    m_running = true;
    // The counts of the last run stay readable until here. A run that stops for want of ids leaves
    // them, and `m_running`, untouched.
    m_fixed = m_failed = 0;
    Show("[BackupDataFix] Fix players data process started.");
    for (const std::string& id : m_export.playerIds) {
        if (id.empty()) {
            continue;
        }
        // Must be lowered before the call: `FixPlayer` may finish without ever suspending, for
        // instance when there is no store, and lowering the flag afterwards would wipe out its
        // answer and leave the loop below waiting for good.
        readyForNextPlayer = false;
        (void)FixPlayer(id);
        // Looks once a second of real time, so a paused or slowed game clock does not hold it up.
        // The next player starts after the current one has reported, which keeps a single load and
        // save under way.
        while (!readyForNextPlayer) {
            Log::Info("[BackupDataFix] Waiting for player fix: {}", id);
            co_await RealSeconds(1);
        }
    }
    Show(fmt::format("[BackupDataFix] Fix players data process finished: {} fixed, {} not.", m_fixed, m_failed));
    m_running = false;
}

// The id is taken by value because the coroutine outlives the call and still needs it after each
// wait. Every outcome handled here, a missing store and a thrown `std::exception` included, runs
// on to the end, where the result is counted and the waiting loop released.
Task<> BackupDataFix::FixPlayer(std::string id) {
    BlimksDynamoDB* store = BlimksDynamoDB::Instance();
    bool saved = false;
    std::string why = "the player store is not there";
    if (store != nullptr) {
        try {
            LoadPlayerResult loaded = co_await store->LoadPlayerById(id);
            if (loaded.isSuccessful && loaded.playerData) {
                ApplyBackupData(*loaded.playerData, true);
                // The sequence goes up before the save because the record is moved into the call
                // and may not be used after it.
                ++loaded.playerData->saveSequence;
                const SavePlayerResult answer = co_await store->SavePlayer(std::move(*loaded.playerData));
                saved = answer.isSuccessful;
                // Set on success as well, but read only when `saved` is false.
                why = answer.isOutdated ? "the player saved meanwhile" : "the record could not be saved";
            } else {
                why = loaded.notFound ? "no such player" : "the record could not be loaded";
            }
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    // The conditional picks the counter itself, not a copy, so exactly one of the two goes up for
    // each player.
    ++(saved ? m_fixed : m_failed);
    Show(saved ? fmt::format("[BackupDataFix] Player fixed: {}", id)
               : fmt::format("[BackupDataFix] Player not fixed: {}: {}", id, why));
    // Comes last, so that the counts and the message are complete before the next player starts or
    // the closing summary is written.
    readyForNextPlayer = true;
}

// The A/B cheat.

void ABTestingCheatPopup::Describe(Fields<ABTestingCheatPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_labels", &ABTestingCheatPopup::m_labels);
    fields.Method("ForceCoinBagBugToHappen", &ABTestingCheatPopup::ForceCoinBagBugToHappen);
    fields.Method("ResetCohortsTexts", &ABTestingCheatPopup::ResetCohortsTexts);
    fields.Method("ChangeServerTimeStatus", &ABTestingCheatPopup::ChangeServerTimeStatus);
    DescribeOperations(fields, std::make_index_sequence<Operations.size()>());
}

// The fold makes one `Method` call for each index and binds each name to its own instance of
// `Force`. Index 0, for example, ties "ForceFTUEABCohort" to `Force<0>`, which writes to the label
// of that same name. A new entry in `Operations` is thus registered without further code.
template <size_t... Operation>
void ABTestingCheatPopup::DescribeOperations(Fields<ABTestingCheatPopup>& fields, std::index_sequence<Operation...>) {
    (fields.Method(Operations[Operation], &ABTestingCheatPopup::Force<Operation>), ...);
}

void ABTestingCheatPopup::Write(std::string_view operation, const std::string& cohort) {
    // An operation with no label in the map, or whose label is not set, is passed over quietly.
    const Ref<Text>* label = m_labels.Find(std::string(operation));
    if (label != nullptr && *label) {
        (*label)->SetText(cohort);
    }
}

void ABTestingCheatPopup::ForceCoinBagBugToHappen() {
    SecurePlayerPrefs::SetInt("BLIMK_COINMINE_BAG", 199);
    SecurePlayerPrefs::Save();
}

// The constants.

void GameConstantsValuesPopup::Describe(Fields<GameConstantsValuesPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_textTouplePrefab", &GameConstantsValuesPopup::m_textTouplePrefab);
    fields.Add("m_titleTouplePrefab", &GameConstantsValuesPopup::m_titleTouplePrefab);
    fields.Add("m_container", &GameConstantsValuesPopup::m_container);
}

void GameConstantsValuesPopup::AddTitle(const std::string& title) {
    // The prefab must carry a `Text` on itself or below, since the result is used without a check.
    Instantiate(m_titleTouplePrefab, m_container.Get())->GetComponentInChildren<Text>(true)->SetText(title);
}

void GameConstantsValuesPopup::AddRow(const std::string& key, const std::string& value) {
    // An empty text shows as a pair of quotes, so that the row does not look unfilled.
    Instantiate<TextTouple>(m_textTouplePrefab, m_container.Get())->SetData(key, value.empty() ? "\"\"" : value);
    // Keeps the plain value, not the pair of quotes shown on screen: an empty constant is stored
    // as "key: ".
    m_rows.push_back(key + ": " + value);
}

void GameConstantsValuesPopup::Start() {
    // Starting over from an empty list keeps the rows from doubling should `Start` run again.
    m_rows.clear();
    const ConstantTables& tables = GameConstants::Tables();
    AddTitle("Integer Values");
    for (const auto& [key, value] : tables.ints) {
        AddRow(key, std::to_string(value));
    }
    AddTitle("String Values");
    for (const auto& [key, value] : tables.strings) {
        AddRow(key, value);
    }
    AddTitle("Float Values");
    for (const auto& [key, value] : tables.floats) {
        AddRow(key, Strings::FromFloat(value));
    }
    AddTitle("IAP Resource Values");
    for (const IapResource& resource : tables.CoinpackInfos) {
        AddRow(resource.skuSuffix, resource.ToString());
    }
    Log::Info("Game Constants List: {}", ToJsonText(Json(m_rows)));
}

void TextTouple::Describe(Fields<TextTouple>& fields) {
    fields.Add("m_textKey", &TextTouple::m_textKey);
    fields.Add("m_textValue", &TextTouple::m_textValue);
}

void TextTouple::SetData(const std::string& key, const std::string& value) {
    m_textKey->SetText(key);
    m_textValue->SetText(value);
}

// Leaving.

void LeaveToolOnEscape::Describe(Fields<LeaveToolOnEscape>& fields) {
    fields.Add("scene", &LeaveToolOnEscape::m_scene);
    fields.Add("modal", &LeaveToolOnEscape::m_modal);
}

// Asked when the key is released, not when it goes down, so a popup that opens or begins a
// transition in between still keeps the scene from being left.
bool LeaveToolOnEscape::SomethingElseTakesTheKey() const {
    const NewPopupService* popups = NewPopupService::Instance();
    return LoadingScreen::IsLoading() || NamedPopup::Top() != nullptr ||
           (popups != nullptr && (popups->ActivePopup() != nullptr || popups->IsTransitioning()));
}

void LeaveToolOnEscape::Update() {
    // The panel may close on this very press, before or after this looks: what it showed as the last frame ended
    // counts.
    if (Input::GetKeyDown(Key::Escape)) {
        m_pressed = !m_modalShown && !(m_modal && m_modal->IsActiveInHierarchy());
    }
    // The order matters: the exchange is reached only on a release, and it uses the press up even
    // if something else then takes the key. A release whose press was not seen here, or began with
    // the panel showing, finds the flag false and does nothing.
    if (!Input::GetKeyUp(Key::Escape) || !std::exchange(m_pressed, false) || SomethingElseTakesTheKey()) {
        return;
    }
    LoadingScreen::LoadLevel(m_scene);
}

// Remembers the panel's state once the updates of the frame are done, for `Update` to compare with
// on the next press.
void LeaveToolOnEscape::LateUpdate() {
    m_modalShown = m_modal && m_modal->IsActiveInHierarchy();
}

// Displays.

void FrameRateDisplay::Describe(Fields<FrameRateDisplay>& fields) {
    fields.Add("text", &FrameRateDisplay::text);
    fields.Add("frequency", &FrameRateDisplay::frequency);
}

int FrameRateDisplay::Rate(int64_t frames, double seconds) {
    // A span of zero gives 0 instead of a division by zero. For example, 61 frames in 2 seconds
    // are 30.5 and give 30, while 63 are 31.5 and give 32.
    return seconds > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(frames) / seconds)) : 0;
}

Routine FrameRateDisplay::Measure() {
    while (true) {
        const int64_t frames = Time::Frame();
        const double started = Time::RealSinceStartup();
        co_await RealSeconds(frequency);
        // Divides by the time that really passed, not by `frequency`, because the wait ends on a
        // frame and so runs a little over. With 30 frames in 0.512 seconds the rate is 58.6, shown
        // as 59; dividing by 0.5 would claim 60.
        FramesPerSec = Rate(Time::Frame() - frames, Time::RealSinceStartup() - started);
        if (text) {
            text->SetText(fmt::format("{} fps", FramesPerSec));
        }
    }
}

void LogItDisplay::Describe(Fields<LogItDisplay>& fields) {
    fields.Add("maxLengthPerMessage", &LogItDisplay::maxLengthPerMessage);
    fields.Add("AttachedText", &LogItDisplay::AttachedText);
}

void LogItDisplay::Awake() {
    // A text set in the scene wins; otherwise one on the same node is used, and with neither the
    // log is still kept but not shown.
    if (!AttachedText) {
        AttachedText = GetComponent<Text>();
    }
}

void LogItDisplay::OnDestroy() {}

void LogItDisplay::HandleLogEvent(std::string_view message) {
    // A negative limit counts as 0. Cast as it is, it would become a huge size and let the whole
    // message through.
    const std::string_view cut = message.substr(0, static_cast<size_t>(std::max(0, maxLengthPerMessage)));
    // The newest message goes in front, so the cut below takes the oldest text. With 4,900 held, a
    // message of 250 and its two line breaks make 5,152, and the last 152 go.
    pastLogs = std::string(cut) + "\n\n" + pastLogs;
    if (pastLogs.size() > LongestLog) {
        pastLogs.resize(LongestLog);
    }
    if (AttachedText) {
        AttachedText->SetText(pastLogs);
    }
}

void OpenSceneTestButton::Describe(Fields<OpenSceneTestButton>& fields) {
    fields.Add("sceneName", &OpenSceneTestButton::sceneName);
    fields.Method("GoToScene", &OpenSceneTestButton::GoToScene);
}

void OpenSceneTestButton::GoToScene() {
    (void)Scenes::Load(sceneName);
}

} // namespace Vektal
