#pragma once

#include "Blimks/Tutorial/Village/TutorialBeat.h"

namespace Vektal {

/// After the first level: Velvina is rescued in two dialogues, and the next level starts.
class RescueVelvinaFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "velvinaFTUE";

    void OnEnter() override;

private:
    Routine Begin();
    Routine Leave();
};

/// After the tenth, twentieth and twenty-fifth levels: the rescued character's dialogue.
class RescueBruskFtueAction : public TutorialBeat {
public:
    struct Row {
        int levelIndex;
        std::string_view dialogueId;
        std::string_view marker;
    };
    static constexpr Row Rows[] = {{9, "RescueBruskFTUE_Dialog", "bruFTUE"},
                                   {19, "RescueQuilloFTUE_Dialog", "quiFTUE"},
                                   {24, "RescueTumbelFTUE_Dialog", "tumFTUE"}};

    /// The row due for the record, if any.
    [[nodiscard]] static const Row* DueRow();

    void OnEnter() override;

private:
    Routine Begin(const Row* row);
    Routine End();
};

/// After the fourth level: the rescue levels are explained, the second dialogue with the play button's layout.
class RescueLevelFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "rLFTUE";
    static constexpr int LevelIndex = 3;

    void OnEnter() override;

private:
    Routine End();
};

/// After the ninth level the villain's level is announced; the graph goes on at once.
class VorraskLevelFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "lVFTUE";
    static constexpr int LevelIndex = 8;

    void OnEnter() override;
};

/// After the villain's defeat: the characters tab is highlighted and the characters bar explained.
class DefeatVorraskFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "dVFTUE";
    static constexpr int LevelIndex = 9;

    void OnEnter() override;

private:
    Routine Begin();
};

/// Whether the first location's tutorial is still due: from the next level 16 to 49 it is, and "gymLocation" opens
/// with its characters the first time.
class IsLocationFTUEShownAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "INITIAL_LOCATION_FTUE";
    static constexpr std::string_view LocationId = "gymLocation";
    static constexpr int FirstLevelNumber = 16;
    static constexpr int LastLevelNumber = 49;

    static void Describe(Fields<IsLocationFTUEShownAction>& fields);

    void OnEnter() override;

    /// Moves or adds the location's story and key characters onto their tiles there.
    static void PlaceLocationCharacters(std::string_view locationId);

private:
    GraphEvent m_yesEvent;
    GraphEvent m_noEvent;
};

/// Opens the locations pane in its tutorial mode.
class OpenLocationsTabJournalForFTUEAction : public TutorialBeat {
public:
    void OnEnter() override;
};

/// Records that the first location's tutorial was shown, and saves.
class LocationFTUEShownAction : public TutorialBeat {
public:
    void OnEnter() override;
};

/// A location's completion; the village's celebration is the location goal's (`LocationGoal::OnPartyTime`).
class CompleteLocationFTUEAction : public TutorialBeat {
public:
    void OnEnter() override { Finish(); }
};

class AreaCompleteFtueAction : public TutorialBeat {
public:
    void OnEnter() override { Finish(); }
};

} // namespace Vektal
