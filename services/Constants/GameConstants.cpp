/*
 * Answers reads of the tunable values and lets remote resources overwrite them. The reads share
 * one `State`, which starts with the built-in defaults, so they work before any remote value has
 * arrived; some of them then log that they came early. `OnSwrveResourcesUpdated` changes the
 * tables in place, marks them as loaded and then tells the listeners. Scalar reads go through
 * `LookUp`, except `TryGetString`, while product reads first cut the id down to its suffix and
 * then search the packs or store items.
 */
#include "services/Constants/GameConstants.h"

#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Core/PerRun.h"
#include "engine/Util/Version.h"
#include "services/Constants/ConstantsLog.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Constants/RemoteOverrides.h"
#include "services/Constants/RemoteStoreCatalogue.h"

namespace Vektal {

namespace {

constexpr int MaxLevelOfUnknownVersion = 100;
// Has to match a key of `VersionedMaxLevelNumber`, or development builds drop to
// `MaxLevelOfUnknownVersion`.
constexpr const char* DevelopmentVersion = "0.0";
constexpr const char* EarlyCoinLookup = "GetCoinQuantityForIap is running before ConstantsLoaded.";

// The flag lives beside the tables so that both start over together in a new run. Once set it
// stays set, even if a later update fails.
struct State {
    ConstantTables tables;
    bool isLoaded = false;
};
PerRun<State> state;

// Decides only whether a read before the first remote values is logged; the value returned is the
// same.
enum class EarlyRead { Silent, Logged };

// An early read is logged but still answered, from the defaults. The result is a copy, so a later
// update of the tables does not change it under the caller.
template <class T>
std::optional<T> LookUp(std::string_view reader, const OrderedMap<std::string, T>& table, std::string_view key,
                        EarlyRead earlyRead) {
    if (key.empty()) {
        ConstantsLog::Error(fmt::format("{} got a null or empty key", reader));
        return std::nullopt;
    }
    if (earlyRead == EarlyRead::Logged && !state->isLoaded) {
        ConstantsLog::Error(fmt::format("{} is running before ConstantsLoaded", reader));
    }
    if (const T* value = table.Find(key)) {
        return *value;
    }
    ConstantsLog::Error(fmt::format("{} cannot find key {}", reader, key));
    return std::nullopt;
}

/// "major.minor".
std::string ShortVersion(const std::string& text) {
    if (text.empty()) {
        ConstantsLog::Error("Received null or empty versionString");
        return DevelopmentVersion;
    }
    // These names are no version numbers, so they are caught before the parser, which would have
    // them logged as errors.
    if (text == "DEV_BUILD" || text == "DEV BUILD") {
        return DevelopmentVersion;
    }
    const auto version = Version::Parse(text);
    if (!version) {
        ConstantsLog::Error(fmt::format("Got a format error: '{}' is not a version number", text));
        return DevelopmentVersion;
    }
    return fmt::format("{}.{}", version->major, version->minor);
}

// `std::invoke` takes a pointer to a member and follows smart pointers, so this serves both the
// packs, held by value, and the store items, held by shared pointer.
template <class Products, class SuffixOf>
void ReportUnknownProduct(std::string_view sought, std::string_view suffix, const Products& products,
                          SuffixOf suffixOf) {
    std::vector<std::string> known;
    for (const auto& product : products) {
        const std::string& name = std::invoke(suffixOf, product);
        known.push_back(name.empty() ? "null" : name);
    }
    ConstantsLog::Error(fmt::format("Unable to find {} for {}. Known: {}", sought, suffix, Strings::Join(known, ", ")));
}

} // namespace

void GameConstants::Init() {
    if (Instance() == nullptr) {
        SetInstance(this);
    }
}

bool GameConstants::ConstantsLoaded() {
    return state->isLoaded;
}

ConstantTables& GameConstants::Tables() {
    return state->tables;
}

// A missing key and a stored 0 look the same here; `TryGetInt` tells them apart.
int GameConstants::GetInt(std::string_view key) {
    return LookUp("GetInt", Tables().ints, key, EarlyRead::Silent).value_or(0);
}

float GameConstants::GetFloat(std::string_view key) {
    return LookUp("GetFloat", Tables().floats, key, EarlyRead::Silent).value_or(0);
}

std::string GameConstants::GetString(std::string_view key) {
    // An empty key gives an empty text, while an unknown one gives "-".
    return LookUp("GetString", Tables().strings, key, EarlyRead::Logged).value_or(key.empty() ? "" : "-");
}

std::optional<int> GameConstants::TryGetInt(std::string_view key) {
    return LookUp("TryGetInt", Tables().ints, key, EarlyRead::Logged);
}

std::optional<float> GameConstants::TryGetFloat(std::string_view key) {
    return LookUp("TryGetFloat", Tables().floats, key, EarlyRead::Logged);
}

// Unlike the other reads it says nothing about a missing key, which makes it fit for optional
// constants. The early read is logged only when there is a value to return.
std::optional<std::string> GameConstants::TryGetString(std::string_view key) {
    const std::string* value = Tables().strings.Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!ConstantsLoaded()) {
        ConstantsLog::Error(fmt::format("TryGetString({}, out string) is running before ConstantsLoaded", key));
    }
    return *value;
}

std::optional<IntRange> GameConstants::TryGetIntRange(std::string_view key) {
    const auto text = TryGetString(key);
    return text ? IntRange::Parse(*text) : std::nullopt;
}

// Tries the full version first, so that a single release can have its own cap, then the short one.
// With the defaults, 1.1.3 gets 150 through "1.1", while 1.2.0 matches nothing and gets 100. The
// latter is not logged, since only versions outside 0.x and 1.x count as unexpected.
int GameConstants::GetMaxLevel() {
    const std::string version = CurrentBundleVersion::Version();
    const std::string shortVersion = ShortVersion(version);
    for (const std::string& key : {version, shortVersion}) {
        if (const int* level = Tables().VersionedMaxLevelNumber.Find(key); level != nullptr && !key.empty()) {
            return *level;
        }
    }
    if (!shortVersion.starts_with("0.") && !shortVersion.starts_with("1.")) {
        ConstantsLog::Error("Unexpected shortVersion " + shortVersion);
    }
    return MaxLevelOfUnknownVersion;
}

// Falls back in two steps: the product's own entry, then the table's default entry, then the
// built-in number of days. With the table empty, as it is at the start, the built-in number
// applies.
int GameConstants::GetInterstitialGracePeriod(std::string_view productId) {
    const auto& periods = Tables().iapAdGracePeriods;
    const int usual = periods.GetOr(RemoteOverrides::DefaultGraceKey, RemoteOverrides::DefaultGraceDays);
    return periods.GetOr(Strings::Replace(productId, GameConstantsUtils::ProductIdPrefix(), ""), usual);
}

int GameConstants::GetCoinQuantityForIap(std::string_view productId) {
    const IapResource* pack = GetInfoForIap(productId);
    return pack != nullptr ? pack->coinAmount : 0;
}

// The pointer leads into the live table, so an update may change the pack behind it; copy what has
// to last. The flag silences only the message about an early read, not the one about an unknown
// product.
const IapResource* GameConstants::GetInfoForIap(std::string_view productId, bool disableConstantsLoadedError) {
    if (!ConstantsLoaded() && !disableConstantsLoadedError) {
        ConstantsLog::Error(EarlyCoinLookup);
    }
    const auto suffix = GameConstantsUtils::TryGetProductIdSuffix(productId);
    if (!suffix) {
        return nullptr;
    }
    const auto& packs = Tables().CoinpackInfos;
    if (const auto* found = std::ranges::find(packs, *suffix, &IapResource::skuSuffix); found != packs.end()) {
        return found;
    }
    ReportUnknownProduct("coin amount", *suffix, packs, &IapResource::skuSuffix);
    return nullptr;
}

std::shared_ptr<StoreItemData> GameConstants::GetStoreItemDataInfo(std::string_view productId) {
    const auto suffix = GameConstantsUtils::TryGetProductIdSuffix(productId);
    if (!suffix) {
        ConstantsLog::Error(GameConstantsUtils::EmptyProductIdMessage);
        return nullptr;
    }
    const ShortStoreLayout& layout = Tables().StoreItemLayout;
    for (const auto& item : Tables().StoreItemDataInfos) {
        // A limited bundle shows in the place of the bundle that it replaces.
        const bool isShown = std::ranges::count(layout.longBundleIds, item->id) > 0 ||
                             std::ranges::count(layout.longCoinIds, item->id) > 0 ||
                             (!item->replaceBundlePackId.empty() &&
                              std::ranges::count(layout.longBundleIds, item->replaceBundlePackId) > 0);
        if (isShown && item->skuSuffix == *suffix) {
            return item;
        }
    }
    // The list names all loaded items, shown or not. If it contains the suffix sought, the item
    // exists but the long view leaves it out.
    ReportUnknownProduct("store item data", *suffix, Tables().StoreItemDataInfos, &StoreItemData::skuSuffix);
    return nullptr;
}

std::shared_ptr<StoreItemData> GameConstants::GetStoreItemBundleId(const std::string& bundleId,
                                                                   const UserResources& resources) {
    return RemoteStoreCatalogue::ReadBundle(bundleId, resources);
}

void GameConstants::OnSwrveResourcesUpdated(const UserResources& resources) {
    try {
        RemoteOverrides(resources, Tables()).Apply();
    } catch (const std::exception& failure) {
        ConstantsLog::Error(fmt::format("OnSwrveResourcesUpdated received {}: {}",
                                        Detail::ShortTypeName(typeid(failure)), failure.what()));
        return;
    }
    // Set before the event is raised, so that handlers reading constants are not logged as early.
    state->isLoaded = true;
    ConstantsLoadedEvent.InvokeSafely();
}

} // namespace Vektal
