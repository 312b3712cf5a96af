#pragma once

#include "engine/Data/Resources.h"
#include "engine/Text/Terms.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

struct BoosterData {
    static void Describe(Fields<BoosterData>& fields);

    BoosterType boosterType = BoosterType::None;
    TextId nameLocalizationId;
    TextId descriptionLocalizationId;
    int levelNumberCompletedToUnlock = 0;
};

/// Each booster's texts and unlock level, and its price from the game constants.
class BoosterDatabase : public DataAsset {
public:
    /// What a booster without a price costs: more than anyone has.
    static constexpr int NoPrice = std::numeric_limits<int>::max();

    static void Describe(Fields<BoosterDatabase>& fields);
    /// The game's own, "Catalogues/BoosterDatabase".
    static const BoosterDatabase* Instance();

    static int GetCoinCost(BoosterType booster);
    /// 0 when it is not on sale.
    static int GetCoinCostSale(BoosterType booster);

    void OnLoaded(const Data& source) override;

    [[nodiscard]] bool HasBoosterData(BoosterType booster) const { return m_boosterDictionary.contains(booster); }
    /// A booster without a row has empty texts and the level -1, and is always locked.
    /// In catalogue order.
    [[nodiscard]] const std::vector<BoosterData>& Boosters() const { return m_boosters; }
    [[nodiscard]] std::string GetLocalizedName(BoosterType booster) const;
    [[nodiscard]] std::string GetLocalizedDescription(BoosterType booster) const;
    [[nodiscard]] int GetRequiredLevelToComplete(BoosterType booster) const;
    [[nodiscard]] bool BoosterIsLocked(BoosterType booster, int highestLevelNumberCompleted) const;
    [[nodiscard]] BoosterType GetBoosterTypeByUnlockLevel(int unlockLevel) const;
    [[nodiscard]] std::vector<int> GetRequiredLevelArrayForAllBoosters() const;

private:
    std::vector<BoosterData> m_boosters;
    OrderedMap<BoosterType, BoosterData> m_boosterDictionary;
    OrderedMap<int, BoosterType> m_boostersByUnlock;
};

} // namespace Vektal
