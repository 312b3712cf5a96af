#pragma once

#include "Blimks/Tutorial/Village/TutorialBeat.h"

namespace Vektal {

class DecorationsPaneView;
class FtueBlimkDecorationRequestFtueAnimatorPopup;
class ClosePopup;

/// The first purchase: a character asks for a house, the decorations tab is highlighted, the pane opens on the house,
/// the player buys it with the tutorial's copies of the pane's buttons, the village celebrates, and the elder shows the
/// location's progress. In the cohort "B" a last dialogue sends the player into the next level.
class ShopFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view ForcedDecorationId = "BlimkHousePinkDecor";
    static constexpr std::string_view CinematicId = "PurchaseFirstDecor_FTUE";

    /// The location goal shows the set's progress.
    static inline Event<bool> OnDecorationSetPlaced;

    void OnEnter() override;

private:
    void FirstDialogueDone();
    void PaneLoaded();
    void Bought();
    Routine Celebrate();
    Routine Close();
    [[nodiscard]] DecorationsPaneView* Pane() const;
};

/// The first request: the location's key character asks for a missing mandatory decoration, the request is
/// explained, the pane opens on the decoration, the player buys it, the placement is shown and the location's progress
/// explained; then a regular request comes and the core loop is told.
class BlimkRequestFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view CinematicId = "BlimkRequest_FTUE";
    static constexpr std::string_view RequestCinematicId = "BlimkDecorationRequestFTUE_1";
    static constexpr std::string_view ProgressDialogueId = "BlimkDecorationRequestFTUE_4";
    static constexpr int LevelIndex = 2;

    void OnEnter() override;

private:
    Routine AskForIt();
    void RequestExplained();
    void Bought();
    Routine ShowPlacement();
    Routine Close();
    void CoreLoopClosed();
    [[nodiscard]] DecorationsPaneView* Pane() const;

    std::string m_blimkId;
    std::string m_requestDecorId;
    Ref<FtueBlimkDecorationRequestFtueAnimatorPopup> m_requestPopup;
    Ref<ClosePopup> m_coreLoopPopup;
};

} // namespace Vektal
