/*
 * Fills the offer of a second chance: the price, the character, a line on what is at stake and
 * what was left to do in the level. `Init` does this from the opener's values and must run before
 * the intro, which shows the coin balance only once the popup is initialized. The freebee and ad
 * buttons pass their taps on as events. The opener switches those buttons with the show and hide
 * methods, after `Init`, which sets the bottom line's visibility itself.
 */
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"

#include "Blimks/Boosters/StreakBoosters.h"
#include "Blimks/Level/LevelEntry.h"
#include "Blimks/Level/MinimapRun.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using namespace VillagePopupParts;

// The second chance.

void BlimkSecondChancePopup::Describe(Fields<BlimkSecondChancePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_coinsText", &BlimkSecondChancePopup::m_coinsText);
    fields.Add("m_priceText", &BlimkSecondChancePopup::m_priceText);
    fields.Add("m_struckPriceText", &BlimkSecondChancePopup::m_struckPriceText);
    fields.Add("m_bottomText", &BlimkSecondChancePopup::m_bottomText);
    fields.Add("m_berriesAdvice", &BlimkSecondChancePopup::m_berriesAdvice);
    fields.Add("m_freebeeButton", &BlimkSecondChancePopup::m_freebeeButton);
    fields.Add("m_watchAdButton", &BlimkSecondChancePopup::m_watchAdButton);
    fields.Add("m_quilloPicture", &BlimkSecondChancePopup::m_quilloPicture);
    fields.Add("m_velvinaPicture", &BlimkSecondChancePopup::m_velvinaPicture);
    fields.Add("m_nonQuestParent", &BlimkSecondChancePopup::m_nonQuestParent);
    fields.Add("m_nonQuestBlocks", &BlimkSecondChancePopup::m_nonQuestBlocks);
    fields.Add("m_clearPicture", &BlimkSecondChancePopup::m_clearPicture);
    fields.Add("m_rescuePicture", &BlimkSecondChancePopup::m_rescuePicture);
    fields.Add("m_vorraskPicture", &BlimkSecondChancePopup::m_vorraskPicture);
    fields.Add("m_skarnPicture", &BlimkSecondChancePopup::m_skarnPicture);
    fields.Add("m_winConditionText", &BlimkSecondChancePopup::m_winConditionText);
}

void BlimkSecondChancePopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    // Both buttons are optional, so a layout without them still works.
    if (m_freebeeButton) {
        m_freebeeButton->ClickEvent.Add(this, [this] { FreebeeEvent.Invoke(); });
    }
    if (m_watchAdButton) {
        m_watchAdButton->ClickEvent.Add(this, [this] { WatchAdEvent.Invoke(); });
    }
}

void BlimkSecondChancePopup::OnDisable() {
    for (Button* button : {m_freebeeButton.Get(), m_watchAdButton.Get()}) {
        if (button != nullptr) {
            // This undoes what `OnEnable` added. Without it each new enabling would add another
            // handler, and one tap would raise its event several times.
            button->ClickEvent.RemoveAll(this);
        }
    }
    ConfirmCancelPopup::OnDisable();
}

void BlimkSecondChancePopup::FillWithSampleData() {
    FlatLevelData sample;
    sample.gameMode = EnumName(GameMode::PopBubbles);
    // The sample shows a sale, 1000 beside a struck-out 1500, with one chance already bought and
    // 24 bubbles left on the board.
    Init(1500, 1000, 1, 4, false, &sample, 24, 0);
    ShowConfimButton();
}

void BlimkSecondChancePopup::Init(int coinsCost, int saleCoinCost, int secondChancesBought, int levelIndex,
                                  bool isAdsActive, const ILevelData* levelData, int boardCells, int rescuesLeft) {
    m_isInitialized = true;
    m_coinsCost = coinsCost;
    m_secondChancesBought = secondChancesBought;
    // With a streak to lose, King Quillo says so in place of Velvina; a tutorial's level keeps the streak out of it.
    const bool isStreak = StreakLevel() > 0 && !StreakBoosters::RestOnLevel(levelIndex);
    SetActive(m_quilloPicture, isStreak);
    SetActive(m_velvinaPicture, !isStreak);
    // This picks its block by `m_secondChancesBought`, so it has to follow the assignment above.
    ShowNonQuestBlock(false);

    if (m_priceText) {
        // A sale cost of 0 means no sale. Costs of 1500 and 0 show a plain 1500; 1500 and 1000
        // show 1000, with 1500 in the struck-out text.
        m_priceText->SetText(Localization::ConvertInt(saleCoinCost != 0 ? saleCoinCost : coinsCost));
    }
    if (m_struckPriceText) {
        m_struckPriceText->SetText(Localization::ConvertInt(coinsCost));
        m_struckPriceText->GetNode()->SetActive(saleCoinCost > 0);
    }
    const bool isMinimapLevel = LevelEntry::GetLevelConfiguration<bool>(LevelEntry::isMiniMapLevel, false);
    if (m_bottomText) {
        // On a minimap level it says what a loss there costs.
        MinimapRun* minimap = MinimapRun::Running();
        // The first case that holds wins. An ad goes before a streak, and a streak before the
        // minimap, so a streak on a minimap level gives the streak's line. An ordinary level with
        // neither ad nor streak gives null, which hides the line.
        const char* bottom = isAdsActive                                               ? "Watch_SecondChance"
                             : isStreak                                                ? "StreakEvent_SecondChance"
                             : !isMinimapLevel                                         ? nullptr
                             : minimap != nullptr && minimap->IsActiveEventRoguelike() ? "MiniMap_SecondChance"
                                                                                       : "MiniMap_NoRogue_SecondChance";
        m_bottomText->GetNode()->SetActive(bottom != nullptr);
        if (bottom != nullptr) {
            m_bottomText->SetId(bottom);
        }
    }
    SetActive(m_berriesAdvice, !isMinimapLevel);
    // This comes last and works on its own parts only. Null level data hides the goal instead of
    // failing.
    ChangeWinConditionImage(levelData, boardCells, rescuesLeft);
}

void BlimkSecondChancePopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    // The balance is read as the popup opens, not when it is filled, so coins gained or spent in
    // between are counted. A popup that was never initialized leaves the text alone.
    if (m_coinsText && m_isInitialized) {
        m_coinsText->SetText(Localization::ConvertInt(BlimksSaveService::Record().GetCoins()));
        // The text's parent is switched on, not just the text, so whatever surrounds the amount
        // shows with it.
        SetActive(m_coinsText->GetNode()->Parent(), true);
    }
}

void BlimkSecondChancePopup::ShowFreebee() const {
    SetActive(m_freebeeButton, true);
}

void BlimkSecondChancePopup::HideFreebee() const {
    SetActive(m_freebeeButton, false);
}

// The ad button and the bottom line take turns: showing the one hides the other, and `HideWatchAd`
// swaps them back.
void BlimkSecondChancePopup::ShowWatchAd() const {
    SetActive(m_watchAdButton, true);
    SetActive(m_bottomText, false);
}

void BlimkSecondChancePopup::HideWatchAd() const {
    SetActive(m_watchAdButton, false);
    SetActive(m_bottomText, true);
}

void BlimkSecondChancePopup::ShowNonQuestBlock(bool hideAll) {
    SetActive(m_nonQuestParent, !hideAll);
    // Hiding the parent is enough, so the blocks keep their own states. An empty list has to stop
    // here too, since the cap below would come to -1.
    if (hideAll || m_nonQuestBlocks.empty()) {
        return;
    }
    // Purchases beyond the last block stay on the last one: with three blocks a count of 5 becomes
    // 2. The capped value is written back to the field, so a later call starts from it.
    m_secondChancesBought = std::min(m_secondChancesBought, static_cast<int>(m_nonQuestBlocks.size()) - 1);
    for (std::size_t block = 0; block < m_nonQuestBlocks.size(); ++block) {
        // One block shows at a time, the one whose index equals the number of chances bought; none
        // bought shows the first.
        SetActive(m_nonQuestBlocks[block].Get(), static_cast<int>(block) == m_secondChancesBought);
    }
}

void BlimkSecondChancePopup::ChangeWinConditionImage(const ILevelData* levelData, int boardCells,
                                                     int rescuesLeft) const {
    // The four pictures and the text work as a set. If one is missing, none is touched, which lets
    // the code below use them without further checks.
    if (!m_clearPicture || !m_rescuePicture || !m_vorraskPicture || !m_skarnPicture || !m_winConditionText) {
        return;
    }
    SetActive(m_winConditionText->GetNode()->Parent(), levelData != nullptr);
    // All pictures go off first, so a popup filled again for another goal does not show two.
    for (Node* picture : {m_clearPicture.Get(), m_rescuePicture.Get(), m_vorraskPicture.Get(), m_skarnPicture.Get()}) {
        picture->SetActive(false);
    }
    if (levelData == nullptr) {
        return;
    }
    const auto show = [this](Node* picture, std::string_view id) {
        // The lambda turns on a picture that is known to exist and gives the text its id. The
        // cases with a number to show add it afterwards.
        picture->SetActive(true);
        m_winConditionText->SetId(std::string(id));
    };
    switch (GoalOf(levelData->gameMode)) {
    case LevelGoal::ClearBubbles:
        show(m_clearPicture, "wc_bubble_left");
        m_winConditionText->SetParameter("0", Localization::ConvertInt(boardCells));
        break;
    case LevelGoal::RescueDroffles:
        show(m_rescuePicture, "wc_rescue_left");
        m_winConditionText->SetParameter("0", Localization::ConvertInt(rescuesLeft));
        break;
    // A boss goal has no count to show, so only the picture and the text id are set.
    case LevelGoal::BeatVorrask:
        show(m_vorraskPicture, "wc_vorrask_left");
        break;
    case LevelGoal::BeatSkarn:
        show(m_skarnPicture, "wc_skarn_left");
        break;
    // Other goals show no picture and leave the text id as it was.
    case LevelGoal::Other:
        break;
    }
}

} // namespace Vektal
