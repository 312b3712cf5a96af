#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/PerRun.h"
#include "engine/Render/Sprite.h"
#include "model/Rewards/RewardTypes.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

class Animator;
class Button;
class CanvasGroup;
class IconDatabase;
class Image;
class Text;
class ScrollView;
class UITextInteger;
class BlimksSaveService;

/// Slides the village's HUD off the screen while the player drags the village or holds a finger on it, and brings it
/// back once the input has been quiet for a second. Drags count as input, so the HUD always comes back after one.
class CollectionHudHider : public Component {
public:
    /// Keeps the HUD shown whatever the input; tutorial steps set and clear it.
    static inline PerRun<bool> IsForceActive{false};

    static void Describe(Fields<CollectionHudHider>& fields);

    void Start() override;
    void Update() override;

    /// Bound to the village's drag events in the scene.
    void BeginDragOfCollectionScreen() { m_isCollectionScreenBeingDragged = true; }
    void EndDragOfCollectionScreen() { m_isCollectionScreenBeingDragged = false; }
    void OnPointerDown();
    void OnPointerUp();

    /// Whether the HUD is heading in, as of the last frame.
    [[nodiscard]] bool IsShown() const { return m_isShown; }
    /// What the HUD's shown buttons, counters and bars cover of the screen, each with its name, badge and countdown,
    /// where they stand while the HUD is in: a rectangle of screen pixels for each entry of the top, the bottom and the
    /// side columns.
    [[nodiscard]] std::vector<Rect> ButtonsOnScreen() const;

private:
    struct Element {
        Ref<Node> node;
        Vec2 in;
        Vec2 out;
    };

    void AddGroup(const std::vector<Ref<Node>>& group, Vec2 direction);

    [[nodiscard]] bool IsDragged() const;

    bool m_isCollectionScreenBeingDragged = false;
    /// The village's scroll view, whose drags count as the village being dragged.
    Ref<ScrollView> m_dragSource;
    double m_noInputDurationThreshold = 1;
    double m_holdTreshold = 0.25;
    bool m_noInput = true;
    double m_lastTimeWithNoInput = std::numeric_limits<double>::lowest();
    double m_pointerDownTime = std::numeric_limits<double>::max();
    std::vector<Ref<Node>> m_topHud;
    std::vector<Ref<Node>> m_bottomHud;
    std::vector<Ref<Node>> m_leftHud;
    std::vector<Ref<Node>> m_rightHud;
    std::vector<Ref<CanvasGroup>> m_canvasGroups;
    float m_moveBy = 235;
    float m_lerpFactor = 10;

    std::vector<Element> m_elements;
    bool m_isShown = true;
};

/// The village's store button, with a badge that counts the sales shown in the store and a ripe berry bush, once a
/// day: after the store was opened, the badge stays away until the next day.
class CollectionShopButton : public Component {
public:
    static constexpr std::string_view PREF_LAST_OPENED_TIME = "collectionshopbutton_lastopenedtime_pref";
    static constexpr std::string_view FORMAT_LAST_OPENED_TIME = "MM/dd/yyyy";

    /// The HUD opens the coin store on it.
    static inline Event<> OnOpenShopSelected;

    static void Describe(Fields<CollectionShopButton>& fields);

    void Init();
    void OpenShop();

    /// The badge's count, 0 when it hides.
    [[nodiscard]] int BadgeCount() const { return m_badgeCount; }

private:
    Ref<Node> indicatorObject;
    Ref<Text> indicatorNumber;
    int m_badgeCount = 0;
};

/// A currency counter of the village: its number counts towards a new amount, and its plus button asks for the store.
class CoinCountHud : public Component {
public:
    static void Describe(Fields<CoinCountHud>& fields);

    void OnDestroy() override;

    /// Shows the amount at once and wires the shop button.
    void Init(int initialAmount);
    void HandleNewCoinCount(int newCount);
    /// Jumps to the amount unless animating.
    void HandleNewCoinCount(int newCount, bool isAnimating);
    void PlayCoinCollectAnim();
    [[nodiscard]] Node* GetIconTransform() const { return coinIconTransform; }
    [[nodiscard]] Button* ShopButton() const { return m_shopButton; }

    Event<> ShopButtonClickAction;

private:
    Ref<UITextInteger> m_countText;
    Ref<Button> m_shopButton;
    Ref<Animator> m_collectAnim;
    std::string m_collectAnimName = "Hit";
    Ref<Animator> m_coinCountBounceAnimator;
    Ref<Node> coinIconTransform;
};

/// The play button: the number of the level that it starts, on the normal art or on the villain's.
class PlayButtonHud : public Component {
public:
    static void Describe(Fields<PlayButtonHud>& fields);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] int level() const { return m_level; }
    void SetLevel(int level);
    void EnableButton();
    void DisableButton();
    [[nodiscard]] bool IsInteractable() const;
    void SetButtonArt();
    void UpdateStreakLevel(int streakLevel);

    /// Whether the next level is a mission level; the HUD sets it.
    bool vorraskLevel = false;

    Event<> PlayGameplayRequested;

private:
    Ref<Text> m_levelText;
    Ref<Text> m_levelTextVorrask;
    Ref<Button> m_playButton;
    Ref<Image> m_streakCrownImage;
    Ref<const IconDatabase> m_iconDb;
    Ref<Node> m_playButtonObject;
    Ref<Node> m_playButtonVorraskObject;
    int m_level = -1;
};

/// Names chest types as the reward tables write them.
namespace ChestTypeUtils {
/// The chest type of exactly that name; `None` for any other, and for the two that no table names.
[[nodiscard]] ChestType GetChestTypeByString(std::string_view chestTypeStr);
} // namespace ChestTypeUtils

/// The analytics of a tap on the village's HUD that opens a popup: what was done, and the name of the button tapped
/// or of the popup opened.
void ReportHudPopupOpened(std::string_view action, std::string_view uiName);

namespace CollectionLocationHelper {
/// Starts the sale of a newly opened location for the hours that the constant "LOCATION_SALE_TIME" gives, unless a
/// sale runs already. Does not save.
void StartLocationSaleIfNoneRunning(const std::string& newLocationIdForSale, BlimksSaveService* saveService);
} // namespace CollectionLocationHelper

} // namespace Vektal
