/*
 * Shows quests as cards: an active quest with its progress and chest, a countdown to the next
 * quest, and a lock naming the level that opens quests. An active card is filled by Init, which
 * compares the progress with what the player last saw, kept in Preferences per quest id, and from
 * that picks the animation and whether collecting is open. Its buttons do not change the quest;
 * they raise events that carry the card, and the listener acts. The countdown card rewrites its
 * text on each update from the time it was given.
 */
#include "Blimks/Quests/QuestCards.h"

#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Quests/Quest.h"

#include <regex>

namespace Vektal {

namespace {

/// The chest's closed and open icon ids; none for a chest that quests never give.
std::optional<std::pair<std::string_view, std::string_view>> ChestIcons(ChestType chestType) {
    switch (chestType) {
    case ChestType::Wood:
        return std::pair{"WoodChest", "WoodChest_Open"};
    case ChestType::Silver:
        return std::pair{"SilverChest", "SilverChest_Open"};
    case ChestType::Gold:
        return std::pair{"GoldChest", "GoldChest_Open"};
    case ChestType::Jeweled:
        return std::pair{"EventChest", "EventChest_Open"};
    default:
        return std::nullopt;
    }
}

} // namespace

// 3 of 12 gives 0.25 and 15 of 12 is held at 1. An amount or goal below 1 gives 0, which also
// keeps a zero goal out of the division.
float ProgressFraction(int amount, int goal) {
    return amount < 1 || goal < 1 ? 0.0f : std::min(1.0f, static_cast<float>(amount) / static_cast<float>(goal));
}

std::string DescribeQuest(const QuestData& quest) {
    std::string text = Localization::GetText(quest.descriptionLocalizationId);
    if (quest.questType == QuestType::placeDecoration) {
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        const DecorationData* decoration =
            catalogue != nullptr ? catalogue->TryGetDecorationData(quest.decorationId) : nullptr;
        if (decoration != nullptr) {
            text = Strings::Replace(text, "[x]", std::to_string(quest.goalAmount));
            text = Strings::Replace(text, "[itemName]", Localization::GetText(decoration->nameLocalizationId));
        }
        return text;
    }
    // The text carries a sample number that is replaced by the real goal: with a goal of 250, "Pop
    // 100 bubbles" becomes "Pop 250 bubbles". One space inside the number is allowed, as in "1
    // 000". The pattern needs two digits or more, and only the first match is replaced.
    static const std::regex number("([0-9]){1,}( )?([0-9]){1,}");
    std::smatch found;
    if (std::regex_search(text, found, number)) {
        text = found.prefix().str() + Localization::ConvertInt(quest.goalAmount) + found.suffix().str();
    }
    return text;
}

// The card of an active quest

void ActiveQuestItem::Describe(Fields<ActiveQuestItem>& fields) {
    fields.Add("animator", &ActiveQuestItem::m_animator);
    fields.Add("titleText", &ActiveQuestItem::m_titleText);
    fields.Add("descriptionText", &ActiveQuestItem::m_descriptionText);
    fields.Add("progressText", &ActiveQuestItem::m_progressText);
    fields.Add("fillMeter", &ActiveQuestItem::m_fillMeter);
    fields.Add("rewardImage", &ActiveQuestItem::m_rewardImage);
    fields.Add("openedRewardImage", &ActiveQuestItem::m_openedRewardImage);
    fields.Add("resetButton", &ActiveQuestItem::m_resetButton);
    fields.Add("collectButton", &ActiveQuestItem::m_collectButton);
    fields.Add("chestTooltipButton", &ActiveQuestItem::m_chestTooltipButton);
    fields.Add("newQuestSfx", &ActiveQuestItem::m_newQuestSfx);
}

// The handlers are added here and not in Init, because Init runs again when a card is given
// another quest and would add them twice.
void ActiveQuestItem::Awake() {
    if (m_resetButton) {
        m_resetButton->ClickEvent.Add(this, [this] { ResetEvent.Invoke(this); });
    }
    if (m_collectButton) {
        m_collectButton->ClickEvent.Add(this, [this] { CollectEvent.Invoke(this); });
    }
}

// Can be called again on a card in use, as a swap does, so it sets back what an earlier quest left
// behind: a pending completion, the chest's taps and the collect button. A null quest is stored,
// and the card's looks stay as they were.
void ActiveQuestItem::Init(Quest* quest) {
    m_quest = quest;
    // A completion still waiting for the former quest would otherwise open collecting for the new
    // one.
    m_completing.Stop();
    if (quest == nullptr) {
        return;
    }
    const QuestData& data = quest->GetQuestData();
    if (m_titleText) {
        m_titleText->SetText(Localization::GetText(data.titleLocalizationId));
    }
    if (m_descriptionText) {
        m_descriptionText->SetText(DescribeQuest(data));
    }
    if (m_progressText) {
        m_progressText->SetText(fmt::format("{}/{}", quest->Progress(), data.goalAmount));
    }
    SetRewardIcon(data.RewardType());
    if (m_chestTooltipButton) {
        m_chestTooltipButton->SetChestType(data.RewardType());
    }
    // Until the quest is complete a tap on the chest tells what it may hold.
    if (m_rewardImage) {
        m_rewardImage->SetRaycastTarget(true);
    }

    // The last seen progress must be read before it is overwritten below. With a goal of 10, 3
    // seen last time and 8 now, the meter starts at 0.3 and goes to 0.8.
    const std::string key = std::string(LastSeenProgressKey) + data.id;
    const int lastSeen = Preferences::GetInt(key, 0);
    if (m_fillMeter) {
        m_fillMeter->SetInitialValue(ProgressFraction(lastSeen, data.goalAmount));
        m_fillMeter->SetFillAmount(ProgressFraction(quest->Progress(), data.goalAmount));
    }
    Preferences::SetInt(key, quest->Progress());

    // Collecting starts closed; the completion branches below open it again.
    if (m_collectButton) {
        m_collectButton->SetInteractable(false);
        m_collectButton->GetNode()->SetActive(false);
    }
    // With a goal of 10: last seen 10 and now 2 means that the quest has started over, so the
    // animation is reset. Last seen 10 and now 10 was already shown complete, so it skips to the
    // end. Last seen 7 and now 10 is newly complete and plays the completion after half a second.
    // The order matters, since the first test keeps a restarted quest from passing as complete.
    if (quest->Progress() < lastSeen) {
        ResetAnimation();
    } else if (lastSeen >= data.goalAmount) {
        InstantComplete();
    } else if (quest->IsCompleted()) {
        m_completing = StartRoutine(CompleteAfterDelay());
    }
}

Routine ActiveQuestItem::CompleteAfterDelay() {
    co_await Seconds(0.5);
    Complete();
}

void ActiveQuestItem::SetCanReset(bool canReset) {
    if (m_resetButton) {
        m_resetButton->GetNode()->SetActive(canReset);
    }
}

// The animator is told in both cases, so a reused card can lose its new look, while the sound
// plays for a new quest alone.
void ActiveQuestItem::SetNewQuest(bool isNew) {
    if (m_animator) {
        m_animator->SetBool("NewQuest", isNew);
    }
    if (isNew) {
        AudioManager::Instance()->PlaySoundEffect(m_newQuestSfx);
    }
}

void ActiveQuestItem::Close() {
    if (m_animator) {
        m_animator->SetTrigger("Close");
    }
}

void ActiveQuestItem::ResetAnimation() {
    if (m_animator) {
        m_animator->SetTrigger("Reset");
    }
}

void ActiveQuestItem::Complete() {
    if (m_animator) {
        m_animator->SetTrigger("Complete");
    }
    EnableCollect();
}

void ActiveQuestItem::InstantComplete() {
    if (m_animator) {
        m_animator->SetTrigger("InstantComplete");
    }
    EnableCollect();
}

// Shared by both ways of completing. The chest image stops catching taps, which ends its tooltip
// until Init turns it on again.
void ActiveQuestItem::EnableCollect() {
    if (m_collectButton) {
        m_collectButton->GetNode()->SetActive(true);
        m_collectButton->SetInteractable(true);
    }
    if (m_rewardImage) {
        m_rewardImage->SetRaycastTarget(false);
    }
}

// The button's own state is not enough: under a hidden parent it is not active in the hierarchy,
// and this gives false.
bool ActiveQuestItem::CanCollect() const {
    return m_collectButton && m_collectButton->IsInteractable() && m_collectButton->GetNode()->IsActiveInHierarchy();
}

// An icon that cannot be found leaves the image with the sprite it had, and the closed and open
// chests are handled apart from each other.
void ActiveQuestItem::SetRewardIcon(ChestType chestType) {
    const auto icons = ChestIcons(chestType);
    const IconDatabase* catalogue = IconDatabase::Instance();
    if (!icons || catalogue == nullptr) {
        return;
    }
    if (const Sprite closed = catalogue->GetIcon(icons->first); closed && m_rewardImage) {
        m_rewardImage->SetSprite(closed);
    }
    if (const Sprite open = catalogue->GetIcon(icons->second); open && m_openedRewardImage) {
        m_openedRewardImage->SetSprite(open);
    }
}

// The countdown card

void CooldownQuestItem::Describe(Fields<CooldownQuestItem>& fields) {
    fields.Add("countdownText", &CooldownQuestItem::m_countdownText);
}

// Updates at once so that the card does not show its former text until the next frame.
void CooldownQuestItem::Init(DateTimeOffset nextQuestTime) {
    m_nextQuestTime = nextQuestTime;
    Update();
}

// Reaching zero triggers nothing here; the text stays at 0:00:00 until Init gives a new time.
void CooldownQuestItem::Update() {
    if (m_countdownText) {
        m_countdownText->SetText(FormatCountdown(m_nextQuestTime - DateTimeOffset(Clock::UtcNow())));
    }
}

// Hours are the whole total and do not roll over into days: 1 day, 2 hours, 5 minutes and 9
// seconds reads "26:05:09". A time already past is raised to zero first, so no minus signs appear.
std::string CooldownQuestItem::FormatCountdown(TimeSpan left) {
    left = std::max(left, TimeSpan());
    return fmt::format("{}:{:02}:{:02}", static_cast<std::int64_t>(left.TotalHours()), left.Minutes(), left.Seconds());
}

// The lock card

void LockedQuestItem::Describe(Fields<LockedQuestItem>& fields) {
    fields.Add("button", &LockedQuestItem::m_button);
    fields.Add("text", &LockedQuestItem::m_text);
}

void LockedQuestItem::Awake() {
    if (m_text) {
        m_text->SetText(Localization::GetText("Level") + " " +
                        std::to_string(QuestManager::GetRequiredLevelToUnlock()));
    }
    if (m_button) {
        m_button->ClickEvent.Add(this, &LockedQuestItem::HandleClick);
    }
}

void LockedQuestItem::HandleClick() {
    ToolTipService* service = ToolTipService::Instance();
    auto* tip = service != nullptr ? service->GetToolTip<ToolTipText>("QuestLockedToolTip") : nullptr;
    // Without the tooltip service or this tooltip, a tap on the lock does nothing.
    if (tip == nullptr) {
        return;
    }
    tip->SetText("DecorationSubTabLocked_Text", {std::to_string(QuestManager::GetRequiredLevelToUnlock())});
    // Half a unit above the card, wherever the tooltips' canvas puts that.
    const Node& card = *GetNode();
    // The point goes through screen space because the card and the tooltip can belong to different
    // views, whose world positions need not agree.
    const Vec2 screen = View::Of(card).WorldToScreen(card.Position() + Vec2(0, 0.5f));
    ToolTipService::OpenAt(tip, service->TargetCanvas()->GetView().ScreenToWorld(screen));
}

} // namespace Vektal
