#pragma once

#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "Blimks/Village/Placemat/IPlacematNpcViewModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "BubbleShooterFramework/Views/BaseView.h"
#include "engine/Audio/AudioClip.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

class Button;
class CollectNpcGraphicController;
class HitArea;
class Image;
struct DecorationData;

/// One placed character or decoration on the placemat: its figure, which it loads, pops in, builds or lands, and
/// scales with depth; its shadow; and the buttons over it. The player drags it to another tile, taps it to open its
/// store button and stores it with a flight into the drawer. A character also offers coin gifts, shows the decoration
/// that it asks for, is paid when it reaches that decoration, and celebrates. The placemat view makes one for each item
/// and destroys it when its item goes.
///
/// It stands in the item layer, whose local units it moves in, and its figure in the world below a `WorldPointer`,
/// which lets the pointer reach its hit area.
class PlacematNpcView : public BaseView<IPlacematNpcViewModel>,
                        public IDragHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
public:
    /// How long a reward's bubble over a decoration shows before its coins come.
    static constexpr float OffscreenRewardDelay = 1.2f;
    static constexpr float CelebrationSeconds = 5;

    static void Describe(Fields<PlacematNpcView>& fields);

    /// Some item is being dragged: the HUD hides meanwhile.
    [[nodiscard]] static bool IsAnyNpcBeingDragged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// The placemat that owns its item; the placemat view sets it right after making the view.
    void SetPlacematViewModel(PlacematViewModel* placematViewModel) { m_placematViewModel = placematViewModel; }
    [[nodiscard]] PlacematViewModel* GetPlacematViewModel() const { return m_placematViewModel; }
    /// Later ones draw in front; the placemat view gives each item its order.
    void SetSortingOrder(int order);
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    /// Restarts the celebration.
    void MakeItHappy();

    /// The catalogue id whose figure it shows. A new one loads it.
    [[nodiscard]] const std::string& NpcId() const { return m_npcId; }
    void SetNpcId(std::string npcId);
    /// Null until loaded or adopted.
    [[nodiscard]] CollectNpcAnimController* AnimController() const;
    /// The figure is in place and has popped in; it can be dragged and tapped.
    [[nodiscard]] bool IsAnimLoaded() const { return m_isAnimLoaded; }
    /// Its figure is being loaded, built or popped in.
    [[nodiscard]] bool IsLoading() const;
    [[nodiscard]] bool IsDragging() const { return m_isDragging; }
    /// What the pointer presses to drag or tap it; null if the template has none.
    [[nodiscard]] Node* HitTarget() const;
    [[nodiscard]] bool IsCelebrating() const;
    [[nodiscard]] const IPlacematNpcViewModel* DebugViewModel() const { return ViewModel(); }

    // The buttons
    /// Pays a fulfilled request, then flies the item into the drawer and sends it to storage.
    void StoreNpc();
    /// Opens the drawer on the decoration that the character asks for.
    void ShowRequestDecorInventory();
    /// Takes the character's coin gift.
    void CollectCoins();
    /// Pays a fulfilled request: its coins, its analytics, its removal and the quest.
    void AwardDecorationRequestRewards(const std::string& requestedDecorationId,
                                       const std::string& requestingNpcUniqueId);

    // Pointer
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void RefreshView() override;
    void RefreshProperty(const std::string& key) override;

private:
    [[nodiscard]] NpcType TypeOfItem() const;
    [[nodiscard]] bool MayTravel() const;
    [[nodiscard]] bool IsHeldOrStored() const;
    void AdoptExistingAnimController();
    Routine LoadAnimation();
    void PopIn();
    void FitHitArea();
    void UpdateDepthScale();
    void UpdateButtons();
    void SetSortingLayer(std::string_view layer);

    void RefreshPosition();
    void RefreshDirection();
    void RefreshWalking();
    void RefreshPickedUp();
    void RefreshTint();
    void Drop();
    void OpenStoreButton();
    Routine StoreFlight();
    void PlayAnimation(const std::string& name);

    // Requests, coins and the celebration
    void RefreshRequestBubble();
    void RefreshFulfilledMark();
    void RefreshDecorInteraction();
    void CheckOffscreenRequests();
    void RefreshCoinButton();
    void RestartCelebration();
    void EndCelebration();
    Routine Celebrate();

    static void Show(const Ref<Node>& node, bool shown);
    static void Show(const Ref<Button>& button, bool shown);
    [[nodiscard]] static bool IsShown(const Ref<Button>& button);
    void PlayClip(const AudioClip& clip) const;

    // Set in the scene
    Ref<Node> m_npcAnimParentTransform;
    Ref<Node> m_blobShadow;
    Ref<HitArea> m_hitArea;
    Ref<Button> m_storeButton;
    Ref<Button> m_requestButton;
    Ref<Button> m_coinButton;
    Ref<Node> m_fulfilledImage;
    Ref<Node> m_celebrateFx;
    Ref<Node> m_offscreenRequest;
    Ref<Node> m_offscreenRequestThumbnail;
    Ref<Node> m_requestGraphicContainer;
    AudioClip m_npcPickedUpClip;
    AudioClip m_npcStoredAudioClip;
    AudioClip m_npcRequestCompleteClip;
    Color m_cantPlaceColor{1, 0.45f, 0.45f, 1};
    Color m_originalColor{1, 1, 1, 1};
    /// Shown with the tint, so that the tint is not all that says the tile is taken.
    Ref<Node> m_blockedMark;
    Ref<Node> m_landingSplashEffectDecoration;
    Ref<Node> m_landingSplashEffectDecorationEnd;
    Ref<Node> m_landingSplashEffectBlimk;
    float m_storeButtonYOffset = 2.5f;
    float constructionTime = 2;
    AudioClip constructionSFX;
    AudioClip constructionEndSFX;
    float tapTime = 0.4f;
    float minScale = 0.8f;
    float maxScale = 1.2f;
    /// What the figure pops in to, in the item layer's units.
    float m_figureScale = 20;

    // At run time
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<CollectNpcAnimController> m_animController;
    std::unique_ptr<CollectionNpcAnimationLoader> m_animLoader;
    std::string m_npcId;
    bool m_isAnimLoaded = false;
    double m_tapEndTime = 0;
    bool m_isDragging = false;
    bool m_storing = false;
    Vec2 m_originalStoreButtonScale{1};
    Vec2 m_originalBlobScale{1};
    Vec2 m_targetBlobShadowScale{1};
    float m_lastPosY = std::numeric_limits<float>::lowest();
    int m_sortingOrder = 0;
    Ref<CollectNpcGraphicController> m_graphicControllerInstance;
    Ref<CollectNpcGraphicController> m_offscreenThumbnailInstance;
    RoutineHandle m_loading;
    RoutineHandle m_celebration;
};

} // namespace Vektal
