#pragma once

#include "Blimks/Village/Panes/CollectionPane.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "model/Grid/int2.h"
#include "model/Village/NpcPlacematData.h"
#include "model/Village/PlaceableData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

class Animator;
class Button;
class CollectNpcAnimController;
class VillageHud;
class PlacematViewModel;
class StateGraph;
class Text;
class ToolTipBase;

/// The village's side drawer: it slides in and out, shows one pane at a time (quests, characters, decorations,
/// locations, wardrobe), keeps the numbered badges of the tabs, gates the decorations and wardrobe tabs, shows the
/// currency tooltips that the panes ask for, and places the items that the panes hand it, flying each from the middle
/// of the screen onto a free tile. One in the village scene, reached through `Instance`.
class CollectionPanesController : public Component, public IPlacematPanes {
public:
    using Tabs = PaneTab;

    /// The animator's states and its flag.
    static constexpr std::string_view IdleInState = "IdleIn";
    static constexpr std::string_view IdleOutState = "IdleOut";
    static constexpr std::string_view SlideInState = "SlideIn";
    static constexpr std::string_view SlideOutState = "SlideOut";
    static constexpr std::string_view PANESLIDINGKEY = "SlideIn";
    /// Most items that one location shows.
    static constexpr int MaxItemsPerLocation = 60;
    /// The flight of an item from the drawer to its tile.
    static constexpr float PlaceFlightSeconds = 1.25f;
    /// A tile whose centre lies closer than this to either side of the screen, in fractions of its width, or beyond
    /// it, is brought into view as an item flies to it.
    static constexpr float LandingMargin = 0.25f;
    /// Where the tooltip of a locked tab opens, right of the decorations tab, in world units.
    static constexpr float LockedToolTipOffset = 1.3f;
    /// Unless the live-ops resource says otherwise.
    static constexpr int DefaultWardrobeUnlockLevel = 40;
    static constexpr int MostWardrobeUnlockLevel = 100'000;

    static void Describe(Fields<CollectionPanesController>& fields);
    /// The one in the scene, or null.
    [[nodiscard]] static CollectionPanesController* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    /// The player picked a location in the characters or locations pane.
    static inline Event<> OnLocationChange;
    /// An item from the drawer has been placed: its catalogue id, and false.
    static inline Event<std::string, bool> OnDecorationBuild;

    // The drawer and its tabs
    /// Opens the drawer on `tab`, or switches to it; the open tab again closes the drawer. Ignored while the drawer
    /// slides, and while `ForceLockCloseTab` holds an empty drawer shut.
    void SwitchOrOpenPane(Tabs tab);
    void OpenPane();
    /// Slides the drawer out; its pane is hidden once it is out. Refused during the shop tutorial.
    void ClosePane();
    void HideLastOpenedTab();
    void RefreshFSM();
    [[nodiscard]] Tabs LastOpenedTab() const { return m_lastOpenedTab; }
    [[nodiscard]] CollectionPane* Pane(Tabs tab) const;
    /// A pane that was not in the drawer when the scene loaded takes its tab, unless another pane has it.
    void RegisterPane(CollectionPane& pane);

    void HandleBlimksTabClick();
    void HandleDecorationsTabClick();
    void HandleWardrobeTabClick();
    void HandleLocationsTabClick();
    void HandleMissionTabClick();
    void HandleCloseButtonClick() { ClosePane(); }

    [[nodiscard]] bool IsPaneOpen() const { return m_isPaneOpen; }
    void SetIsPaneOpen(bool open) { m_isPaneOpen = open; }
    [[nodiscard]] bool IsPaneTransitioning() const;
    /// Closed, and done sliding out.
    [[nodiscard]] bool IsPaneShut() const { return !m_isPaneOpen && !m_closing.IsRunning(); }
    [[nodiscard]] bool IsDecorationTabUnlocked() const;
    [[nodiscard]] bool IsWardrobeTabUnlocked() const;
    [[nodiscard]] static int WardrobeUnlockLevel();

    // Flags that the tutorial sets
    bool ShouldShowLocationFTUE = false;
    bool OverrideShopFtueBool = false;
    bool IsInShopFTUE = false;
    bool ForceLockCloseTab = false;
    /// Its handlers are handed to the decorations and wardrobe panes' `PaneLoadedEvent` when they are shown.
    Event<> DecorationsPaneLoadedEvent;

    // Badges
    void InitBadges();
    void RefreshBlimksBadge();
    void RefreshDecorationsBadge();
    void RefreshLocationsBadge();
    void RefreshMissionsBadge() override;
    void RefreshWardrobeBadge();
    void RefreshTabBadges() override { InitBadges(); }
    int BlimksBadgeCount = 0;
    int DecorationsBadgeCount = 0;
    int LocationsBadgeCount = 0;
    int WardrobeBadgeCount = 0;

    // What the panes raise
    /// Checks the location's room, finds a tile near the middle of the screen, closes the drawer and flies the item
    /// there. `position` is where the no-space tooltip opens.
    void OnNpcPlaceEvent(Vec2 position, const std::string& npcId);
    /// The tooltip for too few berries, or for the key given.
    void ShowNotEnoughCurrency(Vec2 position, const std::string& toolTipKey);
    void LocationsPaneViewModelOnLocationClickedEvent();

    // Placing
    /// Flies the item onto that tile, unchecked.
    void PlaceNpc(const std::string& npcId, int2 tilePosition);
    /// The placing routine: loads the figure unless one is given, flies it to the tile in `totalTime`, and writes the
    /// placement. One runs at a time; a second is dropped.
    Routine TweenAnimToPlacemat(std::string npcId, BasePlaceableData npcData, int2 tilePosition,
                                Ref<CollectNpcAnimController> blimkAnim, float totalTime);
    /// Whether the shown location has room for the item; an item already counted there, such as a character bought
    /// into it, does not count against itself.
    [[nodiscard]] bool HasRoomFor(std::string_view uniqueNpcId) const;
    /// The unique id of the first stored copy of a decoration, or `npcId` itself.
    [[nodiscard]] static std::string FindUniqueIdStored(std::string_view npcId,
                                                        const std::vector<NpcPlacematData>& npcs);
    void RefundCoin(const std::string& npcId, Vec2 worldPosition);
    void DisplayNoSpace(Vec2 position);
    [[nodiscard]] bool IsNpcBeingPlaced() const { return m_isNpcBeingPlaced; }

    // The quest pane's buttons
    void MissionPaneViewModelOnBrusksPlayButtonClick();
    void MissionPaneViewModelOnAreaChallengePlayButtonClick();
    void MissionPaneViewModelOnMissionPlayButtonClick();

    // For the tutorial's steps
    [[nodiscard]] Node* GetTransformOfBlimksTab() const;
    [[nodiscard]] Node* GetTransformOfMissionTab() const;
    [[nodiscard]] Node* GetTransformOfDecorationsTab() const;
    [[nodiscard]] Node* GetTransformOfWardrobeTab() const;
    [[nodiscard]] Node* GetTransformOfLocationsTab() const;
    [[nodiscard]] Button* GetButtonOfFTUEPurchase_DecorationTab() const { return m_FTUEPurchase_DecorationButton; }
    [[nodiscard]] Button* GetButtonOfFTUEBlimkTab() const { return m_FTUEBlimkButton; }
    [[nodiscard]] Button* GetButtonOfFTUE_WardrobeTab() const { return m_FTUEWardrobeButton; }
    [[nodiscard]] Node* GetObjectOfFTUEPurchase_DecorationTab() const { return m_FTUEPurchase_DecorationObject; }
    [[nodiscard]] Node* GetObjectOfFTUEBlimkTab() const { return m_FTUEBlimkObject; }
    [[nodiscard]] Node* GetObjectOfFTUE_WardrobeTab() const { return m_FTUEWardrobeObject; }
    [[nodiscard]] Node* GetBarArrowFTUE() const { return m_FTUEBarArrow; }
    [[nodiscard]] CollectionPane* GetPaneOfFTUEPurchase_DecorationTab() const { return Pane(Tabs::DECORATION); }
    [[nodiscard]] CollectionPane* locationsPaneView() const { return Pane(Tabs::LOCATION); }

    // What the placemat's items ask of the drawer
    /// The tab while the drawer is open; else the HUD's button that opens it, where the player will find the item.
    [[nodiscard]] Node* DecorationsTab() const override;
    [[nodiscard]] Node* BlimksTab() const override;
    /// Focuses the decoration in the decorations pane and opens it there.
    void ShowDecoration(const std::string& decorationId) override;

private:
    /// A tab's pane and button, as the scene sets them; both null for `NONE`.
    struct TabParts {
        Ref<CollectionPane>* pane = nullptr;
        Ref<Button>* tab = nullptr;
    };

    Routine WaitForPaneClose();
    /// Where frames are drawn, keeps the drawer that has just begun to open below the screen until the pictures of
    /// the pane that it opens on have come, so that no frame of its slide waits for a page.
    void HoldSlideForPictures(Tabs tab);
    /// Lets frames come until the cells in sight of `pane` are made and their pictures are on the GPU, then calls
    /// `then`.
    Routine AwaitPanePictures(Ref<CollectionPane> pane, void (CollectionPanesController::*then)());
    /// Lets the slide go on, if it was held.
    void EndHold();
    void LetSlide();
    /// In the open drawer, the pane of a new tab is made at once and shows once its pictures are on the GPU; until
    /// then the pane before it stays in sight.
    void SwitchOncePictures(Tabs from, Tabs to);
    /// Ends a switch that waits for pictures at once: the pane before goes and the new one shows.
    void EndSwitch();
    [[nodiscard]] TabParts PartsOf(Tabs tab);
    void CommitPlacement(const std::string& npcId, int2 tilePosition, Ref<CollectNpcAnimController> figure);
    /// Moves the placement with that unique id onto the tile of the shown location, its view taking the figure over;
    /// the placement as it is then, or nothing when the model has none with that id.
    static std::optional<NpcPlacematData> AddNpcToPlacemat(const std::string& uniqueNpcId, int2 tilePosition,
                                                           PlacematViewModel& placemat,
                                                           CollectNpcAnimController* animController);
    void ShowPane(Tabs tab);
    void HidePane(Tabs tab);
    void Subscribe(CollectionPane& pane);
    void Unsubscribe(CollectionPane& pane);
    void OpenLockedToolTip(std::string_view value);
    void OnNewQuest();
    [[nodiscard]] Button* TabButton(Tabs tab) const;
    /// Shows which tab's pane is open.
    void LightTab(Tabs tab, bool lit);
    void RefreshNumberedBadge(Node* badge, Text* value, int count);
    [[nodiscard]] VillageHud* Hud() const { return m_collectionHudManager; }
    [[nodiscard]] bool IsScrollEnabled() const;

    // Set in the scene
    Ref<Button> m_openPaneButton;
    Ref<Button> m_blimksTabButton;
    Ref<Button> m_decorationsTabButton;
    Ref<Button> m_locationsTabButton;
    Ref<Button> m_wardrobeTabButton;
    Ref<Button> m_missionTabButton;
    Ref<CollectionPane> m_blimksPaneView;
    Ref<CollectionPane> m_decorationsPaneView;
    Ref<CollectionPane> m_locationsPaneView;
    Ref<CollectionPane> m_wardrobePaneView;
    Ref<CollectionPane> m_missionPaneView;
    /// Where the panes that the scene does not name are looked for; the drawer's own node unless set.
    Ref<Node> m_panesParent;
    Ref<Node> m_pinnedQuestBadge;
    Ref<Animator> m_paneAnimator;
    Ref<Button> m_closeButton;
    Ref<Button> m_closeScrimButton;
    Ref<VillageHud> m_collectionHudManager;
    Ref<Node> m_blimksTabBadge;
    Ref<Text> m_blimksBadgeValue;
    Ref<Node> m_decorationsTabBadge;
    Ref<Text> m_decorationBadgeValue;
    Ref<Node> m_locationsTabBadge;
    Ref<Text> m_locationBadgeValue;
    Ref<Node> m_wardrobeTabBadge;
    Ref<Text> m_wardribeBadgeValue;
    Ref<Node> m_decorationTabLockedObject;
    Ref<Node> m_wardrobeTabLockedObject;
    Ref<Node> m_FTUEPurchase_DecorationObject;
    Ref<Button> m_FTUEPurchase_DecorationButton;
    Ref<Node> m_FTUEBlimkObject;
    Ref<Button> m_FTUEBlimkButton;
    Ref<Node> m_FTUEWardrobeObject;
    Ref<Button> m_FTUEWardrobeButton;
    Ref<Node> m_FTUEBarArrow;
    AudioClip m_npcDropSFX;
    Ref<StateGraph> m_collectionFsm;

    Tabs m_lastOpenedTab = Tabs::NONE;
    bool m_isPaneOpen = false;
    bool m_isNpcBeingPlaced = false;
    RoutineHandle m_closing;
    RoutineHandle m_holding;
    RoutineHandle m_switching;
    /// The pane that stays in sight while the new one's pictures come.
    Tabs m_switchingFrom = Tabs::NONE;
    /// The animator's speed from before the slide was held, while it is.
    std::optional<float> m_heldSpeed;
    /// The last tooltip about too little money that a pane asked for.
    Ref<ToolTipBase> m_currencyToolTip;
};

} // namespace Vektal
