/*
 * Runs one figure on the placemat: it loads and pops in the figure, mirrors the view model onto
 * it, and turns taps and drags into moves, storing, requests and coins. `RefreshView` applies the
 * whole view model and `RefreshProperty` one changed value; input handlers write back to the view
 * model. Loading, celebrating and storing are routines, so `StopAllRoutines` in `SetNpcId` and the
 * drag handlers cuts off whatever they had left to do. Two per-run references, shared by the
 * views, hold the selected and the dragged figure.
 */
#include "Blimks/Village/PlacematView/PlacematNpcView.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Pointer/HitArea.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Quests/QuestEventBus.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// Where the figures stand while nobody holds them: one layer for all, so that the drawing order alone puts the
/// lower rows in front.
constexpr std::string_view RestingLayer = "BubbleQueueMiddle";
// Used for the figure in hand and for the storing flight, so that it passes over the resting ones.
constexpr std::string_view HeldLayer = "OnTop";
constexpr float PopInSeconds = 0.33f;
// Too small to be seen, but not zero, so the parent's transform can still be inverted while the
// figure is attached to it.
constexpr float PopInFirstScale = 0.00001f;
constexpr float GrowSeconds = 0.33f;
constexpr float ShrinkSeconds = 0.25f;
// Applied to the figure's art root, not to this view's node, whose scale belongs to the depth
// scaling. `Drop` brings the root back to 1.
constexpr float HeldScale = 1.25f;
constexpr float StoreButtonSeconds = 0.4f;
constexpr float BuildEndPause = 0.1f;
/// How long a character stands after a celebration starts, and after it ends.
constexpr double CelebrationStandSeconds = 4;
// Counted from the end of the celebration. `Celebrate` writes the view model's earliest walk time
// twice, and this second value replaces the first.
constexpr double AfterCelebrationSeconds = 3;
/// A request bubble that ends a celebration lets the character walk again after this.
constexpr double AfterRequestSeconds = 2;

// The storing flight
constexpr Vec2 StoreTargetOffset{0.95f, 0};
constexpr float StoreJumpHeight = 2;
// The jump runs beside the scaling: growing for 0.8 s and shrinking for 0.7 s takes 1.5 s, so the
// figure reaches the tab about 0.1 s before it has shrunk away.
constexpr float StoreJumpSeconds = 1.4f;
constexpr float StoreGrowScale = 2;
constexpr float StoreGrowSeconds = 0.8f;
constexpr float StoreShrinkSeconds = 0.7f;
constexpr Vec2 TabPunch{0.3f, 0.3f};
constexpr float TabPunchSeconds = 0.5f;
constexpr int TabPunchVibrato = 5;

/// A footprint of the default size, for the depth scale.
constexpr int2 DepthFootprint{2, 2};

// The view that opened its store button last. Any other view that still shows one sees in
// `UpdateButtons` that it is no longer selected and hides it, so opening a second button closes
// the first.
PerRun<Ref<PlacematNpcView>> s_selectedNpc;
// Set by `OnDrag` and emptied by `Drop`, which first checks that it still names the same view, so
// that one view's drop can't end another's drag.
PerRun<Ref<PlacematNpcView>> s_draggedNpc;

// Null when there is no catalogue as well as when the id is not a decoration in it; callers then
// skip the coins.
const DecorationData* Decoration(std::string_view id) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    return catalogue != nullptr ? catalogue->TryGetDecorationData(id) : nullptr;
}

} // namespace

// Ties each name string to a member. Data that refers to an entry by name matches the string, not
// the C++ identifier, so renaming a member should leave its string as it is.
void PlacematNpcView::Describe(Fields<PlacematNpcView>& fields) {
    using Self = PlacematNpcView;
    fields.Add("m_npcAnimParentTransform", &Self::m_npcAnimParentTransform);
    fields.Add("m_blobShadow", &Self::m_blobShadow);
    fields.Add("m_hitArea", &Self::m_hitArea);
    fields.Add("m_storeButton", &Self::m_storeButton);
    fields.Add("m_requestButton", &Self::m_requestButton);
    fields.Add("m_coinButton", &Self::m_coinButton);
    fields.Add("m_fulfilledImage", &Self::m_fulfilledImage);
    fields.Add("m_celebrateFx", &Self::m_celebrateFx);
    fields.Add("m_offscreenRequest", &Self::m_offscreenRequest);
    fields.Add("m_offscreenRequestThumbnail", &Self::m_offscreenRequestThumbnail);
    fields.Add("m_requestGraphicContainer", &Self::m_requestGraphicContainer);
    fields.Add("m_npcPickedUpClip", &Self::m_npcPickedUpClip);
    fields.Add("m_npcStoredAudioClip", &Self::m_npcStoredAudioClip);
    fields.Add("m_npcRequestCompleteClip", &Self::m_npcRequestCompleteClip);
    fields.Add("m_cantPlaceColor", &Self::m_cantPlaceColor);
    fields.Add("m_originalColor", &Self::m_originalColor);
    fields.Add("m_blockedMark", &Self::m_blockedMark);
    fields.Add("m_landingSplashEffectDecoration", &Self::m_landingSplashEffectDecoration);
    fields.Add("m_landingSplashEffectDecorationEnd", &Self::m_landingSplashEffectDecorationEnd);
    fields.Add("m_landingSplashEffectBlimk", &Self::m_landingSplashEffectBlimk);
    fields.Add("m_storeButtonYOffset", &Self::m_storeButtonYOffset);
    fields.Add("constructionTime", &Self::constructionTime);
    fields.Add("constructionSFX", &Self::constructionSFX);
    fields.Add("constructionEndSFX", &Self::constructionEndSFX);
    fields.Add("tapTime", &Self::tapTime);
    fields.Add("minScale", &Self::minScale);
    fields.Add("maxScale", &Self::maxScale);
    fields.Add("m_figureScale", &Self::m_figureScale);
    fields.Method("StoreNpc", &Self::StoreNpc);
    fields.Method("ShowRequestDecorInventory", &Self::ShowRequestDecorInventory);
    fields.Method("CollectCoins", &Self::CollectCoins);
}

bool PlacematNpcView::IsAnyNpcBeingDragged() {
    return static_cast<bool>(*s_draggedNpc);
}

void PlacematNpcView::Awake() {
    if (m_storeButton) {
        // Read before anything animates the button: `OpenStoreButton` sets the scale to 0 and
        // needs this value as the end of its tween.
        m_originalStoreButtonScale = m_storeButton->GetNode()->LocalScale();
    }
    if (m_blobShadow) {
        // Both start equal, so the shadow rests until a drag sets the target to 0. `Drop` puts the
        // target back to the original.
        m_originalBlobScale = m_targetBlobShadowScale = m_blobShadow->LocalScale();
    }
    m_animLoader = std::make_unique<CollectionNpcAnimationLoader>(this);
    Show(m_storeButton, false);
    Show(m_requestButton, false);
    Show(m_coinButton, false);
    Show(m_landingSplashEffectBlimk, false);
    Show(m_landingSplashEffectDecoration, false);
    Show(m_landingSplashEffectDecorationEnd, false);
    Show(m_celebrateFx, false);
    Show(m_fulfilledImage, false);
    Show(m_offscreenRequest, false);
    Show(m_blockedMark, false);
}

// Paired with `OnDisable`: every handler added here is removed there, so a view that is switched
// off and on again doesn't answer one click twice.
void PlacematNpcView::OnEnable() {
    if (m_storeButton) {
        m_storeButton->ClickEvent.Add(this, &PlacematNpcView::StoreNpc);
    }
    if (m_requestButton) {
        m_requestButton->ClickEvent.Add(this, &PlacematNpcView::ShowRequestDecorInventory);
    }
    if (m_coinButton) {
        m_coinButton->ClickEvent.Add(this, &PlacematNpcView::CollectCoins);
    }
}

void PlacematNpcView::OnDisable() {
    if (m_storeButton) {
        m_storeButton->ClickEvent.Remove(this, &PlacematNpcView::StoreNpc);
    }
    if (m_requestButton) {
        m_requestButton->ClickEvent.Remove(this, &PlacematNpcView::ShowRequestDecorInventory);
    }
    if (m_coinButton) {
        m_coinButton->ClickEvent.Remove(this, &PlacematNpcView::CollectCoins);
    }
}

void PlacematNpcView::OnDestroy() {
    // The request picture goes with the view. The figure is not destroyed here; the view model
    // also holds a reference to it, which another view can adopt.
    if (m_graphicControllerInstance) {
        Destroy(m_graphicControllerInstance->GetNode());
    }
}

void PlacematNpcView::OnApplicationPause(bool paused) {
    // A pause can swallow the end of the drag, so a held figure is let go at once. If the end of
    // the drag does arrive later, `OnEndDrag` finds `m_isDragging` cleared and does nothing.
    if (paused && m_animController && m_animController->PickedUp()) {
        Drop();
    }
}

// The figure

CollectNpcAnimController* PlacematNpcView::AnimController() const {
    return m_animController;
}

Node* PlacematNpcView::HitTarget() const {
    return m_hitArea ? m_hitArea->GetNode() : nullptr;
}

// Covers the routine and also any tween on the figure's parent, because the pop-in goes on after
// the routine has finished.
bool PlacematNpcView::IsLoading() const {
    return m_loading.IsRunning() || (m_npcAnimParentTransform && Tweens::IsTweening(m_npcAnimParentTransform.Get()));
}

bool PlacematNpcView::IsCelebrating() const {
    return m_celebration.IsRunning();
}

// Without a catalogue the item counts as `OTHER`, so it is treated neither as a decoration nor as
// a character.
NpcType PlacematNpcView::TypeOfItem() const {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    return catalogue != nullptr ? catalogue->GetNpcType(m_npcId) : NpcType::OTHER;
}

void PlacematNpcView::SetNpcId(std::string npcId) {
    // More than a shortcut: `LoadAnimation` calls `RefreshView`, which comes back here with the
    // same id. Without this return, `StopAllRoutines` would stop the very load that is running and
    // start it again.
    if (npcId == m_npcId) {
        return;
    }
    m_npcId = std::move(npcId);
    if (m_npcId.empty()) {
        return;
    }
    GetNode()->SetName("PlacematNpc-" + m_npcId);
    // Ends a load still under way for the former id, and a celebration too, before the new load
    // starts.
    StopAllRoutines();
    m_loading = StartRoutine(LoadAnimation());
}

// Takes the view model's figure only when this view has none, so a figure already in use is never
// swapped here. `LoadAnimation` handles the case where both exist.
void PlacematNpcView::AdoptExistingAnimController() {
    if (!m_animController && ViewModel() != nullptr && ViewModel()->ExistingAnimController() != nullptr) {
        m_animController = ViewModel()->ExistingAnimController();
    }
}

// Plays the building effect if one is due, then gets a figure: one already adopted, or a new one
// from the loader. It is then shared through the view model, attached, popped in and brought up to
// date. Each `co_await` is a point where the routine can be stopped, and where the view model can
// change.
Routine PlacematNpcView::LoadAnimation() {
    if (m_npcId.empty()) {
        co_return;
    }
    const NpcType type = TypeOfItem();
    if (type == NpcType::DECORATION && m_blobShadow) {
        m_blobShadow->SetLocalScale(0);
        // Dropping the reference, not just scaling to 0, keeps `UpdateButtons` from easing the
        // shadow back to its target size.
        m_blobShadow = nullptr;
    }
    if (IPlacematNpcViewModel* viewModel = ViewModel(); viewModel != nullptr && viewModel->IsBuilding()) {
        // Cleared before the wait, so a refresh or a restarted load during the building effect
        // doesn't play it a second time.
        viewModel->SetIsBuilding(false);
        if (type == NpcType::DECORATION) {
            Show(m_landingSplashEffectDecoration, true);
            PlayClip(constructionSFX);
            // A decoration's figure is held back until the building time is over; a character gets
            // its splash and goes on loading at once.
            co_await Seconds(constructionTime);
            Show(m_landingSplashEffectDecoration, false);
            if (m_landingSplashEffectDecorationEnd) {
                co_await Seconds(BuildEndPause);
                Show(m_landingSplashEffectDecorationEnd, true);
                PlayClip(constructionEndSFX);
            }
        } else {
            Show(m_landingSplashEffectBlimk, true);
        }
    }

    m_isAnimLoaded = false;
    if (!m_animController) {
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        const BasePlaceableData* record = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(m_npcId) : nullptr;
        // Made in its place, with its pop-in's first scale: this routine sees it a frame after it is handed over,
        // and until then it is drawn where it was made.
        Node* place = m_npcAnimParentTransform ? m_npcAnimParentTransform.Get() : GetNode();
        if (m_npcAnimParentTransform) {
            m_npcAnimParentTransform->SetLocalScale(PopInFirstScale);
        }
        const auto request =
            m_animLoader->GetAnimInstanceAsync(m_npcId, record != nullptr ? record->modelData : ModelData{}, place);
        co_await request->Loaded();
        m_animController = request->Take();
    }
    if (!m_animController) {
        Log::Warning("{} has no figure to show", m_npcId);
        co_return;
    }
    // Looked up only now, since another view may have handed over a figure while this one was
    // waiting for the loader.
    CollectNpcAnimController* existing = ViewModel() != nullptr ? ViewModel()->ExistingAnimController() : nullptr;
    if (existing != nullptr && existing->GetNode()->IsActiveInHierarchy() && existing != m_animController.Get()) {
        // The view model's figure wins if it is a different one and is active: the one loaded here
        // is destroyed, so that the item isn't drawn twice. The kept figure is not attached or
        // popped in again, which is why `m_isAnimLoaded` is set directly.
        Destroy(m_animController->GetNode());
        m_animController = existing;
        m_isAnimLoaded = true;
        RefreshView();
        co_return;
    }
    if (ViewModel() != nullptr) {
        ViewModel()->SetExistingAnimController(m_animController);
    }

    Node* figure = m_animController->GetNode();
    figure->SetParent(m_npcAnimParentTransform ? m_npcAnimParentTransform.Get() : GetNode(), true);
    // The figure may arrive with a position and scale from elsewhere, such as a reward flight. It
    // is set to the parent's origin at scale 1, so that only the parent's scale decides its size.
    figure->SetLocalPosition(Vec2(0));
    figure->SetLocalScale(1);
    if (Node* root = m_animController->ArtScalerRoot()) {
        root->SetLocalPosition(Vec2(0));
    }
    m_animController->SetSortingLayer(RestingLayer);
    // `SetSortingOrder` may have been called before there was a figure; the remembered order is
    // applied here.
    m_animController->SetSortingOrder(m_sortingOrder);
    PopIn();
    // Done after attaching, so that the new figure and its children get layer 0 together with the
    // view.
    GetNode()->SetLayerRecursively(0);
    RefreshView();
}

// Grows the figure's parent from nearly nothing to `m_figureScale`. Only at the end does
// `m_isAnimLoaded` become true, and until then taps and drags are refused. With no parent to
// scale, the figure counts as loaded at once.
void PlacematNpcView::PopIn() {
    if (!m_npcAnimParentTransform) {
        m_isAnimLoaded = true;
        FitHitArea();
        return;
    }
    m_npcAnimParentTransform->SetLocalScale(PopInFirstScale);
    Tweens::Scale(m_npcAnimParentTransform.Get(), m_figureScale, PopInSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] {
            m_isAnimLoaded = true;
            // Measured after the tween, because the renderers' world bounds would still be tiny at
            // the first scale.
            FitHitArea();
        });
}

// Puts the touch area around what the figure draws. The renderers' world boxes are merged into
// one, which is then turned into the space of the area's parent. Boxes from (0, 0) to (1, 2) and
// from (0.5, 1) to (2, 1.5) give one from (0, 0) to (2, 2).
void PlacematNpcView::FitHitArea() {
    if (!m_hitArea || !m_animController) {
        return;
    }
    std::optional<Rect> bounds;
    for (const Renderer* renderer : m_animController->GetNode()->GetComponentsInChildren<Renderer>()) {
        const Rect seen = renderer->WorldBounds();
        // Renderers without width or height are left out; an empty box at some other place would
        // stretch the area towards it.
        if (seen.Size().x > 0 && seen.Size().y > 0) {
            bounds = bounds ? Rect{glm::min(bounds->min, seen.min), glm::max(bounds->max, seen.max)} : seen;
        }
    }
    Node* area = m_hitArea->GetNode();
    // With nothing drawn, the area keeps the place and size it had.
    if (bounds && area->Parent() != nullptr) {
        const Rect local = area->Parent()->WorldTransform().Inverse().Bounds(*bounds);
        area->SetLocalPosition(local.Center());
        area->SetSize(local.Size());
    }
    // The store button stands over the figure's feet, as high as the template says.
    if (m_storeButton) {
        const Node* root = m_animController->ArtScalerRoot();
        // The art root marks the feet; a figure without one falls back to its node's position.
        const Vec2 feet = root != nullptr ? root->Position() : m_animController->GetNode()->Position();
        m_storeButton->GetNode()->SetPosition(feet + Vec2(0, m_storeButtonYOffset));
    }
}

void PlacematNpcView::SetSortingOrder(int order) {
    // Kept even when there is no figure yet, for `LoadAnimation` to apply later.
    m_sortingOrder = order;
    if (auto* group = GetComponentInChildren<SortingGroup>(true)) {
        group->SetSortingOrder(order);
    }
    if (m_animController) {
        m_animController->SetSortingOrder(order);
    }
}

void PlacematNpcView::SetSortingLayer(std::string_view layer) {
    if (auto* group = GetComponentInChildren<SortingGroup>(true)) {
        group->SetSortingLayer(layer);
    }
    if (m_animController) {
        m_animController->SetSortingLayer(layer);
    }
}

// Binding

void PlacematNpcView::RefreshView() {
    // Must come before `SetNpcId`: a load that starts with a figure already adopted skips the
    // loader.
    AdoptExistingAnimController();
    if (m_animController) {
        m_animController->ShowNormalView();
    }
    IPlacematNpcViewModel* viewModel = ViewModel();
    SetNpcId(viewModel != nullptr ? viewModel->NpcTypeId() : std::string());
    RefreshPosition();
    RefreshDirection();
    RefreshWalking();
    RefreshPickedUp();
    RefreshTint();
    // A waiting animation is played here only if the character is also told to stand; otherwise
    // walking goes on.
    if (viewModel != nullptr && viewModel->ShouldNotWalk() && !viewModel->DoAnimationName().empty()) {
        PlayAnimation(viewModel->DoAnimationName());
    }
    RefreshRequestBubble();
    RefreshFulfilledMark();
    RefreshDecorInteraction();
    RefreshCoinButton();
}

// Applies one changed value, and reads it from the view model instead of from the notice. Several
// keys may lead to the same refresh, so the refresh methods must bear being called more than once
// for one change.
void PlacematNpcView::RefreshProperty(const std::string& key) {
    IPlacematNpcViewModel* viewModel = ViewModel();
    if (key == NpcNotice::NpcTypeId) {
        SetNpcId(viewModel != nullptr ? viewModel->NpcTypeId() : std::string());
    } else if (key == NpcNotice::ExistingAnimController) {
        AdoptExistingAnimController();
    } else if (key == NpcNotice::PlacematLocalPosition) {
        RefreshPosition();
    } else if (key == NpcNotice::Direction) {
        RefreshDirection();
    } else if (key == NpcNotice::IsWalking) {
        RefreshWalking();
    } else if (key == NpcNotice::IsPickedUp) {
        RefreshPickedUp();
    } else if (key == NpcNotice::BlockedFromDropping) {
        RefreshTint();
    } else if (key == NpcNotice::DoAnimationName) {
        PlayAnimation(viewModel != nullptr ? viewModel->DoAnimationName() : std::string());
    } else if (key == NpcNotice::TriggerDestroy) {
        if (viewModel != nullptr && viewModel->TriggerDestroy()) {
            // The notice alone is not enough: the view is destroyed only if the flag is really up.
            Destroy(GetNode());
        }
    } else if (key == NpcNotice::DecorationRequest) {
        RefreshRequestBubble();
        RefreshFulfilledMark();
    } else if (key == NpcNotice::DecorationRequestComplete) {
        RefreshFulfilledMark();
    } else if (key == NpcNotice::GivingCoins) {
        RefreshCoinButton();
    } else if (key == NpcNotice::IsInteractingWithDecor || key == NpcNotice::HasReachedDecor ||
               key == NpcNotice::HasFinishedInteractingWithDecor || key == NpcNotice::InteractedByUniqueNpc) {
        RefreshDecorInteraction();
    } else if (key == NpcNotice::AddedToPlacemat) {
        CheckOffscreenRequests();
    }
}

void PlacematNpcView::RefreshPosition() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    // While storing, the jump tween moves this node; writing the model's position would pull the
    // figure back in mid-flight.
    if (viewModel != nullptr && !m_storing && !viewModel->IsGettingStored()) {
        GetNode()->SetLocalPosition(viewModel->PlacematLocalPosition());
    }
}

void PlacematNpcView::RefreshDirection() {
    if (m_animController) {
        m_animController->SetDirection(ViewModel() != nullptr ? ViewModel()->Direction() : Vec2(0));
    }
}

void PlacematNpcView::RefreshWalking() {
    if (m_animController) {
        const IPlacematNpcViewModel* viewModel = ViewModel();
        // With no view model, or once storing has begun, the figure stands still whatever the
        // walking flag says.
        m_animController->SetWalking(viewModel != nullptr && !m_storing && !viewModel->IsGettingStored() &&
                                     viewModel->IsWalking());
    }
}

void PlacematNpcView::RefreshPickedUp() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || viewModel->IsGettingStored() || m_storing) {
        return;
    }
    if (m_animController) {
        m_animController->SetPickedUp(viewModel->IsPickedUp());
    }
    // During a drag the layer stays the held one, which is why `OnDrag` raises `m_isDragging`
    // before it reports the pick-up, and `Drop` lowers it before it reports the release.
    if (!m_isDragging) {
        SetSortingLayer(RestingLayer);
    }
    if (viewModel->IsPickedUp()) {
        PlayClip(m_npcPickedUpClip);
    }
}

void PlacematNpcView::RefreshTint() {
    const bool blocked = ViewModel() != nullptr && ViewModel()->BlockedFromDropping();
    if (m_animController) {
        m_animController->SetColor(blocked ? m_cantPlaceColor : m_originalColor);
    }
    Show(m_blockedMark, blocked);
}

// Plays a requested animation once. Afterwards the name and the order to stand are both cleared,
// so the character is free to walk. An empty name returns at once, so a notice that follows the
// clearing plays nothing.
void PlacematNpcView::PlayAnimation(const std::string& name) {
    IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || name.empty() || (!viewModel->ShouldNotWalk() && viewModel->DoAnimationName().empty())) {
        return;
    }
    if (m_animController) {
        m_animController->DoAnimation(name);
    }
    viewModel->SetDoAnimationName({});
    viewModel->SetShouldNotWalk(false);
}

// Each frame

void PlacematNpcView::Update() {
    UpdateDepthScale();
    UpdateButtons();
}

// Rescales the view by the tile row it stands in, so that size follows depth. Height changes of up
// to 0.001 are ignored, which spares the tile lookup for a figure that stands still or walks
// sideways.
void PlacematNpcView::UpdateDepthScale() {
    const float height = GetNode()->LocalPosition().y;
    // Storing is excluded because `StoreFlight` tweens the same node's scale.
    if (!m_placematViewModel || m_storing || std::abs(height - m_lastPosY) <= 0.001f) {
        return;
    }
    m_lastPosY = height;
    const int row = m_placematViewModel->GetTilePositionFromLocalPosition(GetNode()->LocalPosition(), DepthFootprint).y;
    GetNode()->SetLocalScale(m_placematViewModel->DepthScaleAtRow(row, minScale, maxScale));
}

void PlacematNpcView::UpdateButtons() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    const bool pressEnded = Input::GetMouseButtonUp(MouseButton::Left);
    // Hides the button when another view is selected, or when a press ends after the tap window.
    // With `tapTime` at 0.3, a press at 10.0 sets the end to 10.3: the release at 10.2 that opens
    // the button doesn't close it, while a release elsewhere at 11.0 does.
    if (IsShown(m_storeButton) && (s_selectedNpc->Get() != this || (m_tapEndTime < Time::Now() && pressEnded))) {
        Show(m_storeButton, false);
    }
    // Brings the request bubble back after the store button has closed or a drag has been refused,
    // but only if its picture is still there. Making a new picture is left to
    // `RefreshRequestBubble`.
    if (!IsShown(m_storeButton) && !IsShown(m_requestButton) && viewModel != nullptr &&
        viewModel->HasDecorationRequest() && viewModel->PickUpAndStorageEnabled() && !IsHeldOrStored() &&
        m_graphicControllerInstance) {
        Show(m_requestButton, true);
    }
    RefreshCoinButton();
    if (m_blobShadow) {
        const Vec2 scale = m_blobShadow->LocalScale();
        // Covers a share of the remaining distance each frame. At a delta of 0.033 s the input is
        // 0.1 and `OutQuad` gives 0.19, so 19% of the gap closes. A frame longer than
        // `GrowSeconds` is capped at 1 and lands on the target.
        m_blobShadow->SetLocalScale(scale + (m_targetBlobShadowScale - scale) *
                                                Eased(Ease::OutQuad, std::min(Time::Delta() / GrowSeconds, 1.0f)));
    }
}

// Tests the view's own flag as well as the view model's, so the answer holds from the moment
// `StoreNpc` starts.
bool PlacematNpcView::IsHeldOrStored() const {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    return m_storing || (viewModel != nullptr && (viewModel->IsPickedUp() || viewModel->IsGettingStored()));
}

// Dragging

void PlacematNpcView::OnPotentialDrag(const PointerEvent& /*event*/) {}

void PlacematNpcView::OnDrag(const PointerEvent& event) {
    // The buttons are hidden before the checks. If the drag is refused, `UpdateButtons` shows the
    // coin and request buttons again on a later frame, as far as they still apply.
    Show(m_storeButton, false);
    Show(m_requestButton, false);
    Show(m_coinButton, false);
    Show(m_celebrateFx, false);
    IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || !viewModel->PickUpAndStorageEnabled() || !m_isAnimLoaded || m_storing ||
        viewModel->IsGettingStored() || viewModel->FtueFlag() || !m_animController || !m_hitArea) {
        return;
    }
    m_isDragging = true;
    *s_draggedNpc = this;
    // Stops a celebration among others, so its closing steps won't run; the block at the end of
    // this method does them instead.
    StopAllRoutines();
    viewModel->SetIsPickedUp(true);
    m_targetBlobShadowScale = Vec2(0);
    if (Node* root = m_animController->ArtScalerRoot()) {
        // Ends a shrink left from an earlier drop, which would otherwise pull the same scale the
        // other way.
        Tweens::Kill(root);
        Tweens::Scale(root, HeldScale, GrowSeconds);
    }
    GetNode()->SetPosition(View::Of(*GetNode()).ScreenToWorld(event.position));
    SetSortingLayer(HeldLayer);
    // The pointer gives a world position; the view model keeps the local one, read back from the
    // node after the move. It is also what `RefreshPosition` applies.
    viewModel->SetPlacematLocalPosition(GetNode()->LocalPosition());
    // Undoes what `Celebrate` set up: standing and the wait before walking. The character may
    // therefore walk as soon as it is put down.
    if (m_animController->IsCelebrating()) {
        m_animController->SetCelebrating(false);
        viewModel->SetIsInteractingWithDecor(false);
        viewModel->SetShouldNotWalk(false);
        viewModel->SetIsWalking(false);
        viewModel->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
    }
}

void PlacematNpcView::OnEndDrag(const PointerEvent& /*event*/) {
    // True for a drag that was refused, and for one that `OnApplicationPause` has already ended.
    if (!m_isDragging) {
        return;
    }
    StopAllRoutines();
    Drop();
    const IPlacematNpcViewModel* viewModel = ViewModel();
    // After the drop the figure no longer counts as held, so what was hidden for the drag can
    // return: the request bubble if there is a request, otherwise the coin button.
    if (viewModel != nullptr && viewModel->HasDecorationRequest()) {
        RefreshRequestBubble();
    } else {
        RefreshCoinButton();
    }
}

// Ends a hold, from the end of a drag or from a pause: shadow, size, layer and the shared
// reference go back to rest, and the view model hears of it last, when the view's own state is
// already settled.
void PlacematNpcView::Drop() {
    if (!m_animController) {
        return;
    }
    m_targetBlobShadowScale = m_originalBlobScale;
    if (Node* root = m_animController->ArtScalerRoot()) {
        Tweens::Kill(root);
        Tweens::Scale(root, 1, ShrinkSeconds);
    }
    m_isDragging = false;
    if (s_draggedNpc->Get() == this) {
        *s_draggedNpc = nullptr;
    }
    SetSortingLayer(RestingLayer);
    if (IPlacematNpcViewModel* viewModel = ViewModel()) {
        viewModel->SetIsPickedUp(false);
    }
}

// Tapping

void PlacematNpcView::OnPointerDown(const PointerEvent& /*event*/) {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel != nullptr && viewModel->PickUpAndStorageEnabled() && m_isAnimLoaded) {
        // Opens the tap window. A press that comes before the pop-in is over leaves the old end
        // time, so its release won't count as a fresh tap.
        m_tapEndTime = Time::Now() + tapTime;
    }
}

// A release opens the store button only if it is a quick, single-finger tap on a loaded figure
// that is free to leave. Drags, long presses and a button that is already open are passed over.
void PlacematNpcView::OnPointerUp(const PointerEvent& event) {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || !viewModel->PickUpAndStorageEnabled() || !m_isAnimLoaded || IsHeldOrStored() ||
        viewModel->FtueFlag() || m_isDragging || event.dragged || Time::Now() > m_tapEndTime ||
        IsShown(m_storeButton) || !MayTravel() || Input::TouchCount() > 1) {
        return;
    }
    OpenStoreButton();
}

// Tells whether the item may be put into storage. The key character of the current location must
// stay; decorations and other items may go. Without a save record, a location manager or a key
// character, nothing holds the item back.
bool PlacematNpcView::MayTravel() const {
    if (TypeOfItem() != NpcType::BLIMK) {
        return true;
    }
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    LocationManager* locations = LocationManager::Instance();
    if (record == nullptr || locations == nullptr) {
        return true;
    }
    const auto keyBlimk = locations->GetLocationKeyBlimk(record->CurrentCollectionLocationId);
    return !keyBlimk || keyBlimk->id != m_npcId;
}

void PlacematNpcView::OpenStoreButton() {
    if (!m_storeButton) {
        return;
    }
    Show(m_storeButton, true);
    Show(m_requestButton, false);
    Show(m_coinButton, false);
    Node* button = m_storeButton->GetNode();
    // Stops a tween still running from an earlier opening before the scale starts again from 0.
    Tweens::Kill(button);
    button->SetLocalScale(0);
    Tweens::Scale(button, m_originalStoreButtonScale, StoreButtonSeconds).SetEase(Ease::OutBack);
    *s_selectedNpc = this;
}

// Storing

void PlacematNpcView::StoreNpc() {
    IPlacematNpcViewModel* viewModel = ViewModel();
    // Storing starts once: a second click during the flight, or an item that the view model
    // already reports as being stored, ends here.
    if (viewModel == nullptr || m_storing || viewModel->IsGettingStored()) {
        return;
    }
    if (viewModel->DecorationRequestComplete()) {
        // A fulfilled request is paid before the character leaves, while the view model still
        // carries the request and its id.
        AwardDecorationRequestRewards(viewModel->DecorationRequest(), viewModel->UniqueNpcId());
        viewModel->SetIsInteractingWithDecor(false);
        viewModel->SetHasReachedDecor(false);
    }
    // Comes before the flight, so the celebration's closing steps can't change the walking state
    // while the figure is on its way.
    EndCelebration();
    // Raised before the view model is told, because the refresh methods for position, walking and
    // pick-up test it.
    m_storing = true;
    viewModel->SetIsGettingStored(true);
    viewModel->SetIsWalking(false);
    Show(m_storeButton, false);
    Show(m_requestButton, false);
    Show(m_coinButton, false);
    if (m_animController) {
        m_animController->SetWalking(false);
        m_animController->DoAnimation("Wave");
    }
    StartRoutine(StoreFlight());
}

Routine PlacematNpcView::StoreFlight() {
    const NpcType type = TypeOfItem();
    // Copied before the first wait, so the quest event names the item that was stored even if
    // `m_npcId` has changed by then.
    const std::string npcTypeId = m_npcId;
    IPlacematPanes* panes = IPlacematPanes::Find();
    Ref<Node> target;
    if (panes != nullptr) {
        target = type == NpcType::BLIMK ? panes->BlimksTab() : panes->DecorationsTab();
        panes->RefreshMissionsBadge();
    }
    // Without a tab to fly to, the figure grows and shrinks where it stands, and the steps after
    // that still run.
    if (target) {
        // Not awaited, so that it runs together with the two scale tweens below, which set the
        // length of the routine.
        Tweens::Jump(GetNode(), IPlacematPanes::WorldPositionOf(*target, *GetNode()) + StoreTargetOffset,
                     StoreJumpHeight, 1, StoreJumpSeconds)
            .SetEase(Ease::InQuart);
    }
    SetSortingLayer(HeldLayer);
    co_await Tweens::Scale(GetNode(), StoreGrowScale, StoreGrowSeconds);
    co_await Tweens::Scale(GetNode(), 0.0f, StoreShrinkSeconds).SetEase(Ease::InQuart);
    if (target) {
        Tweens::PunchScale(target.Get(), TabPunch, TabPunchSeconds, TabPunchVibrato, 1);
    }
    PlayClip(m_npcStoredAudioClip);
    if (type == NpcType::DECORATION) {
        // Sent with -1, as the decoration is taken off the placemat.
        QuestEventBus::Publish(QuestType::placeDecoration, -1, npcTypeId);
    }
    if (IPlacematNpcViewModel* viewModel = ViewModel()) {
        // The last step, since it reports that the animation is over; whoever acts on it may
        // remove the view.
        viewModel->SetNpcFinishedStorageAnimation(true);
    }
}

// Requests

void PlacematNpcView::RefreshRequestBubble() {
    IPlacematNpcViewModel* viewModel = ViewModel();
    if (!m_requestButton || viewModel == nullptr) {
        return;
    }
    const bool asks = viewModel->HasDecorationRequest() && viewModel->PickUpAndStorageEnabled();
    if (!IsShown(m_requestButton) && asks && !IsHeldOrStored()) {
        if (m_graphicControllerInstance) {
            // A picture left from an earlier request is destroyed first, or two would sit in the
            // same container.
            Destroy(m_graphicControllerInstance->GetNode());
        }
        const std::string decorationId = viewModel->DecorationRequest();
        CollectionNpcGraphicLoader::GetGraphicInstance(
            decorationId,
            WhileAlive(this,
                       [this, decorationId](CollectNpcGraphicController* graphic) {
                           m_graphicControllerInstance = graphic;
                           if (graphic != nullptr) {
                               graphic->SetSprite(CollectionNpcGraphicLoader::GetDecorationPictureSprite(decorationId));
                           }
                       }),
            m_requestGraphicContainer);
        Show(m_requestButton, true);
        if (m_animController && m_animController->IsCelebrating()) {
            // `EndCelebration` leaves the walking state alone, so the order to stand is lifted
            // here and a short wait is set in its place.
            EndCelebration();
            viewModel->SetShouldNotWalk(false);
            viewModel->SetEarliestWalkTime(Time::Now() + AfterRequestSeconds);
        }
    } else if (IsShown(m_requestButton) && (!asks || viewModel->IsPickedUp())) {
        if (m_graphicControllerInstance) {
            Destroy(m_graphicControllerInstance->GetNode());
            // Emptied as well as destroyed, because `UpdateButtons` takes a picture that is
            // present as its sign to show the bubble again.
            m_graphicControllerInstance = nullptr;
        }
        Show(m_requestButton, false);
    }
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->RefreshTabBadges();
    }
}

void PlacematNpcView::RefreshFulfilledMark() {
    if (m_fulfilledImage && ViewModel() != nullptr) {
        Show(m_fulfilledImage, ViewModel()->DecorationRequestComplete() && ViewModel()->PickUpAndStorageEnabled());
    }
}

// Opens the drawer at the wanted decoration. A request that is already fulfilled opens nothing,
// since there is nothing left to place.
void PlacematNpcView::ShowRequestDecorInventory() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    BlimksRequestService* requests = BlimksRequestService::Instance();
    if (viewModel == nullptr || viewModel->FtueFlag() || !viewModel->PickUpAndStorageEnabled() ||
        !viewModel->HasDecorationRequest() ||
        (requests != nullptr && requests->HasFulfilledBlimkDecorRequest(viewModel->UniqueNpcId()))) {
        return;
    }
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->ShowDecoration(viewModel->DecorationRequest());
    }
}

void PlacematNpcView::AwardDecorationRequestRewards(const std::string& requestedDecorationId,
                                                    const std::string& requestingNpcUniqueId) {
    BlimksRequestService* requests = BlimksRequestService::Instance();
    if (requests == nullptr) {
        return;
    }
    // A request is paid once: what has been paid is no longer in the record. One that the bubble over its decoration
    // in another location has paid meanwhile pays nothing here, but the character lets go of it all the same, or it
    // would stand for good with a fulfilled bubble that opens nothing.
    if (requests->HasBlimkDecorRequest(requestingNpcUniqueId)) {
        // An id that the catalogue doesn't know brings no coins, but the request is still removed
        // and counted below, so it can't stay open for good.
        if (const DecorationData* decoration = Decoration(requestedDecorationId)) {
            const Vec2 from = m_requestGraphicContainer ? m_requestGraphicContainer->Position() : GetNode()->Position();
            BlimkInventory::AddCoins(decoration->coinRewardValue, CoinEffector::BLIMKREQUESTFILLED, {}, true, from);
        }
        Halvex::Analytics::BlimkRequest_Event(BlimkRequestStateEnum::REWARDED, requestingNpcUniqueId,
                                              requestedDecorationId);
        requests->RemoveBlimkDecorRequest(requestingNpcUniqueId);
        QuestEventBus::Publish(QuestType::blimkRequest, 1);
    }
    if (m_placematViewModel && m_placematViewModel->GetUniqueNpc(requestingNpcUniqueId) != nullptr) {
        if (IPlacematNpcViewModel* viewModel = ViewModel()) {
            viewModel->SetDecorationRequest({});
            viewModel->SetDecorationRequestComplete(false);
        }
    }
}

// Acts once the character has reached the decoration it was walking to: both flags must be up. A
// fulfilled request is paid, and the celebration follows with or without a payment.
void PlacematNpcView::RefreshDecorInteraction() {
    IPlacematNpcViewModel* viewModel = ViewModel();
    if (viewModel == nullptr || !viewModel->IsInteractingWithDecor() || !viewModel->HasReachedDecor()) {
        return;
    }
    // Lowered before paying and celebrating. Changes of these flags lead back to this method
    // through `RefreshProperty`, and such a nested call then stops at the check above.
    viewModel->SetIsInteractingWithDecor(false);
    viewModel->SetHasReachedDecor(false);
    if (viewModel->DecorationRequestComplete() && viewModel->PickUpAndStorageEnabled()) {
        AwardDecorationRequestRewards(viewModel->DecorationRequest(), viewModel->UniqueNpcId());
    }
    RestartCelebration();
}

// Lets a decoration placed here satisfy a character who lives in another location. It takes the
// first request that fits, marks it as fulfilled, shows a bubble with that character and books the
// reward for later. An active bubble blocks another pass, so one showing books one reward.
void PlacematNpcView::CheckOffscreenRequests() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    BlimksRequestService* requests = BlimksRequestService::Instance();
    if (viewModel == nullptr || !viewModel->AddedToPlacemat() || !viewModel->PickUpAndStorageEnabled() ||
        !m_placematViewModel || !m_placematViewModel->Model() || m_placematViewModel->Model()->Npcs() == nullptr ||
        !m_offscreenRequest || m_offscreenRequest->IsActiveSelf() || record == nullptr || requests == nullptr) {
        return;
    }
    const auto own = m_placematViewModel->GetPlacematData(viewModel->UniqueNpcId());
    // Only an item that is on record and was purchased can fulfil a request.
    if (!own || !own->wasPurchased) {
        return;
    }
    const std::string shown = m_placematViewModel->LocationId();
    for (const auto& [requesterId, request] : record->blimkDecorRequests) {
        const auto requester = m_placematViewModel->GetPlacematData(requesterId);
        // Requests from characters in the shown location are skipped; those are settled when the
        // character reaches the decoration.
        if (!requester || requester->location == shown || request.requestedDecorId != viewModel->NpcTypeId()) {
            continue;
        }
        // A copy, because the delayed call uses the id after this loop is over, when the entry may
        // be gone from the record.
        const std::string blimkId = requesterId;
        if (!request.isFulfilled) {
            requests->FulfillBlimkDecorRequest(blimkId, viewModel->UniqueNpcId());
        }
        // Asked again because marking may not have taken effect; without a fulfilled request there
        // is neither a bubble nor a reward.
        if (!requests->HasFulfilledBlimkDecorRequest(blimkId)) {
            return;
        }
        if (m_offscreenRequestThumbnail) {
            CollectionNpcGraphicLoader::GetGraphicInstance(
                blimkId,
                WhileAlive(this,
                           [this](CollectNpcGraphicController* graphic) { m_offscreenThumbnailInstance = graphic; }),
                m_offscreenRequestThumbnail);
        }
        Show(m_offscreenRequest, true);
        // The reward is removed and paid together, after the bubble has shown, and on a runner that outlives this
        // view: a drag, a location change or a kill before then loses nothing, since the fulfilled request stays in
        // the record until it is paid, and is paid when this decoration is shown again.
        const std::string decorationId = viewModel->NpcTypeId();
        const Ref<Node> from = m_requestGraphicContainer ? m_requestGraphicContainer : Ref<Node>(GetNode());
        // Captures only copies and a reference to a node, never `this`, since the view may be gone
        // when the call comes.
        CoroutineRunner::Instance()->CallAfter(OffscreenRewardDelay, [blimkId, decorationId, from] {
            BlimksRequestService* service = BlimksRequestService::Instance();
            // The request may have been paid in the meantime, for instance when the character was
            // stored; checking again keeps it from paying twice.
            if (service == nullptr || !service->HasFulfilledBlimkDecorRequest(blimkId)) {
                return;
            }
            if (const DecorationData* decoration = Decoration(decorationId)) {
                // If the node is gone, the coins are still credited, with the flag false and a
                // zero position.
                BlimkInventory::AddCoins(decoration->coinRewardValue, CoinEffector::BLIMKREQUESTFILLED, {},
                                         static_cast<bool>(from), from ? from->Position() : Vec2(0));
            }
            Halvex::Analytics::BlimkRequest_Event(BlimkRequestStateEnum::REWARDED, blimkId, decorationId);
            service->RemoveBlimkDecorRequest(blimkId);
            QuestEventBus::Publish(QuestType::blimkRequest, 1);
        });
        return;
    }
}

// Coins

void PlacematNpcView::RefreshCoinButton() {
    const IPlacematNpcViewModel* viewModel = ViewModel();
    if (m_coinButton) {
        Show(m_coinButton, viewModel != nullptr && viewModel->GivingCoins() && viewModel->PickUpAndStorageEnabled() &&
                               !IsHeldOrStored() && !m_isDragging);
    }
}

// Pays out what the character offers, clears the offer, notes the collection in the save record
// and starts a celebration. Returning when no coins are offered keeps a second click from paying
// again.
void PlacematNpcView::CollectCoins() {
    IPlacematNpcViewModel* viewModel = ViewModel();
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    LocationManager* locations = LocationManager::Instance();
    if (viewModel == nullptr || !viewModel->GivingCoins() || !viewModel->PickUpAndStorageEnabled() ||
        record == nullptr || locations == nullptr) {
        return;
    }
    Show(m_coinButton, false);
    // One copy serves the rates and the record, so both refer to the same location.
    const std::string location = record->CurrentCollectionLocationId;
    const auto keyBlimk = locations->GetLocationKeyBlimk(location);
    const LocationRewardConfig reward = locations->GetLocationRewardConfig(location).value_or(LocationRewardConfig{});
    // Chooses between two sets of amounts: the key character pays the main ones, anyone else the
    // extra ones. A location without a key character pays the extra ones.
    const bool main = keyBlimk && keyBlimk->id == viewModel->UniqueNpcId();
    const int coins = main ? reward.goldPerCollectMain : reward.goldPerCollectExtra;
    const int berries = main ? reward.blimkberriesPerCollectMain : reward.blimkberriesPerCollectExtra;
    const Vec2 from = m_requestGraphicContainer ? m_requestGraphicContainer->Position() : GetNode()->Position();
    if (coins > 0) {
        BlimkInventory::AddCoins(coins, CoinEffector::BLIMKGIVINGCOINS, {}, true, from);
    }
    if (berries > 0) {
        BlimkInventory::AddBerries(berries, BerryEffector::BLIMKGIVINGBERRIES, {}, true);
    }
    viewModel->SetGivingCoins(false);
    record->SetCoinsCollectedPlayerLocation(location, main);
    RestartCelebration();
}

// The celebration

void PlacematNpcView::MakeItHappy() {
    RestartCelebration();
}

// Stops the running celebration first. Otherwise its closing steps would fall into the new one and
// switch off the figure's animation and the effect too early.
void PlacematNpcView::RestartCelebration() {
    m_celebration.Stop();
    m_celebration = StartRoutine(Celebrate());
}

// Switches off the animation, the effect and the routine, but not the view model's order to stand.
// As the routine's closing steps no longer run, a caller that wants the character to walk again
// must lift that order itself.
void PlacematNpcView::EndCelebration() {
    if (m_animController) {
        m_animController->SetCelebrating(false);
    }
    Show(m_celebrateFx, false);
    m_celebration.Stop();
}

// Makes the character stand and celebrate for `CelebrationSeconds`, then frees it to walk after a
// further pause. Without a figure, the effect, the sound and the waiting still take place.
Routine PlacematNpcView::Celebrate() {
    if (m_animController) {
        m_animController->SetCelebrating(true);
    } else {
        Log::Warning("{} has no figure to celebrate", m_npcId);
    }
    Show(m_celebrateFx, true);
    if (IPlacematNpcViewModel* viewModel = ViewModel()) {
        viewModel->SetIsWalking(false);
        viewModel->SetShouldNotWalk(true);
        viewModel->SetEarliestWalkTime(Time::Now() + CelebrationStandSeconds);
    }
    PlayClip(m_npcRequestCompleteClip);
    co_await Seconds(CelebrationSeconds);
    // Figure and view model are looked up again after the wait, as either may have gone.
    if (m_animController) {
        m_animController->SetCelebrating(false);
    }
    Show(m_celebrateFx, false);
    if (IPlacematNpcViewModel* viewModel = ViewModel()) {
        viewModel->SetShouldNotWalk(false);
        viewModel->SetIsWalking(false);
        viewModel->SetEarliestWalkTime(Time::Now() + AfterCelebrationSeconds);
    }
}

// Helpers

void PlacematNpcView::Show(const Ref<Node>& node, bool shown) {
    // Sets the state only when it differs, which matters because some callers run each frame. A
    // missing node is passed over, so parts of the template may be left unset.
    if (node && node->IsActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

void PlacematNpcView::Show(const Ref<Button>& button, bool shown) {
    if (button) {
        Show(Ref<Node>(button->GetNode()), shown);
    }
}

// Looks at the button's own switch, not at its parents: a button under a hidden parent still
// counts as shown.
bool PlacematNpcView::IsShown(const Ref<Button>& button) {
    return button && button->GetNode()->IsActiveSelf();
}

// Without a clip or an audio manager it stays silent, so callers needn't check either.
void PlacematNpcView::PlayClip(const AudioClip& clip) const {
    if (clip && AudioManager::Instance() != nullptr) {
        AudioManager::Instance()->PlaySoundEffect(clip);
    }
}

} // namespace Vektal
