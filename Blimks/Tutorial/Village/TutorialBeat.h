#pragma once

#include "Blimks/Tutorial/Village/CollectionAction.h"
#include "engine/Core/Routine.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vektal {

class BlimksPlayerData;
class Button;
class CinematicPopup;
struct CinematicData;
enum class PaneTab;

/// The village tutorial's analytics: a cinematic's start, a numbered step or its finish.
void TrackTutorialEvent(std::string_view event, std::string_view cinematicId, std::optional<int> step = std::nullopt);

/// The base of the village's tutorial beats: the blocks that their scripts are made of. A beat tests its gate on
/// entry and finishes at once when it fails; otherwise it plays its dialogues, highlights and waits, records that it
/// was shown and finishes. A beat leads the player and never traps them: a dialogue that the catalogue lacks, a popup
/// that is not registered or a highlight that the scene lacks is passed over, so each step can still be finished by a
/// tap and the input that a beat locks is unlocked at its end.
class TutorialBeat : public CollectionAction {
public:
    using Handler = std::function<void()>;

    /// The graph's flag that no tutorial holds the screen.
    static constexpr std::string_view NoFtueVariable = "NoFTUE";

    /// The beat that has the village's screen now, or null.
    [[nodiscard]] static TutorialBeat* InFront();

protected:
    /// What a beat shows stands on the village itself, so a drawer left open must slide shut first.
    enum class Over { Anything, TheVillage };
    /// The screen is one beat's at a time. A beat whose gate holds asks for it here, and `start` runs once every beat
    /// that asked before has let it go and no popup or message stands in front or is on its way: so a beat never
    /// opens over another's dialogue, nor shuts it. Over the village, a drawer that an earlier beat left open is
    /// closed first. When all of that holds already, `start` runs at once. The beat has the screen while it runs,
    /// and after it has finished for as long as its dialogue is still told.
    void TakeFront(Handler start, Over over = Over::Anything);

    [[nodiscard]] static BlimksPlayerData& Record();
    [[nodiscard]] static bool HasMarker(std::string_view marker);
    /// Appended as it stands: markers are tested for presence only. Saved at once.
    static void RecordMarker(std::string_view marker);
    /// A local save, without a sync.
    static void SaveRecord();
    static void LockInput();
    static void UnlockInput();
    /// Does nothing when the graph has no such flag.
    void SetNoFtue(bool value) const;

    /// Plays a dialogue on the popup of that key and calls `done` once the player has tapped past its last line or
    /// skipped it; the popup is closed by then, and unless `keepHud` is false the village's HUD stays in. A dialogue
    /// that the catalogue lacks, or a popup key that is not registered, opens nothing and calls `done` at once.
    /// `firstLineData` fills the first line's placeholders.
    void DialogueStep(std::string_view dialogueId, std::string_view popupKey, Handler done, bool keepHud = true,
                      std::optional<std::vector<std::string>> firstLineData = std::nullopt);
    /// Shows a copy of a drawer tab over the scrim; its tap hides it again and calls `tapped`. Without the highlight
    /// in the scene it calls `tapped` at once.
    void HighlightStep(Node* highlight, Button* button, Handler tapped);
    /// `HighlightStep` on the copy of that drawer tab which the village keeps for its tutorials. Only the characters',
    /// the decorations' and the wardrobe's tabs have one; any other tab, or a village without its drawer, calls
    /// `tapped` at once.
    void HighlightTab(PaneTab tab, Handler tapped);
    /// A drawer tab shown to the player: a dialogue, then the tab highlighted until it is tapped, which opens its pane,
    /// then a dialogue over the open drawer. After that the beat records its marker, gives the input back and
    /// finishes. The names are the beat's constants, which outlive it.
    struct TabTour {
        std::string_view dialogueId;
        std::string_view popupKey;
        PaneTab tab;
        std::string_view drawerDialogueId;
        std::string_view drawerPopupKey;
        std::string_view marker;
    };
    void TabTourStep(TabTour tour);
    /// Starts the level after the highest completed one.
    static void StartNextLevel();
    void Run(Routine routine) { StartRoutine(std::move(routine)); }

    [[nodiscard]] CinematicPopup* Dialogue() const { return m_popup; }

private:
    [[nodiscard]] bool HasFront() const;
    /// Free for this beat: it is the first that asked, nothing stands in front, and where it needs the village no
    /// drawer covers it (a drawer at rest is asked to close).
    [[nodiscard]] bool FrontIsFreeFor(Over over) const;
    Routine WaitForFront(Handler start, Over over);

    /// The beats that asked for the screen, in order; the first that still has it stands in front.
    static inline std::vector<Ref<TutorialBeat>> s_queue;
    Ref<CinematicPopup> m_popup;
    bool m_waitingForFront = false;
    /// Its dialogue is on, until its end is told.
    bool m_telling = false;
};

} // namespace Vektal
