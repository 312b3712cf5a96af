#pragma once

#include "Blimks/Village/Collection/ICollectionViewModel.h"
#include "BubbleShooterFramework/Views/BaseView.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"

#include <optional>
#include <string_view>

namespace Vektal {

class CollectionViewModel;
class PlacematView;
class Image;
struct LocationParallaxConfigData;

/// The village's layered background behind the placemat, and the black screen that a location change fades through.
/// The background of a location is the prefab "CollectionParallaxPrefabs/<PrefabResPath>" of its catalogue record,
/// made under `m_parallaxParent`.
///
/// One change at a time is shown: a fade that is asked for while another runs takes over from the alpha that the
/// other had reached, and a background that is asked for while another loads replaces it; the callbacks of what was
/// overtaken are still called. A fade back from black waits for a background that is still loading, so that the
/// screen opens on the last location asked for.
class CollectionView : public BaseView<ICollectionViewModel> {
public:
    using Action = ICollectionViewModel::Action;

    static constexpr std::string_view COLLECTION_PARALLAX_RES_PATH_PREFIX = "CollectionParallaxPrefabs/";
    static constexpr std::string_view COLLECTION_PARALLAX_ASSET_BUNDLE_BASENAME = "cdn_collection_parallax";
    static constexpr std::string_view OLD_COLLECTION_PARALLAX_ASSET_BUNDLE_BASENAME = "cdn_collection_parallax";
    /// Base name, variant, platform.
    static constexpr std::string_view COLLECTION_PARALLAX_ASSET_BUNDLE_NAME_FORMAT = "{0}_{1}.{2}";
    /// Base name, variant.
    static constexpr std::string_view COLLECTION_LOCAL_PARALLAX_ASSET_BUNDLE_NAME_FORMAT = "{0}_{1}";

    /// Raised when a fade back from black has ended: the new location is in view and takes input.
    static inline Event<> OnZoneChange;

    static void Describe(Fields<CollectionView>& fields);

    void Start() override;
    void OnDestroy() override;

    void HandleNewBackgroundRequest(const std::string& newLocationId, bool isInstant, const Action& finishedCallback);
    void HandleFadeToBlackRequested(const Action& finishedCallback);
    void HandleFadeFromBlackRequested(const Action& finishedCallback);

    /// Shows the location's background at once; nothing for a location that the catalogue does not have.
    void ChangeParallax(std::string_view newLocationId);
    /// Empties the background parent bit by bit and loads the new background, freeing what nothing uses unless
    /// `isInstant`. Ends at once, with the callback, for a location that the catalogue does not have.
    Routine ParallaxChangeRoutine(std::string newLocationId, bool isInstant, Action finishedCallback);

    /// "cdn_collection_parallax_<variant>" when local, else "cdn_collection_parallax_<variant>.<platform>".
    [[nodiscard]] static std::string
    GetPlatformSpecificParallaxAssetBundleFileName(const LocationParallaxConfigData& parallaxConfigData,
                                                   std::string_view platform, bool isLocal);
    /// Where the background's bundle is: built in for the village, downloaded for every other variant.
    [[nodiscard]] static std::string
    GetPlatforSpecificParallaxAssetBundlePath(const LocationParallaxConfigData& parallaxConfigData,
                                              std::string_view platform, bool useOldName);

    /// The background prefab last loaded; empty when there is none.
    [[nodiscard]] const Prefab& CurrentParallaxPrefab() const { return m_currentParallaxPrefab; }
    /// Whether a fade or a background change is under way.
    [[nodiscard]] bool IsChanging() const;
    /// The black screen's alpha now.
    [[nodiscard]] float BlackoutAlpha() const;

protected:
    void BindToView(ICollectionViewModel* viewModel) override;
    void UnbindFromView(ICollectionViewModel* viewModel) override;
    void RefreshView() override {}
    void RefreshProperty(const std::string& /*propertyName*/) override {}

private:
    void RemoveHandlers(ICollectionViewModel& viewModel);

    /// Ends the change that is under way, if any, calling its callback.
    void InterruptBackgroundChange();
    void FinishBackgroundChange(const Action& finishedCallback);
    Routine LoadParallaxAsync(LocationParallaxConfigData parallaxConfigData);
    void LoadParallax(const LocationParallaxConfigData& parallaxConfigData);
    /// Also kept as `CurrentParallaxPrefab`; empty, with an error, when there is none.
    Prefab LoadParallaxPrefab(const LocationParallaxConfigData& parallaxConfigData);
    void ClearParallaxParentImmediate() const;
    Routine ClearParallaxParentGradual();

    /// Ends the fade that is under way, if any, calling its callback; gives the alpha that it had reached.
    std::optional<float> InterruptFade();
    /// From transparent, or from the alpha at which another fade was overtaken.
    Routine FadeToBlackRoutine(std::optional<float> from);
    Routine FadeFromBlackRoutine(std::optional<float> from);
    /// Also shows the black screen, which takes the taps meanwhile.
    void SetBlackoutAlpha(float alpha) const;
    void ShowLoading(bool show) const;
    /// While the screen is wholly black, frames wait for no page: what changes behind it comes in the background.
    void SetBlack(bool black);

    // Set in the scene
    Ref<Node> m_parallaxParent;
    /// The placemat's items, whose views the fade back from black waits for; optional.
    Ref<PlacematView> m_placematView;
    /// "m_viewModel" in the scene: the view-model that it binds to when it starts.
    Ref<CollectionViewModel> m_sceneViewModel;
    Ref<Image> m_blackoutImage;
    Ref<Node> m_loadingImage;
    float m_blackoutFadeSeconds = 0.25f;

    Prefab m_currentParallaxPrefab;
    RoutineHandle m_fade;
    Action m_fadeCallback;
    RoutineHandle m_backgroundChange;
    Action m_backgroundCallback;
    bool m_black = false;
};

} // namespace Vektal
