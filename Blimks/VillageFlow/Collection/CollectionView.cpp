/*
 * Swaps the village's background prefab under one parent node and runs the black fades that hide
 * the swap. The view-model's three events lead to the Handle methods, which first end the running
 * routine of their own kind and then do the new work. Fades and background changes are separate
 * routines with separate stored callbacks; they meet where the fade back from black waits for the
 * background change to end. A hidden swap is therefore asked for as fade to black, new background,
 * fade back. The renderer's patient mode follows the fully black screen and must not outlive the
 * view.
 */
#include "Blimks/VillageFlow/Collection/CollectionView.h"

#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "BubbleShooterFramework/Util/ActionExtensions.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/Rendering.h"
#include "engine/Tween/Ease.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/AssetBundles/AssetBundleManagerSettings.h"
#include "services/Downloads/DownloadManager.h"

#include <numbers>

namespace Vektal {

namespace {

/// Children that one gradual clean-up removes, one a frame, and that an immediate one removes at most.
constexpr int GradualCleanUpLimit = 200;
constexpr int ImmediateCleanUpLimit = 1000;
/// How long a new background may take to bring its pages to the GPU while the screen is black.
constexpr int MostFramesForPictures = 90;

/// The seconds into a fade to black at which it shows this alpha, so that a fade that takes over from another goes on
/// from where that one was.
double SecondsToAlpha(float alpha, float fadeSeconds) {
    // Solves the ease (1 - cos(pi * t)) / 2 for t. With a fade of 0.25 seconds, alpha 0.5 gives
    // acos(0) / pi = 0.5 and so 0.125 seconds; alpha 0.25 gives a third of the fade. The clamp
    // keeps the argument of acos within -1 and 1, outside which the result would be NaN.
    return std::acos(1 - 2 * std::clamp(alpha, 0.0f, 1.0f)) / std::numbers::pi * fadeSeconds;
}

void Finish(const ICollectionViewModel::Action& callback) {
    ActionExtensions::Dispatch(callback);
}

} // namespace

// The strings are the names under which the scene gives these values, so renaming a member must
// leave them as they are.
void CollectionView::Describe(Fields<CollectionView>& fields) {
    fields.Add("m_parallaxParent", &CollectionView::m_parallaxParent);
    fields.Add("m_viewModel", &CollectionView::m_sceneViewModel);
    fields.Add("m_blackoutImage", &CollectionView::m_blackoutImage);
    fields.Add("m_loadingImage", &CollectionView::m_loadingImage);
    fields.Add("m_placematView", &CollectionView::m_placematView);
    fields.Add("m_blackoutFadeSeconds", &CollectionView::m_blackoutFadeSeconds);
}

void CollectionView::Start() {
    SetViewModel(m_sceneViewModel.Get());
    if (m_blackoutImage) {
        // Disabled from the start, so that BlackoutAlpha reads 0 and no taps are taken before the
        // first fade.
        m_blackoutImage->SetEnabled(false);
        m_blackoutImage->SetColor(Color::Clear());
    }
    ShowLoading(false);
}

void CollectionView::OnDestroy() {
    // The patient mode belongs to the renderer, so a view destroyed while the screen is black has
    // to switch it off.
    SetBlack(false);
    m_currentParallaxPrefab = {};
}

void CollectionView::BindToView(ICollectionViewModel* viewModel) {
    BaseView::BindToView(viewModel);
    if (viewModel != nullptr) {
        // Removing first keeps one handler for each event when the same view-model is bound twice;
        // a second one would run every request twice.
        RemoveHandlers(*viewModel);
        viewModel->NewBackgroundAction.Add(this, &CollectionView::HandleNewBackgroundRequest);
        viewModel->FadeToBlackRequested.Add(this, &CollectionView::HandleFadeToBlackRequested);
        viewModel->FadeFromBlackRequested.Add(this, &CollectionView::HandleFadeFromBlackRequested);
    }
}

void CollectionView::UnbindFromView(ICollectionViewModel* viewModel) {
    BaseView::UnbindFromView(viewModel);
    if (viewModel != nullptr) {
        RemoveHandlers(*viewModel);
    }
}

void CollectionView::RemoveHandlers(ICollectionViewModel& viewModel) {
    viewModel.NewBackgroundAction.Remove(this, &CollectionView::HandleNewBackgroundRequest);
    viewModel.FadeToBlackRequested.Remove(this, &CollectionView::HandleFadeToBlackRequested);
    viewModel.FadeFromBlackRequested.Remove(this, &CollectionView::HandleFadeFromBlackRequested);
}

// Background changes

void CollectionView::HandleNewBackgroundRequest(const std::string& newLocationId, bool isInstant,
                                                const Action& finishedCallback) {
    InterruptBackgroundChange();
    if (isInstant) {
        ChangeParallax(newLocationId);
        Finish(finishedCallback);
        return;
    }
    // The callback is kept in the member and not handed to the routine, because stopping the
    // routine would lose a callback that only it held. It is stored before the start, so that the
    // routine finds it however early it ends.
    m_backgroundCallback = finishedCallback;
    m_backgroundChange = StartRoutine(ParallaxChangeRoutine(newLocationId, false, {}));
}

// Stopping can leave the parent half emptied, or holding a new background that is still hidden;
// the next change that loads one clears the parent first. The exchange empties the member before
// the callback runs, so that it is called once.
void CollectionView::InterruptBackgroundChange() {
    if (m_backgroundChange.IsRunning()) {
        m_backgroundChange.Stop();
    }
    Finish(std::exchange(m_backgroundCallback, {}));
}

void CollectionView::ChangeParallax(std::string_view newLocationId) {
    if (const CollectionLocationData* location =
            CollectionLocationDatabase::Instance()->GetLocationData(newLocationId)) {
        // Let go only after the lookup succeeded: an unknown location keeps the old background and
        // its prefab.
        m_currentParallaxPrefab = {};
        LoadParallax(location->ParallaxConfigData);
    }
}

// The id is taken by value because the routine outlives the call that starts it. With `isInstant`
// the old children still go one a frame, but they stay visible meanwhile, and the new background
// does not wait for its pictures.
Routine CollectionView::ParallaxChangeRoutine(std::string newLocationId, bool isInstant, Action finishedCallback) {
    const CollectionLocationData* found = CollectionLocationDatabase::Instance()->GetLocationData(newLocationId);
    if (!m_parallaxParent || found == nullptr) {
        if (found == nullptr) {
            Log::Warning("The village has no location \"{}\" to show", newLocationId);
        }
        FinishBackgroundChange(finishedCallback);
        co_return;
    }
    // Copied, so that the steps after the waits below do not depend on a pointer into the
    // database.
    const LocationParallaxConfigData parallax = found->ParallaxConfigData;
    m_currentParallaxPrefab = {};
    if (!isInstant) {
        // Behind the black screen the old background is not drawn while it goes.
        for (int index = 0; index < m_parallaxParent->ChildCount(); ++index) {
            m_parallaxParent->Child(index)->SetActive(false);
        }
    }
    co_await ClearParallaxParentGradual();
    if (!isInstant) {
        // What the old background showed is idle from now on, and the engine frees idle pages as it needs the room.
        co_await NextFrame();
    }
    // A location without a prefab path is a change to an empty background: the parent stays empty
    // and the callbacks still run.
    if (parallax.PrefabResPath.empty()) {
        FinishBackgroundChange(finishedCallback);
        co_return;
    }
    if (isInstant) {
        LoadParallax(parallax);
    } else {
        co_await LoadParallaxAsync(parallax);
    }
    FinishBackgroundChange(finishedCallback);
}

// Two callers can be waiting: one that passed its own callback to the routine, and one whose
// callback HandleNewBackgroundRequest stored. Each exit of ParallaxChangeRoutine comes through
// here, or the stored callback would wait until the next request.
void CollectionView::FinishBackgroundChange(const Action& finishedCallback) {
    Finish(finishedCallback);
    Finish(std::exchange(m_backgroundCallback, {}));
}

Routine CollectionView::LoadParallaxAsync(LocationParallaxConfigData parallaxConfigData) {
    const Prefab prefab = LoadParallaxPrefab(parallaxConfigData);
    if (!prefab || !m_parallaxParent) {
        co_return;
    }
    // Hidden until its pages are on the GPU, so that no frame behind the black screen waits for one.
    Ref<Node> background;
    try {
        background = Instantiate(prefab, m_parallaxParent.Get(), [](Node& made) { made.SetActive(false); });
    } catch (const DataError& error) {
        Log::Error("The village's background {} is broken: {}", prefab.Path(), error.what());
        co_return;
    }
    co_await AwaitPicturesOf(background.Get(), MostFramesForPictures);
    // Many frames may have passed in the wait, and the node can have been destroyed meanwhile.
    if (background) {
        background->SetActive(true);
    }
}

// The parent is emptied even when the prefab does not load, so a missing background shows nothing
// rather than the old location.
void CollectionView::LoadParallax(const LocationParallaxConfigData& parallaxConfigData) {
    const Prefab prefab = LoadParallaxPrefab(parallaxConfigData);
    ClearParallaxParentImmediate();
    if (prefab && m_parallaxParent) {
        try {
            Instantiate(prefab, m_parallaxParent.Get());
        } catch (const DataError& error) {
            Log::Error("The village's background {} is broken: {}", prefab.Path(), error.what());
        }
    }
}

Prefab CollectionView::LoadParallaxPrefab(const LocationParallaxConfigData& parallaxConfigData) {
    const std::string path = fmt::format("{}{}", COLLECTION_PARALLAX_RES_PATH_PREFIX, parallaxConfigData.PrefabResPath);
    // A failed load overwrites the member too, which leaves it empty and not on the previous
    // prefab.
    m_currentParallaxPrefab = Prefab::Load(path);
    if (!m_currentParallaxPrefab) {
        // Every background is built in; the bundle is named only so that the log says where it would have been.
        Log::Error("The village has no background {} (its bundle would be {})", path,
                   GetPlatformSpecificParallaxAssetBundleFileName(
                       parallaxConfigData, AssetBundleUtility::GetActivePlatform(),
                       parallaxConfigData.AssetBundleVariant == ParallaxAssetsBundleVariant::village));
    }
    return m_currentParallaxPrefab;
}

void CollectionView::ClearParallaxParentImmediate() const {
    // Child 0 is taken each time because a removal moves the next child into its place. The
    // counter ends the loop even if the number of children does not fall.
    for (int removed = 0; m_parallaxParent && m_parallaxParent->ChildCount() > 0 && removed < ImmediateCleanUpLimit;
         ++removed) {
        DestroyImmediate(m_parallaxParent->Child(0));
    }
}

Routine CollectionView::ClearParallaxParentGradual() {
    if (!m_parallaxParent || m_parallaxParent->ChildCount() == 0) {
        co_await NextFrame();
        co_return;
    }
    // The children are listed before the first one goes, since walking by index would skip some as
    // the others move up. Three children take three frame ends and one further frame.
    std::vector<Ref<Node>> children;
    for (int index = 0; index < std::min(m_parallaxParent->ChildCount(), GradualCleanUpLimit); ++index) {
        children.emplace_back(m_parallaxParent->Child(index));
    }
    for (const Ref<Node>& child : children) {
        Destroy(child.Get());
        co_await EndOfFrame();
    }
    co_await NextFrame();
}

// Fades

void CollectionView::HandleFadeToBlackRequested(const Action& finishedCallback) {
    const std::optional<float> from = InterruptFade();
    m_fadeCallback = finishedCallback;
    m_fade = StartRoutine(FadeToBlackRoutine(from));
}

void CollectionView::HandleFadeFromBlackRequested(const Action& finishedCallback) {
    const std::optional<float> from = InterruptFade();
    m_fadeCallback = finishedCallback;
    m_fade = StartRoutine(FadeFromBlackRoutine(from));
}

// The result is empty, not 0, when no fade was running: a fade to black then starts from clear and
// a fade back from full black. Patient mode ends here because the overtaken fade may already have
// reached black; the new one sets it again when it gets there.
std::optional<float> CollectionView::InterruptFade() {
    if (!m_fade.IsRunning()) {
        return std::nullopt;
    }
    m_fade.Stop();
    SetBlack(false);
    Finish(std::exchange(m_fadeCallback, {}));
    return BlackoutAlpha();
}

Routine CollectionView::FadeToBlackRoutine(std::optional<float> from) {
    if (!from) {
        SetBlackoutAlpha(0);
        co_await NextFrame();
    }
    // The start is moved into the past to match the alpha: from 0.5 with a fade of 0.25 seconds it
    // lies 0.125 seconds back, and the rest takes another 0.125 seconds.
    const double start = Time::RealSinceStartup() - SecondsToAlpha(from.value_or(0), m_blackoutFadeSeconds);
    while (true) {
        const double elapsed = Time::RealSinceStartup() - start;
        // Tested before the division below, so a fade of 0 seconds is black in its first pass.
        const bool done = elapsed >= m_blackoutFadeSeconds;
        SetBlackoutAlpha(done ? 1 : Eased(Ease::InOutSine, static_cast<float>(elapsed / m_blackoutFadeSeconds)));
        ShowLoading(done);
        SetBlack(done);
        // This wait also follows the fully black step, so the callback runs a frame after the
        // screen was set black.
        co_await NextFrame();
        if (done) {
            break;
        }
    }
    Finish(std::exchange(m_fadeCallback, {}));
}

Routine CollectionView::FadeFromBlackRoutine(std::optional<float> from) {
    // The screen opens only on the last background asked for, with a view for each of the location's items.
    while (m_backgroundChange.IsRunning() || (m_placematView && m_placematView->IsMakingViews())) {
        co_await NextFrame();
    }
    SetBlackoutAlpha(from.value_or(1));
    ShowLoading(false);
    SetBlack(false);
    co_await NextFrame();
    // The fade back shows 1 minus the ease, so the lookup takes 1 - alpha: from alpha 0.75 it asks
    // for 0.25, which counts a third of the fade as done.
    const double start = Time::RealSinceStartup() - SecondsToAlpha(1 - from.value_or(1), m_blackoutFadeSeconds);
    while (true) {
        const double elapsed = Time::RealSinceStartup() - start;
        if (elapsed < m_blackoutFadeSeconds) {
            SetBlackoutAlpha(1 - Eased(Ease::InOutSine, static_cast<float>(elapsed / m_blackoutFadeSeconds)));
            co_await NextFrame();
            continue;
        }
        SetBlackoutAlpha(0);
        // SetBlackoutAlpha enables the image, so disabling comes after it; a clear but enabled
        // image would go on taking the taps.
        if (m_blackoutImage) {
            m_blackoutImage->SetEnabled(false);
        }
        // A fade that is overtaken has its callback run but does not get here, so it raises no
        // event. LocationGoalHud keeps its arrows hidden until this comes.
        OnZoneChange.InvokeSafely();
        co_await NextFrame();
        break;
    }
    Finish(std::exchange(m_fadeCallback, {}));
}

void CollectionView::SetBlackoutAlpha(float alpha) const {
    if (m_blackoutImage) {
        m_blackoutImage->SetColor(Color::Black().WithAlpha(alpha));
        m_blackoutImage->SetEnabled(true);
    }
}

void CollectionView::SetBlack(bool black) {
    // A fade to black calls this every frame; only a change is passed on to the renderer.
    if (black != m_black) {
        m_black = black;
        Rendering::SetPatient(black);
    }
}

void CollectionView::ShowLoading(bool show) const {
    if (m_loadingImage) {
        m_loadingImage->SetActive(show);
    }
}

// False while the screen merely stays black between two fades with no background loading.
bool CollectionView::IsChanging() const {
    return m_fade.IsRunning() || m_backgroundChange.IsRunning();
}

float CollectionView::BlackoutAlpha() const {
    return m_blackoutImage && m_blackoutImage->IsEnabled() ? m_blackoutImage->GetColor().a : 0;
}

// Bundle names

std::string
CollectionView::GetPlatformSpecificParallaxAssetBundleFileName(const LocationParallaxConfigData& parallaxConfigData,
                                                               std::string_view platform, bool isLocal) {
    const std::string variant = EnumName(parallaxConfigData.AssetBundleVariant);
    return isLocal ? fmt::format("{}_{}", COLLECTION_PARALLAX_ASSET_BUNDLE_BASENAME, variant)
                   : fmt::format("{}_{}.{}", COLLECTION_PARALLAX_ASSET_BUNDLE_BASENAME, variant, platform);
}

std::string
CollectionView::GetPlatforSpecificParallaxAssetBundlePath(const LocationParallaxConfigData& parallaxConfigData,
                                                          std::string_view platform, bool useOldName) {
    // Gives an empty string both without a download manager and when that manager has no path for
    // the file.
    const auto downloaded = [](const std::string& fileName) {
        const DownloadManager* downloads = DownloadManager::Instance();
        const auto path = downloads != nullptr ? downloads->GetDownloadedFilePath(fileName) : std::nullopt;
        return path ? path->string() : std::string();
    };
    // The old name has no variant part, so the variant of the record plays no role here.
    if (useOldName) {
        return downloaded(fmt::format("{}.{}", OLD_COLLECTION_PARALLAX_ASSET_BUNDLE_BASENAME, platform));
    }
    if (parallaxConfigData.AssetBundleVariant == ParallaxAssetsBundleVariant::village) {
        const AssetBundleManagerSettings* settings = AssetBundleManagerSettings::Instance();
        const std::string local = GetPlatformSpecificParallaxAssetBundleFileName(parallaxConfigData, platform, true);
        // Without settings the bare file name comes back, with no folder before it.
        return settings != nullptr ? (settings->BuiltInAssetBundlesPath() / local).string() : local;
    }
    return downloaded(GetPlatformSpecificParallaxAssetBundleFileName(parallaxConfigData, platform, false));
}

} // namespace Vektal
