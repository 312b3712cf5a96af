#pragma once

#include "engine/Core/Singleton.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/ConstantTables.h"

namespace Vektal {

class UserResources;

/// The one store of tunable values: prices, limits, switches and cohorts. Every run starts from the built-in defaults,
/// which the live-ops service may then replace, more than once. No read fails: a problem is logged, and answered with a
/// neutral value. All of it is static; the component only serves as the source of its log messages.
class GameConstants : public Component, public Singleton<GameConstants> {
public:
    using Keys = ConstantKeys;

    /// The pattern of the dates in the downloaded event tables.
    static constexpr std::string_view EVENT_DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    /// Raised each time a set of remote values has been applied in full. Offline it may never come.
    static inline Event<> ConstantsLoadedEvent;

    /// Makes this the log source, unless there is one.
    void Init();

    /// Whether remote values have been applied in this run.
    [[nodiscard]] static bool ConstantsLoaded();
    /// The maps behind the reads below, and the structured tables. They are for reading.
    [[nodiscard]] static ConstantTables& Tables();

    /// 0 for an unknown key.
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    /// "-" for an unknown key.
    static std::string GetString(std::string_view key);
    static std::optional<int> TryGetInt(std::string_view key);
    static std::optional<float> TryGetFloat(std::string_view key);
    static std::optional<std::string> TryGetString(std::string_view key);
    static std::optional<IntRange> TryGetIntRange(std::string_view key);

    /// The highest level number that this version of the app may play.
    static int GetMaxLevel();
    /// The days without interstitial ads that buying this product earns.
    static int GetInterstitialGracePeriod(std::string_view productId);
    /// 0, or null, for a product that is no coin pack.
    static int GetCoinQuantityForIap(std::string_view productId);
    static const IapResource* GetInfoForIap(std::string_view productId, bool disableConstantsLoadedError = false);
    /// Null unless the long store view shows that product.
    static std::shared_ptr<StoreItemData> GetStoreItemDataInfo(std::string_view productId);
    /// A new bundle from the resource of that id; an empty one if there is none.
    static std::shared_ptr<StoreItemData> GetStoreItemBundleId(const std::string& bundleId,
                                                               const UserResources& resources);

    /// Applies the player's live-ops resources. A value that does not convert ends the pass: what it wrote so far
    /// stays, and no event is raised.
    static void OnSwrveResourcesUpdated(const UserResources& resources);
};

} // namespace Vektal
