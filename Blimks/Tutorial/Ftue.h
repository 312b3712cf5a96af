#pragma once

#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/Enum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// One in-level tutorial, as the built-in table "FtueData" gives it. The catalogue keeps its records for the whole
/// run, so `shown` and `shownCount` count over the run, not per level.
struct Ftue {
    /// What opens a tutorial during a level.
    enum class OpenCondition {
        START = 0,
        TURN = 1,
        FOLLOWUP = 2,
        SUPER_FULL = 3,
        FREEZE = 4,
        LOW_BUBBLES = 5,
        SECOND_CHANCE = 6,
        SUPER_ACTIVATED = 7,
        MORE_BUBBLES_INGAME_SHOWN = 8,
    };
    friend DESCRIBE_ENUM(OpenCondition, START, TURN, FOLLOWUP, SUPER_FULL, FREEZE, LOW_BUBBLES, SECOND_CHANCE,
                         SUPER_ACTIVATED, MORE_BUBBLES_INGAME_SHOWN);

    /// What closes one; any of a record's closes it.
    enum class CloseCondition {
        ACTION = 0,
        FIRST_ACTION = 1,
        SUPERFILLTOGGLE = 2,
        STARSHOWERTOGGLE = 3,
        MOREBUBBLESTOGGLE = 4,
        TAP = 5,
        TIMEOUT = 6,
        TURN_END = 7,
        TAP_SUPER = 8,
        SUPER_FULL = 9,
    };
    friend DESCRIBE_ENUM(CloseCondition, ACTION, FIRST_ACTION, SUPERFILLTOGGLE, STARSHOWERTOGGLE, MOREBUBBLESTOGGLE,
                         TAP, TIMEOUT, TURN_END, TAP_SUPER, SUPER_FULL);

    /// A named slot of the popup and what goes into it: a text key, a template's path, a picture's path.
    struct FtueTuple {
        std::string target = "missing";
        std::string data = "missing";

        template <class Visit>
        void Members(Visit& visit) {
            visit("target", target);
            visit("data", data);
        }
        bool operator==(const FtueTuple&) const = default;
    };

    static constexpr std::string_view DefaultPrefab = "FtueOnePanelPopup";
    static constexpr std::string_view ControlCohort = "CONTROL";
    static constexpr std::string_view AllCohorts = "ALL";
    /// For `levelNumber`: every level.
    static constexpr int EveryLevel = -1;

    /// Unique: the completion marker in the player record, the key of its follow-ups, "ftueName" in tracking.
    std::string name;
    /// The landmark reported with each counted showing.
    int stepNumber = -1;
    std::string prefabName = std::string(DefaultPrefab);
    std::vector<FtueTuple> textKeys;
    std::vector<FtueTuple> placements;
    std::vector<FtueTuple> images;
    bool showScrim = false;
    /// From 1; `EveryLevel` for all.
    int levelNumber = 0;
    /// From this level on every showing is reported again; 0 or less, only the first.
    int maxLevelToShow = 0;
    bool shown = false;
    int shownCount = 0;
    OpenCondition openCondition = OpenCondition::TURN;
    /// The turn (`TURN`), the tutorial followed (`FOLLOWUP`), the bubbles left (`LOW_BUBBLES`).
    std::string openConditionParam;
    std::vector<CloseCondition> closeConditions{CloseCondition::TAP, CloseCondition::TIMEOUT};
    std::vector<InputLocker::Inputs> allowedInputs;
    /// A `BoosterType` name granted as it opens; empty or "None" grants nothing.
    std::string addBooster;
    bool saveCompleteImmediately = false;
    std::vector<std::string> ftueCohort{std::string(ControlCohort)};
    /// A bubble type: the tutorial is only for levels that hold one.
    int obstacleId = 0;

    template <class Visit>
    void Members(Visit& visit) {
        visit("name", name);
        visit("stepNumber", stepNumber);
        visit("prefabName", prefabName);
        visit("textKeys", textKeys);
        visit("placements", placements);
        visit("images", images);
        visit("showScrim", showScrim);
        visit("levelNumber", levelNumber);
        visit("maxLevelToShow", maxLevelToShow);
        visit("shown", shown);
        visit("shownCount", shownCount);
        visit("openCondition", openCondition);
        visit("openConditionParam", openConditionParam);
        visit("closeConditions", closeConditions);
        visit("allowedInputs", allowedInputs);
        visit("addBooster", addBooster);
        visit("saveCompleteImmediately", saveCompleteImmediately);
        visit("ftueCohort", ftueCohort);
        visit("obstacleId", obstacleId);
    }

    [[nodiscard]] bool ClosesOn(CloseCondition condition) const;
    [[nodiscard]] bool IsFor(std::string_view cohort) const;
    /// The joined flags of `allowedInputs`.
    [[nodiscard]] InputLocker::Inputs AllowedMask() const;
    [[nodiscard]] bool IsObstacleFtue() const { return obstacleId != 0; }
    /// Shown over the pre-level popup: a `START` tutorial that is no obstacle's, which opens at a turn's start.
    [[nodiscard]] bool IsStartCard() const { return openCondition == OpenCondition::START && !IsObstacleFtue(); }
};

/// The built-in table's file.
constexpr std::string_view FtueTablePath = "Tutorial/FtueData.json";

/// The catalogue in the table's text: a JSON array of records, keys as the fields' names and enumerations by name or
/// number. None, with `why` said, when the text is no such array; a record that has no name, or a member that does
/// not convert, is left out with a warning.
std::optional<std::vector<Ftue>> ReadFtueCatalogue(std::string_view text, std::string& why);

} // namespace Vektal
