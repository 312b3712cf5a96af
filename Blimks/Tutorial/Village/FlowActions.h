#pragma once

#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "model/Grid/int2.h"

#include <vector>

namespace Vektal {

class ClosePopup;
class PurchaseSuccessPopup;

/// From level 99 on, once: the locations pane opens with its dialogue, and then its carousel's tutorial.
class LocationCarouselFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view CinematicId = "LocationCarousel_FTUE";
    static constexpr int FirstLevelIndex = 98;

    void OnEnter() override;

private:
    Routine Play();
};

/// From level 17 on, once: how to store a placed item and take it out again.
class StoreBlimkDecorFTUEAction : public TutorialBeat {
public:
    static constexpr std::string_view CinematicId = "StoreBlimkDecor_FTUE";
    static constexpr int FirstLevelIndex = 16;

    void OnEnter() override;

private:
    Routine Play();
    void ShowCard(std::string_view key, int step, Handler closed);
};

/// After level 25, once, while no other tutorial held the screen and a video is ready: the video coins' button.
class RewardedAdsFTUEAction : public TutorialBeat {
public:
    static constexpr int LastLevelIndexWithout = 24;

    void OnEnter() override;
};

/// The first visit to a location that the last level opened: its dialogue, during which a decoration is given.
class RewardLocationDecorationAction : public TutorialBeat {
public:
    static constexpr int2 DecorationTile{17, 13};

    static void Describe(Fields<RewardLocationDecorationAction>& fields);
    void OnEnter() override;

private:
    void Tell(const std::string& cinematicId, const std::string& locationName);

    std::string m_placeDecorationId;
};

/// Hands out the berries that a level's end left waiting: a video's doubled, else the plain ones.
class RewardEndLevelVideoAdAction : public TutorialBeat {
public:
    void OnEnter() override;

private:
    Routine FinishLater();
};

/// Asks for each in-app message in turn, each once the last has gone and the low-item purchase allows it.
class ProcessLowItemEventAction : public CollectionAction {
public:
    static void Describe(Fields<ProcessLowItemEventAction>& fields);
    void OnEnter() override;

private:
    Routine Process();
    std::vector<std::string> eventIds;
};

class RewardDecorationLocationFTUEAction : public CollectionAction {
public:
    void OnEnter() override { Finish(); }
};

class ShowLocationIamSaleIfUnlocked : public CollectionAction {
public:
    void OnEnter() override { Finish(); }
};

/// Stores an integer on the device.
class SetPlayerPrefInt : public CollectionAction {
public:
    static void Describe(Fields<SetPlayerPrefInt>& fields);
    void OnEnter() override;

private:
    std::string prefName;
    int prefValue = 0;
};

} // namespace Vektal
