/*
 * Builds a fixed list of sample store items: 17 bundles, then 6 coin packs and 3 coin conversions.
 * StubBundles holds the bundles as rows of data, and the constructor of StubCatalogue turns them
 * into items through Add. It then makes one bundle a limited-time offer, with dates taken from the
 * clock at that moment. Callers get a reference to the finished list.
 */
#include "engine/Core/PerRun.h"
#include "engine/Util/Clock.h"
#include "services/Constants/GameConstantsUtils.h"

#include <fmt/core.h>

namespace Vektal {

namespace {

using DataType = StoreItemData::DataType;

constexpr int Plenty = 148'000;
constexpr int CoinPacks = 6;
constexpr int CoinConversions = 3;
constexpr int LimitedOfferDays = 2;

struct StubBundle {
    int number = 0;
    std::string banner;
    int coins = 0;
    int berries = 0;
    std::vector<std::string> blimks;
    OrderedMap<std::string, int> decorations;
    BoosterAmounts boosters;
};

// The order of the rows counts. Number 17 comes first and number 1 second, and the constructor
// picks the second item by its index for the limited-time offer.
std::vector<StubBundle> StubBundles() {
    using enum BoosterType;
    const std::vector<std::string> one{"ArchaeologistBlimk"};
    const std::vector<std::string> two{"ArchaeologistBlimk", "BakerBlimk"};
    const std::vector<std::string> three{"ArchaeologistBlimk", "BakerBlimk", "BarberBlimk"};
    const BoosterAmounts hearts{{UnlimitedHearts, 24}};
    const BoosterAmounts rainbows{{RainbowBubble, 99}, {UnlimitedHearts, 24}};
    const BoosterAmounts zaps{{RainbowBubble, 99}, {HorizontalZap, 99}, {UnlimitedHearts, 24}};
    const BoosterAmounts everything{{RainbowBubble, 99}, {HorizontalZap, 99}, {VerticalZap, 99},
                                    {MoreBubbles, 99},   {DragonFly, 99},     {UnlimitedHearts, 24}};
    return {
        {17, "", 0, 0, {"WinterVelvina"}, {}, {}},
        {1, "BESTVALUE", Plenty, Plenty, one, {}, {}},
        {2, "MOSTPOPULAR", Plenty, Plenty, one, {}, hearts},
        {3, "BESTDEAL", Plenty, Plenty, one, {}, rainbows},
        {4, "SPECIALOFFER", Plenty, Plenty, two, {}, {}},
        {5, "SALE", Plenty, Plenty, two, {}, hearts},
        {6, "", Plenty, Plenty, two, {}, rainbows},
        {7, "", Plenty, Plenty, one, {{"TulipPeachDecor", 1}}, {}},
        {8, "", Plenty, Plenty, one, {{"TulipPeachDecor", 1}}, hearts},
        {9, "", Plenty, Plenty, one, {{"BigAcorn", 1}}, rainbows},
        {10, "", Plenty, 0, two, {{"BigAcorn", 1}}, {}},
        {11, "", Plenty, Plenty, two, {{"BigAcorn", 1}}, {}},
        {12, "", 0, 0, three, {{"BigAcorn", 3}, {"TulipPeachDecor", 12}}, {}},
        {13, "", Plenty, Plenty, one, {}, hearts},
        {14, "", Plenty, Plenty, one, {}, rainbows},
        {15, "", Plenty, Plenty, {}, {}, zaps},
        {16, "", 0, 0, {}, {}, everything},
    };
}

struct StubCatalogue {
    StubCatalogue() {
        // Add has already put Plenty into coinValue, so the row's own amount must be written after
        // it; this is what gives bundle 17 its 0 coins.
        for (const StubBundle& bundle : StubBundles()) {
            StoreItemData& item = Add(DataType::BUNDLE, fmt::format("STORE_ITEM_BUNDLE_PACK{}", bundle.number));
            item.skuSuffix = fmt::format("bundlepack{}", bundle.number);
            item.saleBanner = bundle.banner;
            item.coinValue = bundle.coins;
            item.blimkberryValue = bundle.berries;
            item.blimkIdList = bundle.blimks;
            item.decorationIdList = bundle.decorations;
            item.boosterQuantityData = bundle.boosters;
        }
        // Coin packs set no amount here and keep the Plenty that Add gave them.
        for (int number = 1; number <= CoinPacks; ++number) {
            Add(DataType::COIN_PACK, fmt::format("STORE_ITEM_COIN_PACK{}", number)).skuSuffix =
                fmt::format("coinpack{}", number);
        }
        for (int number = 1; number <= CoinConversions; ++number) {
            Add(DataType::COIN_CONVERSION, fmt::format("STORE_ITEM_COIN_CONVERSION{}", number)).blimkberryValue =
                Plenty;
        }

        // Index 1 is bundle 1, because bundle 17 stands at 0. It keeps its id, SKU and goods, and
        // only becomes an offer that runs for two days and names bundle 2 as the one to replace.
        // The reference is taken after the last Add, since a growing vector may move its items.
        StoreItemData& limited = items[1];
        limited.dataType = DataType::LTO_BUNDLE;
        limited.limitedTimeOfferStartTime = DateTimeOffset(Clock::UtcNow());
        limited.limitedTimeOfferEndTime = limited.limitedTimeOfferStartTime + TimeSpan::FromDays(LimitedOfferDays);
        limited.replaceBundlePackId = "STORE_ITEM_BUNDLE_PACK2";
        limited.saleId = "LTO_SALE_02-12-2019";
    }

    // The returned reference holds only until the next call, which may move the items; the loops
    // above finish with each item before they add another.
    StoreItemData& Add(DataType type, std::string id) {
        StoreItemData& item = items.emplace_back(type);
        item.isEnabled = true;
        item.id = std::move(id);
        item.coinValue = Plenty;
        return item;
    }

    std::vector<StoreItemData> items;
};
PerRun<StubCatalogue> catalogue;

} // namespace

// The list stays owned by the catalogue; copy an item to change it.
const std::vector<StoreItemData>& GameConstantsUtils::StubStoreItemData() {
    return catalogue->items;
}

} // namespace Vektal
