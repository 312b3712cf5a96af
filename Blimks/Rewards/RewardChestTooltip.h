#pragma once

#include "engine/Core/Node.h"
#include "engine/UI/Pointer/PointerHandlers.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

#include <set>

namespace Vektal {

class Animator;
class Image;
class Text;

/// What a chest can give, in rows: coins, boosters, unlimited hearts, berries and a character, each with an amount or
/// a range. It opens and closes through its animator's "IsOn".
class RewardChestTooltip : public Component {
public:
    static constexpr std::string_view Template = "RewardChestTooltip";

    static void Describe(Fields<RewardChestTooltip>& fields);

    [[nodiscard]] bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);

    /// A row shows when either of its bounds is above 0. Without `hasNpc`, `checkActiveEventNPC` asks the active event
    /// whether it gives a character.
    void SetContent(int minCoins, int maxCoins, int minUnlimitedHearts, int maxUnlimitedHearts, int minBoosters,
                    int maxBoosters, bool hasNpc, int minBlimkberries, int maxBlimkberries, bool checkActiveEventNPC);
    void SetContent(const PossibleRewards& rewards);
    /// Whether the active or upcoming minimap event gives a character that can be shown.
    bool ActiveEventHasNpc();
    /// Shows that character or decoration. False when it is unknown, has no picture, or is a character already owned.
    bool SetNpcContent(const std::string& npcid);

private:
    Ref<Node> m_coinsRow;
    Ref<Node> m_unlimitedHeartsRow;
    Ref<Node> m_boostersRow;
    Ref<Node> m_npcRow;
    Ref<Node> m_berriesRow;
    Ref<Text> m_coinsText;
    Ref<Text> m_berriesText;
    Ref<Text> m_boostersText;
    Ref<Text> m_unlimitedHeartsText;
    Ref<Image> m_npcImage;
    Ref<Text> m_npcName;
    Ref<Image> m_decorationImage;
    Ref<Text> m_decorationName;
    Ref<Animator> m_animator;
    bool m_isOn = false;
};

/// Sits on a chest icon and opens its tooltip at a tap. One tooltip is open at a time across the screen; a tap
/// elsewhere or the start of a drag closes it.
class RewardChestTooltipButton : public Component, public IPointerClickHandler, public IDragHandler {
public:
    static void Describe(Fields<RewardChestTooltipButton>& fields);

    void SetChestType(ChestType chestType);
    /// Shows the ranges of the row's pool, not of the row itself.
    void SetRewardData(const RewardData* data);
    [[nodiscard]] RewardChestTooltip* Tooltip() const { return m_tooltip.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Closes the tooltip; the drag goes on to what holds the chest.
    [[nodiscard]] bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& /*event*/) override {}

    /// Every live button's tooltip.
    [[nodiscard]] static const std::set<RewardChestTooltip*>& Tooltips() { return s_tooltips; }

private:
    void Fill(const PossibleRewards& rewards) const;

    static inline std::set<RewardChestTooltip*> s_tooltips;

    ChestType m_chestType = ChestType::Wood;
    Ref<Node> m_tooltipAttachPoint;
    Ref<RewardChestTooltip> m_tooltipInstance;
    Ref<RewardChestTooltip> m_tooltip;
    bool m_wasClicked = false;
};

} // namespace Vektal
