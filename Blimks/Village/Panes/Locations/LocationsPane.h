#pragma once

#include "Blimks/Village/Panes/CollectionPane.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace Vektal {

class Animator;
class Button;
class CanvasGroup;
class Image;
class PageButtonHorizontalScroll;
class PageButtonHorizontalScrollCarousel;
class SizeFitter;
class StateGraph;
class Text;
struct CollectionLocationData;

/// One location in the locations pane: its thumbnail, name and state. Its art takes the state as the animator's
/// "State": 1 locked, 2 unlocked and seen here for the first time (with the unlock sound), 3 seen, 4 current, 5
/// coming soon. A tap moves the village there, through black.
class LocationItemView : public Component {
public:
    static constexpr std::string_view EventName = "LocationBackgroundChange";
    /// Taps on any cell closer together than this are one tap.
    static constexpr int TapFrames = 50;

    enum ArtState { Reset = 0, Locked = 1, FirstSeen = 2, Seen = 3, Current = 4, ComingSoon = 5 };

    static void Describe(Fields<LocationItemView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(const CollectionLocationData& locationData, StateGraph* collectionFsm, bool isComingSoonObject);
    void RefreshView();
    /// The cell's button, and the pane's tutorial button.
    void GoToLocation();

    /// The state that the art shows; `seenFirstTime` is whether the pane has shown the unlock already.
    [[nodiscard]] static ArtState StateFor(bool current, bool locked, bool seenFirstTime, bool comingSoon);

    [[nodiscard]] bool IsLocationSeen() const;
    [[nodiscard]] bool IsLocationSeenFirstTime() const;
    /// Any value marks the unlock as shown.
    void SetLocationSeenFirstTime();
    [[nodiscard]] bool LocationIsLocked() const { return m_locationIsLocked; }
    [[nodiscard]] const std::string& LocationId() const { return m_locationId; }
    [[nodiscard]] int ShownState() const { return m_shownState; }

    /// The player moved the village here: the location's id.
    Event<std::string> LocationClickedEvent;

    /// The frame of the last tap that any cell took.
    static inline PerRun<std::int64_t> lastClickedFrame{-TapFrames};

private:
    void Display();

    // Set in the scene
    Ref<Animator> m_artAnimator;
    std::vector<Ref<Image>> m_thumbnailImages;
    Ref<Button> m_button;
    std::vector<Ref<Text>> m_prettyNameLocalizer;
    Ref<Node> m_badgeIcon;
    AudioClip m_unlockSfxClip;
    Ref<Text> m_unlocksAtText;
    /// A cell of the scene that stands for the locations still to come.
    bool m_isComingSoonObject = false;

    std::string m_locationId;
    Ref<StateGraph> m_collectionFsm;
    std::string m_locationNameLocalizationId;
    bool m_locationIsLocked = false;
    bool m_isCurrentLocation = false;
    std::string m_thumbnailFailename;
    int m_unlockLevelNumber = 0;
    bool isDataSet = false;
    int m_shownState = Reset;
};

/// The locations tab of the village's drawer: a carousel of themes, and for the theme on show a cell for each of its
/// locations by level. Choosing an unlocked one changes the village's location and closes the drawer.
class LocationsPaneView : public CollectionPane {
public:
    static void Describe(Fields<LocationsPaneView>& fields);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] PaneTab Tab() const override { return PaneTab::LOCATION; }
    void ShowPane(const PaneContext& context) override;
    void HidePane() override;

    void SetData(StateGraph* collectionFsm, bool shouldShowFtueLocation);
    void RefreshView();
    void ScrollPageChange(int pageIndex);
    void LocationClicked(const std::string& locationId);
    static void SaveLocationSeen(const std::string& locationId);
    void HandleLocationClicked() { LocationClickedEvent.Invoke(); }
    [[nodiscard]] static std::string GetCurrentLocationTheme();
    [[nodiscard]] static const std::vector<CollectionLocationData>& GetAllLocations();
    void StartCarouselFTUE();
    void EndCarouselFTUE();
    void FtueButtonClicked();

    [[nodiscard]] const std::string& CurrentThemeId() const { return m_currentThemeId; }
    [[nodiscard]] LocationItemView* Cell(std::string_view locationId) const;
    /// The ids of the cells, in their order.
    [[nodiscard]] std::vector<std::string> CellIds() const;

private:
    Routine Display();
    Routine BuildCells(std::string themeId);
    void RemoveAllCells();

    // Set in the scene
    Ref<CanvasGroup> m_actualLocationsPaneCanvasGroup;
    Ref<LocationItemView> m_LocationItemViewPrefab;
    Ref<Node> m_listItemParent;
    Ref<Node> m_badgeObject;
    /// The card of the places still to come, shown under the last theme's.
    Ref<Node> m_comingSoonCell;
    Ref<SizeFitter> m_contentSizeFitter;
    Ref<Node> m_ftueScreenLocation;
    Ref<Button> m_ftueButton;
    Ref<PageButtonHorizontalScroll> m_themeScroll;
    Ref<Text> m_themeTitle;
    std::vector<std::string> m_themeIds;
    Ref<Node> m_ftueCarouselOverlay;
    Ref<Button> m_ftueCarouselButton;
    Ref<PageButtonHorizontalScrollCarousel> m_ftueCarouselController;

    std::map<std::string, Ref<LocationItemView>> m_locationItemViews;
    std::vector<std::string> m_cellOrder;
    Ref<StateGraph> m_collectionFsm;
    bool m_shouldShowFTUELocation = false;
    std::string m_currentThemeId;
};

/// A tutorial's button that moves the village to a location of the scene's choosing.
class LocationFTUEButton : public Component {
public:
    static constexpr std::string_view EventName = "LocationBackgroundChange";

    static void Describe(Fields<LocationFTUEButton>& fields);

    void OnClick();

private:
    std::string m_locationID;
};

} // namespace Vektal
