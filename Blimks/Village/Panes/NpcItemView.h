#pragma once

#include "Blimks/Village/Panes/PaneItemData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Task.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Sprite.h"

#include <optional>

namespace Vektal {

class Button;
class CanvasGroup;
class CollectNpcGraphicController;
class ClipPlayer;
class Image;
class StateGraph;
class Text;

/// The cell of one character or decoration in the drawer's panes: its thumbnail, name, price and badges, in one of
/// three looks (coming soon, locked, unlocked), and the buttons that buy it, place a stored copy, or go to the
/// location where a character stands. Cells are pooled: every fill sets the whole look again. The thumbnail is loaded
/// only once the cell is on the screen, and hidden while it is off it.
class NpcItemView : public Component {
public:
    static constexpr Color COLOR_INVISIBLE{1, 1, 1, 0};
    static constexpr Color COLOR_VISIBLE{1, 1, 1, 1};
    static constexpr Color COLOR_HALF_VISIBLE{1, 1, 1, 0.5f};
    static constexpr std::string_view LocationBackgroundChangeEventName = "LocationBackgroundChange";
    /// Presses of "go there" closer together than this, on any cell, count once.
    static constexpr int GoToLocationFrames = 50;
    /// Between the place and buy buttons when both are shown, side by side.
    static constexpr float ButtonGap = 10;

    static void Describe(Fields<NpcItemView>& fields);
    /// The thumbnail that a cell shows for the item, found without loading its page: for asking its page ahead.
    [[nodiscard]] static Sprite Thumbnail(std::string_view id, Vektal::NpcType npcType);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// After the frame's moves, the drawer's slide among them, so that a cell shows its thumbnail in the very frame
    /// that brings it onto the screen.
    void LateUpdate() override;

    // Fills
    /// A character's row.
    void SetData(const BlimksItemData& blimkItemData, const BasePlaceableData& npcData, NpcType npcType,
                 StateGraph* collectionFsm, int npcItemPrice, bool isStored, bool isUnlocked, bool isBuyable,
                 bool isRecentlyUnlocked, bool isSeenByPlayer, bool hasRequest, bool isAvailable);
    /// A decoration's row, as the row says.
    void SetData(const DecorationItemRow& decorationItemData, NpcType npcType, StateGraph* collectionFsm,
                 bool isRecentlyUnlocked, bool isRequestItem);
    /// A decoration's row, with its state given; it counts as available.
    void SetData(const DecorationItemRow& decorationItemData, NpcType npcType, StateGraph* collectionFsm, bool isStored,
                 bool isUnlocked, bool isBuyable, bool isRecentlyUnlocked, bool isSeenByPlayer, bool isRequestItem);
    /// Shows the state again, and loads the thumbnail again once the cell is on the screen.
    void RefreshView();

    // Small changes
    /// Plays the unlock sequence, when the cell is on the screen.
    void ShowUnlockSequence();
    void ShowPlaceButton();
    /// The label shows one more than `QuantityStored`, which stays as it is.
    void IncrementQuanity() { ShowQuantity(m_quantityStored + 1); }
    void UpdateQuantity() { ShowQuantity(m_quantityStored); }
    /// This cell is the tutorial's free item, for the rest of its life.
    void SetFtuiItem() { m_isFtueItem = true; }
    void AddButtonEvent(Object* owner, std::function<void()> callback) {
        BuyButtonPressedEvent.Add(owner, std::move(callback));
    }
    void RemoveButtonEvent(Object* owner) { BuyButtonPressedEvent.RemoveAll(owner); }
    void PlaceClicked(Vec2 position, const std::string& npcId) { PlaceClickedEvent.Invoke(position, npcId); }

    // What it shows
    [[nodiscard]] const BasePlaceableData* NpcData() const { return m_npcData; }
    [[nodiscard]] Vektal::NpcType NpcType() const { return m_npcType; }
    [[nodiscard]] int NpcPrice() const { return m_npcPrice; }
    void SetNpcPrice(int price) { m_npcPrice = price; }
    [[nodiscard]] bool IsStored() const { return m_isStored; }
    void SetIsStored(bool stored) { m_isStored = stored; }
    [[nodiscard]] int QuantityStored() const { return m_quantityStored; }
    void SetQuantityStored(int quantity) { m_quantityStored = quantity; }
    [[nodiscard]] bool IsUnlocked() const { return m_isUnlocked; }
    [[nodiscard]] bool IsRecentlyUnlocked() const { return m_isRecentlyUnlocked; }
    [[nodiscard]] bool IsBuyable() const { return m_isBuyable; }
    [[nodiscard]] bool IsSeenByPlayer() const { return m_isSeenByPlayer; }
    [[nodiscard]] const DecorationItemRow& DecorationRow() const { return m_decorationItemData; }
    [[nodiscard]] const BlimksItemData& BlimkRow() const { return m_blimkItemData; }
    /// Where tooltips about this cell open.
    [[nodiscard]] Node* tooltipRoot() const { return m_tooltipRoot; }
    /// Some corner of the cell lies on the screen.
    [[nodiscard]] bool IsOnScreen() const;
    /// The thumbnail has been asked for since the last fill.
    [[nodiscard]] bool IsThumbnailLoaded() const { return m_isNpcLoaded; }
    /// The thumbnail that this fill will show once the cell is on the screen; none for an item coming soon.
    [[nodiscard]] Sprite ThumbnailToCome() const;

    /// A character cell's buy button was pressed, on any cell: the cell and its row.
    static inline Event<NpcItemView*, BlimksItemData> BuyButtonBlimkClickedEvent;
    /// The place button: the world position of the tooltip anchor, and the item's id.
    Event<Vec2, std::string> PlaceClickedEvent;
    /// A decoration cell's buy button: the cell and its row.
    Event<NpcItemView*, DecorationItemRow> BuyButtonClickedEvent;
    /// "Go there": the location where the character stands, or "INVENTORY".
    Event<std::string> ChangeLocationEvent;
    /// After every press of a buy button that was not locked.
    Event<> BuyButtonPressedEvent;

private:
    /// What a fill sets.
    struct ItemState {
        const BasePlaceableData* npcData = nullptr;
        Vektal::NpcType npcType = Vektal::NpcType::OTHER;
        StateGraph* collectionFsm = nullptr;
        int price = 0;
        int quantityStored = 0;
        int unlockLevel = 0;
        bool isStored = false;
        bool isUnlocked = false;
        bool isBuyable = false;
        bool isRecentlyUnlocked = false;
        bool isSeenByPlayer = true;
        bool isRequestItem = false;
        bool isAvailable = true;
    };

    void Fill(const ItemState& state);
    Routine Display();
    void ShowComingSoonOrState();
    void ShowQuantity(int quantity);
    /// The place and buy buttons share the cell's foot when both are shown; either alone takes all of it.
    void ArrangeButtons();
    void ApplyLoadedLook();
    void ShowComingSoon();
    void ShowLocked();
    void ShowUnlocked();
    void LoadThumbnail();
    Task<void> LoadDecorationThumbnail(std::string id, int fill);
    void ApplyThumbnailTint();
    void SetOverlays(Color darken, Color high);
    void HandleBuyButtonClick();
    void HandlePlaceButtonClick();
    void HandleRequestButtonClick();
    [[nodiscard]] bool IsOwnedBlimk() const;

    // Set in the scene
    Color m_lockedColor{0.55f, 0.55f, 0.6f, 1};
    Color m_unlockedColor{1, 1, 1, 1};
    Color m_defaultColorForNPC{1, 1, 1, 1};
    Color m_notStoredColorForNPC{1, 1, 1, 1};
    Sprite m_normalBlimkBackground;
    Sprite m_buyableBlimkBackground;
    Sprite m_exclusiveBlimkBackground;
    Sprite m_normalDecorationBackground;
    Sprite m_builtDecorationBackground;
    Ref<Image> m_blimkBG;
    Ref<Image> m_decorationBG;
    Ref<Image> m_blueBG;
    Ref<Image> m_pinkBG;
    Ref<Image> m_comingSoonBG;
    Ref<Image> m_darkenBG;
    Ref<Image> m_lockedIcon;
    Ref<Image> m_highBG;
    Ref<Text> m_itemTitleText;
    Ref<Text> m_lockedText;
    Ref<Text> m_unavailableText;
    Ref<Node> m_recentlyUnlockedBadge;
    Ref<Node> m_requestBadge;
    Ref<Node> m_exclusiveIcon;
    Ref<Node> m_popVFX;
    Ref<ClipPlayer> m_itemAnimaton;
    Ref<Button> m_placeButton;
    Ref<Button> m_buyButton;
    Ref<Button> m_buyOwnedButton;
    Ref<Button> m_locationButton;
    Ref<Node> m_priceBGObject;
    Ref<Text> m_priceText;
    Ref<Text> m_quantityText;
    /// The look of a locked thumbnail; `Normal` leaves it in colour.
    Material m_blackWhiteMaterial = Material::Grey;
    Ref<CollectNpcGraphicController> m_npcGraphicController;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Node> m_tooltipRoot;

    // The fill
    const BasePlaceableData* m_npcData = nullptr;
    Vektal::NpcType m_npcType = Vektal::NpcType::OTHER;
    int m_npcPrice = 0;
    bool m_isStored = false;
    int m_quantityStored = 0;
    bool m_isUnlocked = false;
    bool m_isRecentlyUnlocked = false;
    bool m_isBuyable = false;
    bool m_isSeenByPlayer = true;
    int m_unlockLevel = 0;
    bool m_isRequestItem = false;
    bool m_isAvailableItem = true;
    bool m_isFtueItem = false;
    DecorationItemRow m_decorationItemData;
    BlimksItemData m_blimkItemData;
    Ref<StateGraph> m_collectionFsm;

    // Working state
    bool m_isNpcLoaded = false;
    bool m_shouldLoadNpc = false;
    bool m_isLocked = false;
    std::optional<bool> m_thumbnailShown;
    /// Counts the fills, so that a thumbnail that arrives after the cell was filled again is dropped.
    int m_fill = 0;
    RoutineHandle m_display;
    float m_buttonWidth = 0;
};

} // namespace Vektal
