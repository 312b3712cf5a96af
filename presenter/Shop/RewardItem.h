#pragma once

#include "engine/Core/Component.h"
#include "model/Hub/ChestTables.h"

namespace Vektal {

class Image;
class Text;

/// The picture and amount of one reward of a bundle.
class RewardItem : public Component {
public:
    static void Describe(Fields<RewardItem>& fields);

    /// Shows the greatest amount of the range. An unknown kind is logged and changes nothing.
    void Setup(std::string_view key, Vec2 range);

private:
    Ref<Image> m_icon;
    Ref<Text> m_amountText;
};

/// A bundle's row of boosters.
class RewardController : public Component {
public:
    static void Describe(Fields<RewardController>& fields);

    std::vector<Ref<RewardItem>> rewardItems;
};

/// Shows a bundle's coins in `coins` and the rest in `boosters`, which may be null, if all of it fits there.
void SetupBundleRewards(RewardItem* coins, const RewardController* boosters,
                        const std::vector<RewardVector2List>& rewards);

} // namespace Vektal
