/*
 * Shows what a chest may hold as rows of amounts, and lets a tap on the chest open and close that
 * panel. A button finds or makes its tooltip in Awake, gets the possible rewards from the reward
 * service and passes them to SetContent, which hides the empty rows and writes the texts. The
 * buttons share one set of tooltips, through which a tap on one chest closes the others. A flag
 * set by the click and read in LateUpdate tells a tap on the chest from one elsewhere.
 */
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Level/MinimapRun.h"

#include "Blimks/Rewards/RewardFigures.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Input/Input.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Layout/LayoutGroup.h"
#include "engine/Util/Strings.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

std::string RangeText(int least, int most) {
    // Equality is tested first: 2 and 2 give "x2", 1 and 3 give "x1-3", and 0 and 3 put "x3" into
    // the localized text. 0 and 0 give "x0", but SetContent hides the row of such a pair.
    if (least == most) {
        return fmt::format("x{}", least);
    }
    // A chest that may hold none of a kind says how many it may hold at most, rather than "x0-2".
    if (least <= 0) {
        return Strings::Replace(Localization::GetText("Reward_UpTo"), "{0}", fmt::format("x{}", most));
    }
    return fmt::format("x{}-{}", least, most);
}

// Null is accepted here and in SetText, so a layout may leave out a row or a text.
void Show(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace

void RewardChestTooltip::Describe(Fields<RewardChestTooltip>& fields) {
    fields.Add("m_coinsRow", &RewardChestTooltip::m_coinsRow);
    fields.Add("m_unlimitedHeartsRow", &RewardChestTooltip::m_unlimitedHeartsRow);
    fields.Add("m_boostersRow", &RewardChestTooltip::m_boostersRow);
    fields.Add("m_npcRow", &RewardChestTooltip::m_npcRow);
    fields.Add("m_berriesRow", &RewardChestTooltip::m_berriesRow);
    fields.Add("m_coinsText", &RewardChestTooltip::m_coinsText);
    fields.Add("m_berriesText", &RewardChestTooltip::m_berriesText);
    fields.Add("m_boostersText", &RewardChestTooltip::m_boostersText);
    fields.Add("m_unlimitedHeartsText", &RewardChestTooltip::m_unlimitedHeartsText);
    fields.Add("m_npcImage", &RewardChestTooltip::m_npcImage);
    fields.Add("m_npcName", &RewardChestTooltip::m_npcName);
    fields.Add("m_decorationImage", &RewardChestTooltip::m_decorationImage);
    fields.Add("m_decorationName", &RewardChestTooltip::m_decorationName);
    fields.Add("m_animator", &RewardChestTooltip::m_animator);
}

void RewardChestTooltip::SetIsOn(bool on) {
    // Read before m_isOn changes, so that only the step from closed to open counts; a repeated
    // call with true leaves the layout groups alone.
    const bool opening = on && !m_isOn;
    m_isOn = on;
    // The state is kept even when the animator cannot take it, so isOn still reports what was last
    // asked for.
    if (GetNode()->IsActiveInHierarchy() && m_animator && m_animator->IsEnabled()) {
        m_animator->SetBool("IsOn", on);
    }
    if (opening) {
        // SetContent may have shown or hidden rows since the last opening, so each layout group is
        // switched off and on again to start afresh.
        for (LayoutGroup* group : GetNode()->GetComponentsInChildren<LayoutGroup>(true)) {
            group->SetEnabled(false);
            group->SetEnabled(true);
        }
    }
}

void RewardChestTooltip::SetContent(int minCoins, int maxCoins, int minUnlimitedHearts, int maxUnlimitedHearts,
                                    int minBoosters, int maxBoosters, bool hasNpc, int minBlimkberries,
                                    int maxBlimkberries, bool checkActiveEventNPC) {
    Show(m_coinsRow.Get(), minCoins > 0 || maxCoins > 0);
    Show(m_boostersRow.Get(), minBoosters > 0 || maxBoosters > 0);
    Show(m_unlimitedHeartsRow.Get(), minUnlimitedHearts > 0 || maxUnlimitedHearts > 0);
    Show(m_berriesRow.Get(), minBlimkberries > 0 || maxBlimkberries > 0);
    // The event is asked only when the chest itself has no character. The question has a side
    // effect: on success the event's character or decoration is already in the row's picture and
    // name.
    if (checkActiveEventNPC && !hasNpc) {
        hasNpc = ActiveEventHasNpc();
    }
    Show(m_npcRow.Get(), hasNpc);

    SetText(m_coinsText.Get(), RangeText(minCoins, maxCoins));
    SetText(m_berriesText.Get(), RangeText(minBlimkberries, maxBlimkberries));
    SetText(m_boostersText.Get(), RangeText(minBoosters, maxBoosters));
    const std::string hours = Localization::GetText("HoursAbbreviation");
    // Hearts are counted in hours, with the unit after the number: 2 and 2 give 2 and the unit, 1
    // and 3 give "1-3" and the unit. With 0 and 3 the block below replaces this with the up-to
    // text, which names only the 3.
    std::string heartsText = minUnlimitedHearts == maxUnlimitedHearts
                                 ? fmt::format("{}{}", minUnlimitedHearts, hours)
                                 : fmt::format("{}-{}{}", minUnlimitedHearts, maxUnlimitedHearts, hours);
    if (minUnlimitedHearts <= 0 && maxUnlimitedHearts > 0) {
        heartsText = Strings::Replace(Localization::GetText("Reward_UpTo"), "{0}",
                                      fmt::format("{}{}", maxUnlimitedHearts, hours));
    }
    SetText(m_unlimitedHeartsText.Get(), heartsText);
}

void RewardChestTooltip::SetContent(const PossibleRewards& rewards) {
    SetContent(rewards.minCoins, rewards.maxCoins, rewards.minUnlimitedHearts, rewards.maxUnlimitedHearts,
               rewards.minAnyBooster, rewards.maxAnyBooster, rewards.hasNpc, rewards.minBlimkberries,
               rewards.maxBlimkberries, true);
}

bool RewardChestTooltip::ActiveEventHasNpc() {
    MinimapRun* minimap = MinimapRun::Running();
    const std::optional<std::string> npc = minimap != nullptr ? minimap->ActiveOrUpcomingNpcReward() : std::nullopt;
    // An empty id has to stop here, because SetNpcContent answers true to one and the row would
    // show without a new picture.
    if (!npc || npc->empty()) {
        return false;
    }
    return SetNpcContent(*npc);
}

bool RewardChestTooltip::SetNpcContent(const std::string& npcid) {
    // An empty id counts as success and changes nothing, so the panel keeps the picture and name
    // it had.
    if (npcid.empty()) {
        return true;
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (catalogue == nullptr) {
        return false;
    }
    const bool isCharacter = catalogue->HasBlimkData(npcid);
    if (!isCharacter && !catalogue->HasDecorationData(npcid)) {
        return false;
    }
    // Ownership is checked for characters only; a decoration that the player owns is still shown.
    if (isCharacter) {
        BlimksSaveService* saves = BlimksSaveService::Instance();
        // The conditional yields a vector by value, so this is a copy of the list, which the const
        // reference keeps alive to the end of the block.
        const auto& unlocked = saves != nullptr ? saves->GetPlayerData().unlockedNPCs : std::vector<std::string>();
        if (std::ranges::find(unlocked, npcid) != unlocked.end()) {
            return false;
        }
    }
    // Name and picture are both fetched before the panel changes, so a failure leaves its former
    // content whole.
    const std::string name = RewardFigures::LocalizedName(npcid);
    Sprite picture = RewardFigures::Thumbnail(npcid);
    if (name.empty() || !picture) {
        return false;
    }
    Image* image = isCharacter ? m_npcImage.Get() : m_decorationImage.Get();
    Text* text = isCharacter ? m_npcName.Get() : m_decorationName.Get();
    if (image != nullptr) {
        image->SetSprite(std::move(picture));
    }
    SetText(text, name);
    // Characters and decorations have separate pictures and names. Showing one pair hides the
    // other, so a panel used for both kinds in turn does not mix them.
    Show(m_npcImage ? m_npcImage->GetNode() : nullptr, isCharacter);
    Show(m_npcName ? m_npcName->GetNode() : nullptr, isCharacter);
    Show(m_decorationImage ? m_decorationImage->GetNode() : nullptr, !isCharacter);
    Show(m_decorationName ? m_decorationName->GetNode() : nullptr, !isCharacter);
    return true;
}

// The button on a chest

void RewardChestTooltipButton::Describe(Fields<RewardChestTooltipButton>& fields) {
    fields.Add("m_chestType", &RewardChestTooltipButton::m_chestType);
    fields.Add("m_tooltipAttachPoint", &RewardChestTooltipButton::m_tooltipAttachPoint);
    fields.Add("m_tooltipInstance", &RewardChestTooltipButton::m_tooltipInstance);
}

void RewardChestTooltipButton::Awake() {
    // A tooltip assigned in the layout is taken over as it is. Otherwise one is made from the
    // template under the attach point, or under the button itself when there is none, and takes
    // its parent's layer.
    if (m_tooltipInstance) {
        m_tooltip = m_tooltipInstance;
    } else {
        Node* parent = m_tooltipAttachPoint ? m_tooltipAttachPoint.Get() : GetNode();
        if (auto* made = Instantiate<RewardChestTooltip>(Prefab::Load(RewardChestTooltip::Template), parent)) {
            Node* node = made->GetNode();
            node->SetLocalScale(1);
            node->SetLocalPosition(Vec2(0));
            node->SetLayerRecursively(parent->Layer());
            m_tooltip = made;
        }
    }
    if (!m_tooltip) {
        Log::Error("The chest's tooltip \"{}\" cannot be made", RewardChestTooltip::Template);
        return;
    }
    s_tooltips.insert(m_tooltip.Get());
    // Only a tooltip made here is filled from the chest type; an assigned one keeps its content
    // until SetChestType or SetRewardData is called.
    if (!m_tooltipInstance) {
        SetChestType(m_chestType);
    }
}

void RewardChestTooltipButton::OnDestroy() {
    // The set holds raw pointers that OnPointerClick follows, so a button's entry has to leave
    // along with the button.
    s_tooltips.erase(m_tooltip.Get());
}

void RewardChestTooltipButton::SetChestType(ChestType chestType) {
    m_chestType = chestType;
    if (RewardSystemService* rewards = RewardSystemService::Instance()) {
        Fill(rewards->GetPossibleRewardsForChestType(chestType));
    }
}

void RewardChestTooltipButton::SetRewardData(const RewardData* data) {
    // Null leaves the content as it was.
    if (data == nullptr) {
        return;
    }
    if (RewardSystemService* rewards = RewardSystemService::Instance()) {
        Fill(rewards->GetPossibleRewardsForChestPool(data->pool));
    }
}

void RewardChestTooltipButton::Fill(const PossibleRewards& rewards) const {
    if (m_tooltip) {
        m_tooltip->SetContent(rewards);
    }
}

void RewardChestTooltipButton::OnPointerClick(const PointerEvent& /*event*/) {
    // Without this flag, LateUpdate would take the release that made this click for a tap
    // elsewhere and close the tooltip just opened.
    m_wasClicked = true;
    if (!m_tooltip) {
        return;
    }
    const bool opening = !m_tooltip->isOn();
    if (opening) {
        // The others are closed only when this one is about to open; a tap on a chest whose
        // tooltip is open just closes that one.
        for (RewardChestTooltip* other : s_tooltips) {
            if (other != m_tooltip.Get() && other->isOn()) {
                other->SetIsOn(false);
            }
        }
    }
    m_tooltip->SetIsOn(opening);
}

bool RewardChestTooltipButton::WantsDrag(const PointerEvent& /*event*/) const {
    // A drag that starts on the chest closes its tooltip, and goes on to what holds the chest.
    if (m_tooltip && m_tooltip->isOn()) {
        m_tooltip->SetIsOn(false);
    }
    return false;
}

void RewardChestTooltipButton::LateUpdate() {
    // A tap on the chest sets the flag, so this check is skipped in that frame and the flag is
    // cleared below. A later release without a click on this chest finds it false and closes the
    // tooltip.
    if (m_tooltip && m_tooltip->isOn() && !m_wasClicked && Input::GetMouseButtonUp()) {
        m_tooltip->SetIsOn(false);
    }
    m_wasClicked = false;
}

} // namespace Vektal
