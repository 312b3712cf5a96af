#pragma once

#include "Blimks/Village/Cinematics/CinematicIds.h"
#include "engine/Graph/GraphAction.h"
#include "model/Village/CinematicDatabase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

class CinematicPopup;
class Object;

/// The village's dialogue popups, by their service keys. They play the same scenes and differ in what else they
/// show.
namespace CinematicPopups {
/// The dialogue over the village.
inline constexpr std::string_view Default = "CinematicPopup";
/// At the foot of the screen, leaving the village above it in view.
inline constexpr std::string_view Bottom = "CinematicBottomPopup";
/// With the world map and a play button for the next level.
inline constexpr std::string_view ForcePlay = "CinematicForcePlayPopup";
/// With the location's goal and its progress.
inline constexpr std::string_view ShowProgression = "CinematicShowProgressionPopup";
/// With the bar of characters collected.
inline constexpr std::string_view BlimkBar = "CinematicBlimkBarPopup";
} // namespace CinematicPopups

/// How a dialogue joins the popups already open.
enum class CinematicOpening {
    /// In front of the queue; what is open stays.
    FrontOfQueue,
    /// Alone: the others are closed.
    CloseOthers,
};

/// Plays a dialogue of the catalogue in the popup of `popupKey`, taken under the service's outer attach point. The
/// popup is reset, `done` is subscribed for `owner` to its end (the last line tapped past, or skipped) and it opens.
/// `arguments`, if given, go into the first line's "{0}", "{1}"...
///
/// Returns the popup, which the caller closes with `CloseCinematic` once `done` has come. When the dialogue is not in
/// the catalogue, has no lines, or the popup is missing, nothing opens, `done` is not called, and the result is null:
/// the caller goes on by itself.
CinematicPopup* OpenCinematic(std::string_view popupKey, std::string_view cinematicId, const Object* owner,
                              std::function<void()> done, CinematicOpening opening = CinematicOpening::CloseOthers,
                              std::optional<std::vector<std::string>> arguments = std::nullopt);
/// Unsubscribes `owner` and closes the popup; nothing for null.
void CloseCinematic(CinematicPopup* popup, const Object* owner);

/// A village flow step that plays one dialogue and finishes when it is over. Its id is `m_forcedDialogueId`, or,
/// when that is empty, the village graph's "unlockNPCDialog" (kept for later entries). It waits until no popup is open
/// or moving; an empty or unknown id finishes at once, with no popup.
class DoDialogueAction : public GraphAction {
public:
    static constexpr std::string_view UnlockDialogVariable = CinematicIds::UnlockDialogVariable;

    static void Describe(Fields<DoDialogueAction>& fields);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void OnDone();

    std::string m_forcedDialogueId;
    bool m_started = false;
    Ref<CinematicPopup> m_popup;
};

/// A village flow branch: `yesEvent` when the catalogue has a dialogue of exactly that id, else `noEvent`.
class DoesDialogExistAction : public GraphAction {
public:
    static void Describe(Fields<DoesDialogExistAction>& fields);

    void OnEnter() override;

private:
    GraphValue<std::string> dialogueId;
    GraphEvent yesEvent;
    GraphEvent noEvent;
};

} // namespace Vektal
