/*
 * Keeps four independent tables in memory as lists of plain rows, with a load and a save for each.
 * Every row type lists its fields in Members, so generic code can walk a row without knowing its
 * type. The tables can be loaded in any order, and a failure in one does not affect the others.
 * Saving writes whatever the public list holds at that moment, including changes made directly to
 * it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vektal {

/// A row of the product-id table: a full id to register with the store.
struct NewIAPSKUsData {
    std::string sku;

    // Calls the visitor once per field with a name and a non-const reference, so the same list of
    // fields can serve for reading a row and for filling one.
    template <class Visit>
    void Members(Visit& visit) {
        visit("sku", sku);
    }
};

// One bundle, with its rewards laid out flat: there are five numbered booster slots instead of a
// list, and each slot is a string with a quantity of its own.
struct IAPBundlePacksData {
    std::string cohort, sku, id, bundleNameKey, saleBanner;
    // The numbers here and below start at 0, so a field that nothing fills has a definite value.
    int coinValue = 0;
    int blimkberryValue = 0;
    std::string blimkId, decorationId, heartReward;
    int heartRewardQuantity = 0;
    std::string boosterReward1, boosterReward2, boosterReward3, boosterReward4, boosterReward5;
    int boosterReward1Quantity = 0, boosterReward2Quantity = 0, boosterReward3Quantity = 0, boosterReward4Quantity = 0,
        boosterReward5Quantity = 0;

    template <class Visit>
    void Members(Visit& visit) {
        // A new field needs a line here as well as its declaration. Without one it still compiles,
        // but visitors never see the field.
        visit("cohort", cohort);
        visit("sku", sku);
        visit("id", id);
        visit("bundleNameKey", bundleNameKey);
        visit("saleBanner", saleBanner);
        visit("coinValue", coinValue);
        visit("blimkberryValue", blimkberryValue);
        visit("blimkId", blimkId);
        visit("decorationId", decorationId);
        visit("heartReward", heartReward);
        visit("heartRewardQuantity", heartRewardQuantity);
        // Slots are matched by number alone: boosterReward2 goes with boosterReward2Quantity. Keep
        // the two in step when changing a slot.
        visit("boosterReward1", boosterReward1);
        visit("boosterReward1Quantity", boosterReward1Quantity);
        visit("boosterReward2", boosterReward2);
        visit("boosterReward2Quantity", boosterReward2Quantity);
        visit("boosterReward3", boosterReward3);
        visit("boosterReward3Quantity", boosterReward3Quantity);
        visit("boosterReward4", boosterReward4);
        visit("boosterReward4Quantity", boosterReward4Quantity);
        visit("boosterReward5", boosterReward5);
        visit("boosterReward5Quantity", boosterReward5Quantity);
    }
};

struct IAPCoinPacksData {
    std::string cohort, sku, id;
    int coinValue = 0;

    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("sku", sku);
        visit("id", id);
        visit("coinValue", coinValue);
    }
};

// Holds a conversion as two whole amounts, not as a ratio. Unlike the other rows it has no sku.
struct CoinToBlimkberryConverterData {
    std::string cohort, id;
    int coinValue = 0;
    int blimkberryValue = 0;

    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("id", id);
        visit("coinValue", coinValue);
        visit("blimkberryValue", blimkberryValue);
    }
};

/// The store's downloaded tables. Each file is the encrypted JSON of {"data": [rows]}. A file that cannot be read,
/// decrypted or parsed leaves its list as it was, and the load gives false.
class StoreItemDatabase {
public:
    bool LoadIAPSKUsFromJson(const std::filesystem::path& filename);
    bool LoadIAPBundlePacksFromJson(const std::filesystem::path& filename);
    bool LoadIAPCoinPacksFromJson(const std::filesystem::path& filename);
    bool LoadCoinToBlimkberryConverterFromJson(const std::filesystem::path& filename);
    // Saves leave the lists unchanged, and their result is that of the file write.
    bool SaveIAPSKUsToJson(const std::filesystem::path& filename) const;
    bool SaveIAPBundlePacksToJson(const std::filesystem::path& filename) const;
    bool SaveIAPCoinPacksToJson(const std::filesystem::path& filename) const;
    bool SaveCoinToBlimkberryConverterToJson(const std::filesystem::path& filename) const;

    /// The product ids, in file order.
    [[nodiscard]] std::vector<std::string> GetSkuList() const;

    // A successful load replaces the whole vector, so do not hold references or iterators to its
    // rows across one.
    std::vector<NewIAPSKUsData> SkuList;
    std::vector<IAPBundlePacksData> BundlePacksDataList;
    std::vector<IAPCoinPacksData> CoinPacksDataList;
    std::vector<CoinToBlimkberryConverterData> CoinConversionDataList;
};

} // namespace Vektal
