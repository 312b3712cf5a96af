#pragma once

#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "engine/Core/Math.h"
#include "engine/Data/Prefab.h"
#include "model/Grid/int2.h"

namespace Vektal {

class ClosePopup;
class ConfirmPopup;

/// After the fifth, seventh and eleventh levels, while the location is not completed: a reminder to decorate. The
/// first leads to the decorations tab; the second says how many of the location's landmarks are still to place.
class BuyDecorationReminderFtueAction : public TutorialBeat {
public:
    struct Row {
        int levelIndex;
        std::string_view marker;
        std::string_view dialogueId;
        std::string_view popupKey;
    };
    static constexpr Row Rows[] = {
        {4, "remFTUE", "BuyDecorationReminderFTUE_Dialog", "CinematicPopup"},
        {6, "rem2FTUE", "BuyDecorationReminderFTUE_Dialog2", "CinematicShowProgressionPopup"},
        {10, "rem3FTUE", "BuyDecorationReminderFTUE_Dialog3", "CinematicPopup"},
    };

    /// The mandatory decorations of the location that do not stand there yet; none without a decoration set.
    [[nodiscard]] static std::optional<int> MandatoryDecorationsLeft(std::string_view locationId);

    void OnEnter() override;

private:
    Routine FinishSoon();
};

/// Tovik's missions, once they unlock: a card, then the missions tab and his dialogue.
class ToviksQuestFTUEAction : public TutorialBeat {
public:
    void OnEnter() override;

private:
    void Confirmed();
    Ref<ConfirmPopup> m_confirmPopup;
};

/// The first time in the village: an arrow over the play button and its nudge; only Play is allowed. It never
/// finishes: the level's scene ends the graph.
class PlayButtonFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "blimks_initial_ftue_play_button";

    static void Describe(Fields<PlayButtonFTUEAction>& fields);

    void OnEnter() override;

private:
    /// The arrow and the nudge, with Play alone allowed.
    void Nudge();
    /// Keeps the arrow in front of the popup that it points into, once that has opened.
    Routine RaiseArrow();

    Prefab downArrow;
    Vec2 localPositionForArrow{0, 0};
    Ref<Node> m_arrow;
};

/// Shows the card of that key and finishes when it closes.
class ShowCardFtueAction : public TutorialBeat {
public:
    void OnEnter() override;

protected:
    [[nodiscard]] virtual std::string_view PopupKey() const = 0;

private:
    void Closed();
};

class ShowPlaceBlimkFtueAction : public ShowCardFtueAction {
protected:
    [[nodiscard]] std::string_view PopupKey() const override { return "FtuePlaceBlimkPopUp"; }
};

class ShowStoreBlimkFtueAction : public ShowCardFtueAction {
protected:
    [[nodiscard]] std::string_view PopupKey() const override { return "FtueStoreBlimkPopUp"; }
};

/// Clears the graph's "NoFTUE" while the berry bush's tutorial is still to come.
class BlimkberryFTUEAction : public TutorialBeat {
public:
    /// Until the first harvest, once a level has been won.
    [[nodiscard]] static bool IsDue(const BlimksPlayerData& record);

    void OnEnter() override;
};

/// The berry bush's tutorial, once the bush shows on the village and until the first harvest: its dialogue over the
/// village, then the screen dimmed round the bush, whose tap opens the coin store, where the berries are picked. Only
/// the bush may be played meanwhile. It finishes on the harvest, or when the player leaves the store without one, in
/// which case it comes again at the next visit: the harvest is what records it.
class BlimkberryHarvestFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view PopupKey = "FtueBlimkberryHarvestPopup";

    void OnEnter() override;
    void OnExit() override;

private:
    void Begin();
    Routine PointAtBush();
    void DialogueDone();
    void BushTapped();
    Routine FinishWhenStoreLeft();
    void End();

    bool m_harvested = false;
    bool m_running = false;
};

/// Once on each device: the rescued characters that an older record lacks come to "gymLocation".
class UpdateBlimksFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view DeviceKey = "UPDATE_NEWUSER_FTUE";
    struct Row {
        int levelIndex;
        std::string_view npcId;
        int2 tile;
    };
    static const Row Rows[3];

    void OnEnter() override;
};

/// Where the wardrobe opens: its dialogue, the highlighted tab, and the wardrobe's own dialogue.
class WardrobeUnlockFtueAction : public TutorialBeat {
public:
    static constexpr std::string_view Marker = "warFTUE";

    void OnEnter() override;
};

} // namespace Vektal
