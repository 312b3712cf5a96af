/*
 * Turns live-ops resources into coin packs, retry offers, store layouts and the list of store
 * items. Each Apply function fills its own part of the tables, except that the limited-time ids of
 * both layouts come from the step that builds the store items. Small fillers copy one resource
 * into one item, and the limited-time filler builds on the one for bundles. Retry offers use that
 * bundle filler too, through ReadBundle, and so hold items of their own rather than entries of the
 * store list.
 */
#include "services/Constants/RemoteStoreCatalogue.h"

#include "engine/Util/Strings.h"
#include "services/Constants/GameConstantsUtils.h"

#include <fmt/core.h>

namespace Vektal {

namespace RemoteStoreCatalogue {

namespace {

using DataType = StoreItemData::DataType;

// ToOffset changes the clock reading and not the instant: 20:00 at +00:00 becomes 12:00 at -08:00.
// The offset is fixed and does not follow summer time.
constexpr int PublisherUtcOffsetHours = -8;
constexpr int DefaultPackCoins = 1000;

// "A,,B" gives "A" and "B", so a doubled comma makes no empty id.
std::vector<std::string> SplitIds(std::string_view text) {
    return Strings::Split(text, ',', Strings::EmptyParts::Remove);
}

void FillBundle(StoreItemData& item, const UserResource& resource) {
    using namespace GameConstantsUtils;
    item.storeItemNameKey = resource.GetString("bundleNameKey");
    item.skuSuffix = resource.GetString("sku");
    item.saleSkuSuffix = resource.GetString("saleSku");
    item.blimkIdList = SplitCommaList(resource.GetString("blimkId"));
    // The first name has no number, so the backups begin with the same list as blimkIdList. With
    // "blimkId" and "blimkId2" present there are two backup lists, and the missing "blimkId3" ends
    // the loop. Without "blimkId" there are none, even if "blimkId2" exists.
    std::string name = "blimkId";
    for (int next = 2; resource.HasAttribute(name); ++next) {
        item.blimkIdBackups.push_back(SplitCommaList(resource.GetString(name)));
        name = fmt::format("blimkId{}", next);
    }
    item.decorationIdList = GetDecorationQuantityFromString(resource.GetString("decorationId"));
    // Here a text that is no number counts as 0, whereas GetInt in the coin fillers throws on it.
    item.coinValue = Strings::ParseInt(resource.GetString("coinValue")).value_or(0);
    item.blimkberryValue = Strings::ParseInt(resource.GetString("blimkberryValue")).value_or(0);
    item.saleBanner = resource.GetString("saleBanner");
    item.boosterQuantityData = GetBoostersQuantityFromDictionary(resource);
}

void FillLimitedTimeBundle(StoreItemData& item, const UserResource& resource) {
    FillBundle(item, resource);
    // An unreadable date becomes the default DateTimeOffset and does not stop the item from being
    // listed.
    item.limitedTimeOfferStartTime = ParseDate(resource.GetString("startDate")).value_or(DateTimeOffset());
    item.limitedTimeOfferEndTime = ParseDate(resource.GetString("endDate")).value_or(DateTimeOffset());
    item.replaceBundlePackId = resource.GetString("replacesBundlePack");
    item.saleId = resource.GetString("saleId");
    item.ltoSlot = resource.GetInt("ltoSlot", StoreItemData::NoSlot);
    item.ltoSlotPriority = resource.GetInt("ltoSlotPriority", StoreItemData::NoSlot);
}

void FillCoinPack(StoreItemData& item, const UserResource& resource) {
    item.isEnabled = IsEnabled(resource);
    item.skuSuffix = resource.GetString("sku");
    item.saleSkuSuffix = resource.GetString("saleSku");
    item.coinValue = resource.GetInt("coinValue");
}

void FillCoinConversion(StoreItemData& item, const UserResource& resource) {
    item.isEnabled = IsEnabled(resource);
    item.coinValue = resource.GetInt("coinValue");
    item.saleCoinValue = resource.GetInt("saleCoinValue");
    item.blimkberryValue = resource.GetInt("blimkberryValue");
}

void FillLayout(ShortStoreLayout& layout, const UserResource& resource) {
    const auto read = [&](const std::string& name, std::vector<std::string>& ids) {
        // A missing attribute keeps the list as it was; one that is present but empty clears it.
        if (resource.HasAttribute(name)) {
            ids = SplitIds(resource.GetString(name));
        }
    };
    read("SHORT_BUNDLE_PRIORITY", layout.shortBundleIds);
    read("SHORT_COIN_PRIORITY", layout.shortCoinIds);
    read("LONG_BUNDLE_PRIORITY", layout.longBundleIds);
    read("LONG_COIN_PRIORITY", layout.longCoinIds);
}

} // namespace

void ForEachNumbered(const UserResources& resources, std::string_view pattern,
                     const std::function<void(int, const UserResource&)>& visit) {
    // With 1, 2 and 4 present, only 1 and 2 are visited. The pattern is not known at compile time,
    // so it goes through fmt::runtime, and a malformed one throws when it is formatted.
    for (int number = 1; const UserResource* resource = resources.Find(fmt::format(fmt::runtime(pattern), number));
         ++number) {
        visit(number, *resource);
    }
}

// Letter case does not matter, but "1" does not count as enabled.
bool IsEnabled(const UserResource& resource) {
    return Strings::EqualsIgnoreCase(resource.GetString("isEnabled"), "true");
}

std::optional<DateTimeOffset> ParseDate(std::string_view text) {
    const auto date = DateTimeOffset::Parse(text);
    return date ? std::optional(date->ToOffset(TimeSpan::FromHours(PublisherUtcOffsetHours))) : std::nullopt;
}

std::shared_ptr<StoreItemData> ReadBundle(const std::string& bundleId, const UserResources& resources) {
    auto item = std::make_shared<StoreItemData>(DataType::BUNDLE);
    // The id is set only when the resource is found, so an empty bundle can be told by its id. The
    // result is never null.
    if (const UserResource* resource = resources.Find(bundleId)) {
        item->id = bundleId;
        FillBundle(*item, *resource);
    }
    return item;
}

void ApplyCoinPacks(const UserResources& resources, ConstantTables& tables) {
    for (std::size_t index = 0; index < ConstantTables::StoreCoinpackCount; ++index) {
        // COINPACK1 fills slot 0. A missing pack keeps its slot and does not end the loop, unlike
        // in ForEachNumbered. A pack that is found replaces the whole slot, so attributes it lacks
        // take their defaults and not the earlier values.
        if (const UserResource* pack = resources.Find(fmt::format("COINPACK{}", index + 1))) {
            tables.CoinpackInfos.at(index) = {
                .skuSuffix = pack->GetString("sku", "coinpack1"),
                .coinAmount = pack->GetInt("amount", DefaultPackCoins),
                .saleBanner = pack->GetString("saleBanner", IapResource::NoBanner),
                .discount = pack->GetInt("discount"),
                .blimkberries = pack->GetInt("blimkberries"),
                .moreBubbles = pack->GetInt("moreBubbles"),
                .rainbowBubble = pack->GetInt("rainbowBubble"),
                .superFill = pack->GetInt("superFill"),
                .unlimitedHearts = pack->GetInt("unlimitedHearts"),
                .extraHearts = pack->GetInt("extraHearts"),
                .horizontalZap = pack->GetInt("horizontalZap"),
                .verticalZap = pack->GetInt("verticalZap"),
                .colorClear = pack->GetInt("colorClear"),
                .starShower = pack->GetInt("starShower"),
                .npcUnlock = pack->GetString("npcUnlock"),
            };
        }
    }
}

// The offers are gathered in a local list and moved into the table at the end, so a value that
// throws leaves the earlier offers whole. The listed id only finds the resource; the offer's own
// id is its "id" attribute, and an offer without one is dropped. The store item is null without a
// "bundleId", but an empty bundle if that names no resource.
void ApplyRetryOffers(const UserResources& resources, ConstantTables& tables) {
    std::vector<RetryOfferConfig> offers;
    for (const std::string& id : SplitIds(resources["RETRY_OFFER_CONFIG"].GetString("OFFERS_IDS"))) {
        const UserResource& source = resources[id];
        RetryOfferConfig offer{
            .offerId = source.GetString("id"),
            .enable = source.GetBool("enable"),
            .loseOffer = source.GetBool("isLoseOffer"),
            .winOffer = source.GetBool("isWinOffer"),
            .winLoseOffer = source.GetBool("isWinAfterLose"),
            .sameLevel = source.GetBool("onSameLevel"),
            .loseTimes = source.GetInt("loseTimes", RetryOfferConfig::Never),
            .winTimes = source.GetInt("winTimes", RetryOfferConfig::Never),
            .storeItem =
                source.HasAttribute("bundleId") ? ReadBundle(source.GetString("bundleId"), resources) : nullptr,
            .minLevel = source.GetInt("minLevel", 1),
        };
        if (!offer.offerId.empty()) {
            offers.push_back(std::move(offer));
        }
    }
    tables.RetryOfferConfig = std::move(offers);
}

void ApplyLayouts(const UserResources& resources, ConstantTables& tables) {
    FillLayout(tables.StoreItemLayout, resources["STORE_ITEM_CONFIG"]);
    FillLayout(tables.StoreGameplayItemLayout, resources["STORE_GAMEPLAY_ITEM_CONFIG"]);
}

void ApplyStoreItems(const UserResources& resources, ConstantTables& tables) {
    const auto addAll = [&](DataType type, const std::string& idStem, const std::string& resourceSuffix, auto fill) {
        std::vector<std::string> ids;
        // The suffix is part of the resource's name only: STORE_ITEM_BUNDLE_PACK3_2.03 becomes the
        // item STORE_ITEM_BUNDLE_PACK3.
        ForEachNumbered(resources, idStem + "{}" + resourceSuffix, [&](int number, const UserResource& resource) {
            auto item = std::make_shared<StoreItemData>(type);
            item->id = idStem + std::to_string(number);
            fill(*item, resource);
            // The id has to be copied before the next line moves the pointer away.
            ids.push_back(item->id);
            tables.StoreItemDataInfos.push_back(std::move(item));
        });
        return ids;
    };

    // The list is rebuilt on each call, in the order of the calls below. A value that throws
    // leaves it with the items added so far.
    tables.StoreItemDataInfos.clear();
    addAll(DataType::BUNDLE, "STORE_ITEM_BUNDLE_PACK", "_2.03", FillBundle);
    const auto limitedIds = addAll(DataType::LTO_BUNDLE, "STORE_ITEM_LTO_BUNDLE_PACK", "", FillLimitedTimeBundle);
    // Both layouts get the same ids in number order, or an empty list when there are no such
    // bundles.
    tables.StoreItemLayout.ltoBundleIds = limitedIds;
    tables.StoreGameplayItemLayout.ltoBundleIds = limitedIds;
    addAll(DataType::COIN_PACK, "STORE_ITEM_COIN_PACK", "", FillCoinPack);
    addAll(DataType::COIN_CONVERSION, "STORE_ITEM_COIN_CONVERSION", "", FillCoinConversion);
}

} // namespace RemoteStoreCatalogue

} // namespace Vektal
