#pragma once

#include "Blimks/Tutorial/Village/CollectionAction.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/Routine.h"

#include <vector>

namespace Vektal {

/// The small actions that start up, test, save and branch in the village's flow. Each finishes at once unless it says
/// otherwise; one that tests sends its yes or its no event.

class AcceptCurrentMissionAction : public CollectionAction {
public:
    void OnEnter() override { Finish(); }
};

class AnnounceStateNameAction : public CollectionAction {
public:
    void OnEnter() override { Finish(); }
};

/// Replaces the input mask.
class AllowInputInInputLockerAction : public CollectionAction {
public:
    static void Describe(Fields<AllowInputInInputLockerAction>& fields);
    void OnEnter() override;

private:
    InputLocker::Inputs inputToAllow = InputLocker::Inputs::NONE;
};

class ResetInputLockerAction : public CollectionAction {
public:
    void OnEnter() override;
};

/// Allows every input and pulses the play button.
class PulsePlayButtonAction : public CollectionAction {
public:
    void OnEnter() override;
};

/// A player whose coins were never granted as a new player's is new to the coin store's tutorial.
class CheckIfNewPlayerAction : public CollectionAction {
public:
    void OnEnter() override;
};

/// Base of the tests: its two events.
class YesNoAction : public CollectionAction {
public:
    static void Describe(Fields<YesNoAction>& fields);

protected:
    void Answer(bool yes) { SendEventOrFinish(yes ? m_yesEvent : m_noEvent); }

private:
    GraphEvent m_yesEvent;
    GraphEvent m_noEvent;
};

class CompareCurrentLocationAction : public CollectionAction {
public:
    static void Describe(Fields<CompareCurrentLocationAction>& fields);
    void OnEnter() override;

private:
    std::string compareToLocation;
    GraphEvent trueEvent;
    GraphEvent falseEvent;
};

class CompleteMissionAction : public CollectionAction {
public:
    void OnEnter() override;
};

class HasNextMissionAction : public YesNoAction {
public:
    void OnEnter() override;
};

class IsMissionInProgressAction : public YesNoAction {
public:
    void OnEnter() override;
};

class WasBlimkCollectedAction : public YesNoAction {
public:
    void OnEnter() override;
};

class IsThereABrusksChallengeAction : public YesNoAction {
public:
    void OnEnter() override;
};

class IsThereAnAreaChallengeAction : public YesNoAction {
public:
    void OnEnter() override;
};

class InitializeBrusksChallengeModeAction : public CollectionAction {
public:
    void OnEnter() override;
};

class InitializeAreaChallengeModeAction : public CollectionAction {
public:
    void OnEnter() override;
};

class InitializeBrusksChallengeHUD : public CollectionAction {
public:
    void OnEnter() override;
};

/// Only while no level-cap challenge runs.
class InitializeAreaChallengeHUD : public CollectionAction {
public:
    void OnEnter() override;
};

// The minimap button's two actions are the minimap's own (Blimks/Minimap/BlimksMinimapEventHUD.h), and the seasonal
// event's three are its own (Blimks/Events/Seasonal/SeasonalEventHUD.h).

/// From level 26 on, the essential files are downloaded before the flow goes on.
class EssentialFilesCheckAction : public CollectionAction {
public:
    static constexpr int LastLevelNumberWithoutFiles = 26;
    void OnEnter() override;
};

class ProcessDeeplinkAction : public CollectionAction {
public:
    void OnEnter() override;
};

struct PayloadEntry {
    static void Describe(Fields<PayloadEntry>& fields);
    std::string key;
    std::string value;
};

/// Waits until no in-app message is under way, asks for its own and finishes when that is dismissed.
class ShowInAppMessageIfAvailableAction : public CollectionAction {
public:
    static void Describe(Fields<ShowInAppMessageIfAvailableAction>& fields);
    void OnEnter() override;

private:
    Routine Show();

    std::string triggerName;
    std::vector<PayloadEntry> payload;
};

/// Finishes once the mission-complete banner has been tapped.
class ShowMissionCompleteHudAction : public CollectionAction {
public:
    void OnEnter() override;
};

class ShowMissionGoalHudAction : public CollectionAction {
public:
    void OnEnter() override;
};

class PlacematSaveAction : public CollectionAction {
public:
    void OnEnter() override;
};

/// Shows only the listed characters, in the middle of the shown location; the others go to storage.
class RemoveNpcsFromCurrentLocationAction : public CollectionAction {
public:
    static void Describe(Fields<RemoveNpcsFromCurrentLocationAction>& fields);
    void OnEnter() override;

private:
    std::vector<std::string> npcsToShowArray;
};

/// Moves the listed characters to the middle of an unlocked location.
class SetNPCLocationAction : public CollectionAction {
public:
    static void Describe(Fields<SetNPCLocationAction>& fields);
    void OnEnter() override;

private:
    std::vector<std::string> npcIds;
    std::string locationId;
};

} // namespace Vektal
