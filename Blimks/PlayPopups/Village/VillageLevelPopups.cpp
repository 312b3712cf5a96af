/*
 * Fills and runs the village popups shown before a level and after a loss, on top of a shared base
 * that handles the booster HUD, the rewarded video, the sale card and the offer layout. A caller
 * sets the level index, then calls UpdateLevelInfoPopupData, which sets texts, pictures and
 * offers; the intro and outro hooks then refresh booster counts and attach or release the video.
 * ShowOffers is the one place that positions the offers and the panel, so code that shows or hides
 * an offer has to call it afterwards. Sales, progress and the tutorial flag come from the shared
 * save record.
 */
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"

#include "Blimks/BasePopups/HeartCounter.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Level/LevelController.h"
#include "Blimks/Level/LevelEntry.h"
#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/Level/MinimapRun.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Quests/MissionService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

#include <fmt/format.h>

namespace Vektal {

using namespace VillagePopupParts;

// The shared base.

void VillageLevelPopup::Describe(Fields<VillageLevelPopup>& fields) {
    fields.Base<Framework::LevelInfoPopup>();
    fields.Add("m_attachPoint", &VillageLevelPopup::m_attachPoint);
    fields.Add("m_specialSaleOffer", &VillageLevelPopup::m_specialSaleOffer);
    fields.Add("m_offers", &VillageLevelPopup::m_offers);
    fields.Add("m_offerLift", &VillageLevelPopup::m_offerLift);
    fields.Add("m_risesWithPanel", &VillageLevelPopup::m_risesWithPanel);
    fields.Add("m_stackedOfferLift", &VillageLevelPopup::m_stackedOfferLift);
    fields.Add("m_stackedPanelScale", &VillageLevelPopup::m_stackedPanelScale);
    fields.Add("m_stackedOfferScale", &VillageLevelPopup::m_stackedOfferScale);
}

// Looks the HUD up afresh on each call and gives null when the popup has no boosters node or the
// node lacks the component, so callers have to test the result.
LevelInfoBoosterHud* VillageLevelPopup::BoosterHud() const {
    return Boosters() != nullptr ? Boosters()->GetComponent<LevelInfoBoosterHud>() : nullptr;
}

void VillageLevelPopup::RefreshBoosterStocks() const {
    if (LevelInfoBoosterHud* hud = BoosterHud()) {
        hud->UpdateInventoryCount();
    }
}

// Stock counts are written before the remembered toggles are consumed, and both happen before the
// base intro starts. The video offer comes last.
void VillageLevelPopup::OnIntroStart() {
    RefreshBoosterStocks();
    if (LevelInfoBoosterHud* hud = BoosterHud()) {
        hud->ConsumeRememberedToggles();
    }
    LevelInfoPopup::OnIntroStart();
    OfferRandomBoosterVideo();
}

void VillageLevelPopup::OnIntroEnd() {
    RefreshBoosterStocks();
    LevelInfoPopup::OnIntroEnd();
}

void VillageLevelPopup::OnOutroStart() {
    // The video attachment is shared, so another popup may have taken it over by now. The listener
    // is dropped in either case, but the attachment is detached only while it still hangs from
    // this popup's own attach point; otherwise this outro would pull it away from its new holder.
    if (m_videoAttachment) {
        m_videoAttachment->onVideoFinished.RemoveAll(this);
        if (m_videoAttachment->GetNode()->Parent() == m_attachPoint.Get()) {
            m_videoAttachment->Detach();
        }
    }
    RefreshBoosterStocks();
    LevelInfoPopup::OnOutroStart();
}

void VillageLevelPopup::OnOutroEnd() {
    RefreshBoosterStocks();
    LevelInfoPopup::OnOutroEnd();
}

namespace {
constexpr float StackedOfferGap = 10;
} // namespace

// Hides the sale card first, so it stays hidden when no current sale is both placed on levels and
// accepted by CanSell. With everyOne set, each matching sale is passed to the card in turn;
// without it the loop stops at the first match. The caller still has to run ShowOffers for the
// layout to follow.
void VillageLevelPopup::ShowLevelSales(bool everyOne) {
    if (!m_specialSaleOffer) {
        return;
    }
    m_specialSaleOffer->SetShown(false);
    for (const SpecialSaleData& sale : BlimksSaveService::Record().GetAllCurrentSpecialSales()) {
        if (sale.isLevelPlacement && m_specialSaleOffer->CanSell(sale)) {
            m_specialSaleOffer->SetShown(true);
            m_specialSaleOffer->SetData(sale);
            if (!everyOne) {
                return;
            }
        }
    }
}

// Switches off every offer and lets ShowOffers do the rest: with no active child it hides the
// container and puts the panel back at its home position and full scale.
void VillageLevelPopup::LeaveOffersOut() {
    if (!m_offers) {
        return;
    }
    for (Node* offer : m_offers->Children()) {
        offer->SetActive(false);
    }
    ShowOffers();
}

// Lays out whichever offers are active at the moment and moves the panel to make room for them. It
// can be called repeatedly, because positions are computed from stored home positions rather than
// from the current ones.
void VillageLevelPopup::ShowOffers() {
    if (!m_offers) {
        return;
    }
    std::vector<Node*> shown = m_offers->Children();
    // The test reads each offer's own active flag, so the result doesn't depend on whether the
    // container itself is active, which is decided from this list just below.
    std::erase_if(shown, [](const Node* offer) { return !offer->IsActiveSelf(); });
    const bool anyShown = !shown.empty();
    m_offers->SetActive(anyShown);
    // One offer at its own size in the middle; two from the bottom up, the first on top.
    const bool stacked = shown.size() > 1;
    const float scale = stacked ? m_stackedOfferScale : 1;
    // Stacking starts at the container's lower edge and walks the children backwards. With a
    // container 400 high, a scale of 0.8 and two offers 200 high, each takes 160: the last child
    // is centred at -200 + 80 = -120, bottom moves to -200 + 160 + 10 = -30, and the first child
    // is centred at 50.
    float bottom = -m_offers->Size().y / 2;
    for (auto offer = shown.rbegin(); offer != shown.rend(); ++offer) {
        const float height = (*offer)->Size().y * scale;
        (*offer)->SetLocalScale(scale);
        (*offer)->SetAnchoredPosition({0, stacked ? bottom + height / 2 : 0});
        bottom += height + StackedOfferGap;
    }
    if (m_specialSaleOffer) {
        // Removing before adding keeps a single subscription however often this method runs. When
        // the sale card reports that it is done, the layout is worked out again.
        m_specialSaleOffer->DoneEvent.RemoveAll(this);
        m_specialSaleOffer->DoneEvent.Add(this, [this] { ShowOffers(); });
    }
    Node* panel = GetNode()->Find("Panel");
    if (panel == nullptr) {
        return;
    }
    // The home position is captured once, before the first lift is applied. Reading it again on
    // later calls would add a lift on top of the previous one, and the panel would creep.
    if (!m_panelHome) {
        m_panelHome = panel->AnchoredPosition();
    }
    // Three cases: two or more offers use the stacked lift, a single one uses the ordinary lift,
    // and none gives zero, which returns the panel to its home.
    const Vec2 lift{0, stacked ? m_stackedOfferLift : anyShown ? m_offerLift : 0};
    panel->SetAnchoredPosition(*m_panelHome + lift);
    // The intro grows the panel from whatever scale it has been given.
    panel->SetLocalScale(stacked ? m_stackedPanelScale : 1);
    // The homes of the nodes that rise with the panel are taken on the first call, when the list
    // is still empty. A null reference gets a zero entry so that both lists keep the same indexes.
    if (m_risingHomes.size() != m_risesWithPanel.size()) {
        m_risingHomes.clear();
        for (const Ref<Node>& node : m_risesWithPanel) {
            m_risingHomes.push_back(node ? node->AnchoredPosition() : Vec2{});
        }
    }
    for (std::size_t index = 0; index < m_risesWithPanel.size(); ++index) {
        if (Node* node = m_risesWithPanel[index].Get()) {
            node->SetAnchoredPosition(m_risingHomes[index] + lift);
        }
    }
}

// Looks only at the placement flag of the current sales. OfferRandomBoosterVideo uses it to hold
// the video back while a level sale is running.
bool VillageLevelPopup::HasActiveOffer() {
    const auto sales = BlimksSaveService::Record().GetAllCurrentSpecialSales();
    return std::ranges::any_of(sales, &SpecialSaleData::isLevelPlacement);
}

// Lists the boosters a video may grant at this level. A requirement of -1 counts as open from the
// start, and a minimap level opens all of them. Otherwise a booster that requires 12 is a
// candidate at level index 12 but not at 11.
std::vector<BoosterType> VillageLevelPopup::RandomBoosterCandidates() const {
    const bool isMinimapLevel = LevelEntry::GetLevelConfiguration<bool>(LevelEntry::isMiniMapLevel, false);
    const BoosterDatabase& boosters = *BoosterDatabase::Instance();
    std::vector<BoosterType> candidates;
    for (const BoosterType type : LevelInfoBoosterHud::Boosters) {
        const int required = boosters.GetRequiredLevelToComplete(type);
        if (isMinimapLevel || required == -1 || required <= LevelIndex()) {
            candidates.push_back(type);
        }
    }
    return candidates;
}

// Attaches the rewarded video only if every condition holds: the ad is ready, the gameplay scene
// is active, no booster has been granted since the popup was last filled, no level sale is
// running, there is an attach point, and neither the constant nor the popup's own
// OffersVideoInLevel forbids it.
void VillageLevelPopup::OfferRandomBoosterVideo() {
    if (!Halvex::Advertising::IsPlacementReady(AdLocation::PRERANDOMBOOSTER) ||
        Scenes::ActiveName() != "BlimksGameplay" || hasGrantedAdBooster || HasActiveOffer() || !m_attachPoint ||
        ConstantOr(ConstantKeys::PreLevelRewardedAdToggle, 0) != 0 || !OffersVideoInLevel()) {
        return;
    }
    const BoosterDatabase& boosters = *BoosterDatabase::Instance();
    for (const BoosterType type : LevelInfoBoosterHud::Boosters) {
        // No video is offered on the very level that a booster's requirement names. A booster that
        // requires 12 blocks the offer at level index 12, for all boosters and not just that one.
        if (boosters.GetRequiredLevelToComplete(type) == LevelIndex()) {
            return;
        }
    }
    // With none of the three open yet there is nothing to give, so nothing is offered.
    if (RandomBoosterCandidates().empty()) {
        return;
    }
    if (!m_videoAttachment) {
        m_videoAttachment = &SharedVideoAttachment();
    }
    // The popup may come through here more than once with the same shared attachment, so its old
    // listener goes first; otherwise one finished video would grant several boosters.
    m_videoAttachment->onVideoFinished.RemoveAll(this);
    m_videoAttachment->onVideoFinished.Add(this, &VillageLevelPopup::HandleRewardedVideoWatched);
    m_videoAttachment->Attach(m_attachPoint, AdLocation::PRERANDOMBOOSTER, "randomBooster", true);
}

void VillageLevelPopup::HandleRewardedVideoWatched(bool didCompleteVideo) {
    // The candidates are worked out again when the video ends instead of being kept from the time
    // of the offer. An unfinished video or an empty list grants nothing and leaves
    // hasGrantedAdBooster unset.
    const auto candidates = RandomBoosterCandidates();
    if (!didCompleteVideo || candidates.empty()) {
        return;
    }
    // Set before the award goes out, and even when no level controller is running. It blocks
    // further video offers until UpdateLevelInfoPopupData clears it.
    hasGrantedAdBooster = true;
    const BoosterType type =
        candidates[static_cast<std::size_t>(Random::Of("ads").Range(0, static_cast<int>(candidates.size())))];
    if (LevelController* game = LevelController::Current()) {
        game->HandleRandomBoosterAwarded(type);
    }
}

// The back button is swallowed while the loading screen is up, so the popup can't be dismissed in
// the middle of a load.
void VillageLevelPopup::OnBackButton() {
    if (!LoadingScreen::IsLoading()) {
        LevelInfoPopup::OnBackButton();
    }
}

// Confirming and closing both lift the HUD's enforcement before the base class acts on the click.
void VillageLevelPopup::OnConfirmClicked() {
    if (LevelInfoBoosterHud* hud = BoosterHud()) {
        hud->ResetEnforcement();
    }
    LevelInfoPopup::OnConfirmClicked();
}

void VillageLevelPopup::OnCloseClicked() {
    if (LevelInfoBoosterHud* hud = BoosterHud()) {
        hud->ResetEnforcement();
    }
    LevelInfoPopup::OnCloseClicked();
}

// Before the level.

void BlimkLevelInfoPopup::Describe(Fields<BlimkLevelInfoPopup>& fields) {
    fields.Base<VillageLevelPopup>();
    fields.Add("m_titleText", &BlimkLevelInfoPopup::m_titleText);
    fields.Add("m_subtitleText", &BlimkLevelInfoPopup::m_subtitleText);
    fields.Add("m_quilloImage", &BlimkLevelInfoPopup::m_quilloImage);
    fields.Add("m_tumbelImage", &BlimkLevelInfoPopup::m_tumbelImage);
    fields.Add("m_velvinaImage", &BlimkLevelInfoPopup::m_velvinaImage);
    fields.Add("m_bruskImage", &BlimkLevelInfoPopup::m_bruskImage);
    fields.Add("m_hostImage", &BlimkLevelInfoPopup::m_hostImage);
    fields.Add("m_skarnImage", &BlimkLevelInfoPopup::m_skarnImage);
    fields.Add("m_vorraskImage", &BlimkLevelInfoPopup::m_vorraskImage);
    fields.Add("m_clearAllPicture", &BlimkLevelInfoPopup::m_clearAllPicture);
    fields.Add("m_rescueIcon", &BlimkLevelInfoPopup::m_rescueIcon);
    fields.Add("m_minimapPicture", &BlimkLevelInfoPopup::m_minimapPicture);
    fields.Add("m_missionChest", &BlimkLevelInfoPopup::m_missionChest);
    fields.Add("m_missionChestImage", &BlimkLevelInfoPopup::m_missionChestImage);
    fields.Add("m_streakCrown", &BlimkLevelInfoPopup::m_streakCrown);
    fields.Add("m_streakCrownImage", &BlimkLevelInfoPopup::m_streakCrownImage);
    fields.Add("m_hardTutorialPanel", &BlimkLevelInfoPopup::m_hardTutorialPanel);
    fields.Add("m_retryOffer", &BlimkLevelInfoPopup::m_retryOffer);
    fields.Method("OnFTUEClicked", &BlimkLevelInfoPopup::OnFTUEClicked);
}

// The level index has to be set first, because UpdateLevelInfoPopupData reads it for the mission
// check and the streak. The lose popup's sample follows the same order.
void BlimkLevelInfoPopup::FillWithSampleData() {
    SetLevelIndex(4);
    FlatLevelData sample;
    sample.gameMode = EnumName(GameMode::PopBubbles);
    UpdateLevelInfoPopupData(sample, 0, false, false, 50);
}

void BlimkLevelInfoPopup::ShowText(Text* text, std::string_view id) const {
    if (text != nullptr) {
        text->GetNode()->SetActive(true);
        text->SetId(std::string(id));
    }
}

// Runs after the mode-specific texts have been set and overwrites them with the minimap header
// and, if there is one, the blurb. It copes with no minimap running by using default values.
void BlimkLevelInfoPopup::ShowMinimapHeader() {
    SetActive(m_clearAllPicture, false);
    SetActive(m_rescueIcon, false);
    MinimapRun* minimap = MinimapRun::Running();
    const std::optional<int> levels = minimap != nullptr ? minimap->ActiveOrUpcomingLevelCount() : std::nullopt;
    const int progress = minimap != nullptr ? minimap->GetCurrentEventProgress() : 0;
    // Without a known level count the total is taken as 5. With progress 4 that leaves 1 and picks
    // the singular text; any other result, zero included, goes into the formatted one.
    const int left = levels.value_or(5) - progress;
    std::string header;
    if (left == 1) {
        header = Localization::GetText("Minimap_PreLevelPopup_1LevelLeft_Header");
    } else {
        try {
            // The pattern is localized text that is only known at run time, so a malformed
            // translation throws here. It ends as an empty header instead of an exception leaving
            // the popup.
            header = fmt::format(fmt::runtime(Localization::GetText("Minimap_PreLevelPopup_Header")), left);
        } catch (const fmt::format_error&) {
            header.clear();
        }
    }
    UpdateLevelHeaderText(header);
    if (const std::optional<std::string> blurb =
            minimap != nullptr ? minimap->ActiveOrUpcomingPreLevelBlurb() : std::nullopt) {
        ShowText(m_subtitleText, *blurb);
    }
}

// Fills the whole popup for one level. The order matters: the mode flags come first, then the
// texts, then the infinity and minimap overrides, then the figures that depend on the flags, and
// the offers last. LevelIndex must already be set.
void BlimkLevelInfoPopup::UpdateLevelInfoPopupData(const ILevelData& levelData, int streakLevel, bool isInfinityMode,
                                                   bool isMinimapLevel, int targetWinRate) {
    hasGrantedAdBooster = false;
    const std::string& mode = levelData.gameMode;
    const bool isBoss = GameModeUtils::IsBossGameMode(mode);
    const MissionService* missions = MissionService::Instance();
    // The mission service is asked when it exists, with the static level database as fallback.
    // Infinity and minimap levels never count as missions here, whatever either source says.
    const bool isMission = (missions != nullptr ? missions->IsMissionLevel(LevelIndex())
                                                : LevelMetaDatabase::IsMissionLevel(LevelIndex())) &&
                           !isInfinityMode && !isMinimapLevel;
    m_isBossOnly = mode == EnumName(GameMode::BossOnly);
    m_isBossSkarn = mode == EnumName(GameMode::BossSkarn);
    // A rescue level that is also a mission counts as a mission only, so the rescue icon and the
    // chest are never both switched on by these flags.
    m_isDroffleLevel = mode == EnumName(GameMode::RescueBlimk) && !isMission;
    m_isMissionLevel = isMission;

    ShowStreak(m_streakCrown, m_streakCrownImage, isMinimapLevel ? 0 : streakLevel);
    GreyStreakOnTutorialLevel(m_streakCrown, m_streakCrownImage, LevelIndex());
    PickSuperBlimkImage(levelData);
    SetActive(m_titleText, true);

    // Bosses are tested before missions, so a boss level that is also a mission keeps its boss
    // title and differs only in the subtitle.
    if (isBoss) {
        // The title names the boss that the level fights, as its HUD, its tally and its notice of defeat do; only
        // Vorrask's mission levels hold a captive.
        const GameModeUtils::Boss boss = GameModeUtils::BossOf(mode);
        ShowText(m_titleText, GameModeUtils::ForBoss<std::string>(boss, "Vorrask_Level_Title", "Skarn_Level_Title",
                                                                  "Kravik_Level_Title"));
        ShowText(m_subtitleText, GameModeUtils::ForBoss<std::string>(
                                     boss, isMission ? "Vorrask_Level_Subtext" : "Vorrask_Level_Subtext_NoCaptive",
                                     "Skarn_Level_Subtext", "Kravik_Level_Subtext"));
        SetActive(m_clearAllPicture, false);
    } else if (isMission) {
        ShowText(m_subtitleText, "Collect_Chest_Text");
        SetActive(m_titleText, false);
        SetActive(m_clearAllPicture, false);
    } else if (GoalOf(mode) == LevelGoal::ClearBubbles) {
        ShowText(m_titleText, "Clear_All_Bubbles_Title");
        ShowText(m_subtitleText, "Clear_All_Bubbles_Subtext");
        SetActive(m_clearAllPicture, true);
    } else if (GoalOf(mode) == LevelGoal::RescueDroffles) {
        ShowText(m_titleText, "Rescue_Droffles_Title");
        ShowText(m_subtitleText, "Rescue_Droffles_Subtext");
        SetActive(m_clearAllPicture, false);
    }
    if (isInfinityMode) {
        SetActive(m_rescueIcon, false);
        UpdateLevelHeaderText(Localization::GetText("BrusksChallenge"));
    }
    SetActive(m_minimapPicture, isMinimapLevel);
    // Comes after the infinity header, so if both flags are set the minimap header is the one that
    // stays.
    if (isMinimapLevel) {
        ShowMinimapHeader();
    }

    UpdateCharacterSprites();
    if (m_isMissionLevel && missions != nullptr) {
        auto* service = const_cast<MissionService*>(missions);
        if (m_missionChestImage) {
            m_missionChestImage->SetSprite(service->GetMissionRewardIcon());
        }
        const std::string reward = service->GetNpcRewardForMission(LevelIndex());
        // A mission whose reward is a Blimk replaces the subtitle chosen above, which is why this
        // has to follow the mode branches.
        if (BlimkDatabase::Instance()->GetNpcType(reward) == NpcType::BLIMK) {
            ShowText(m_subtitleText, "Blimk_Collect_Title2");
        }
    }

    BlimksPlayerData& record = BlimksSaveService::Record();
    // The tip belongs to hard levels, as the popup's hard variant does.
    SetActive(m_hardTutorialPanel, false);
    // Shown once per save record: the flag is set and saved as soon as the panel appears, without
    // waiting for the player to dismiss it. A level without the panel, or one at or above
    // HardWinRate, leaves the flag alone for later.
    if (m_hardTutorialPanel && targetWinRate < HardWinRate && !record.hardDifficultyFTUEShown) {
        m_hardTutorialPanel->SetActive(true);
        record.hardDifficultyFTUEShown = true;
        BlimksSaveService::Instance()->Save(false);
    }
    // The offers wake before they are filled, so that what they set up on waking comes first.
    SetActive(m_offers, true);
    CheckSpecialOffer();
    CheckRetryOffer();
    // Both checks above only switch their own card on or off; the layout has to wait until both
    // have decided, since one or two active offers give different scales and lifts.
    ShowOffers();
}

void BlimkLevelInfoPopup::CheckSpecialOffer() {
    ShowLevelSales(true);
}

// Takes the first configured offer that has a store item and fits the session's wins and losses,
// so the table's order is its priority. If none fits, the card is hidden.
void BlimkLevelInfoPopup::CheckRetryOffer() {
    if (!m_retryOffer) {
        return;
    }
    const LevelStatistics& stats = UserLevelStats::Current();
    const int highest = BlimksSaveService::Record().highestLevelCompletedIndex;
    for (const RetryOfferConfig& offer : GameConstants::Tables().RetryOfferConfig) {
        if (offer.storeItem && CheckRequeriment(offer, stats.sessionWin, stats.sessionLose, stats.sessionSameLevelLose,
                                                stats.sessionLastWin, highest)) {
            m_retryOffer->SetShown(true);
            // An item that no layout holds hides the offer again.
            m_retryOffer->SetData(offer.storeItem);
            return;
        }
    }
    m_retryOffer->SetShown(false);
}

bool BlimkLevelInfoPopup::CheckRequeriment(const RetryOfferConfig& offer, int wins, int losses, int sameLevelLosses,
                                           bool lastWon, int highestLevelCompletedIndex) {
    // The completed index has 2 added before the comparison. With minLevel 10, a highest index of
    // 7 gives 9 and is refused, while 8 gives 10 and passes.
    if (!offer.enable || highestLevelCompletedIndex + 2 < offer.minLevel) {
        return false;
    }
    bool result = false;
    // A win offer takes precedence, and the loss rule is read only when winOffer is off. Counts
    // must match exactly: with loseTimes 3, a fourth loss no longer qualifies. With sameLevel set,
    // either count will do, so 5 losses in the session, 3 of them counted for the same level,
    // still pass.
    if (offer.winOffer) {
        result = wins == offer.winTimes;
    } else if (offer.loseOffer) {
        result = offer.sameLevel ? (sameLevelLosses == offer.loseTimes || losses == offer.loseTimes)
                                 : losses == offer.loseTimes;
    }
    // This can only add a match, never cancel one. It needs the last level lost and both counts
    // exact: with winTimes 2 and loseTimes 3, the session must stand at 2 wins and 3 losses.
    if (offer.winLoseOffer && !lastWon && wins == offer.winTimes) {
        result = result || losses == offer.loseTimes;
    }
    return result;
}

void BlimkLevelInfoPopup::PickSuperBlimkImage(const ILevelData& levelData) const {
    // A super type configured for the level entry overrides the one derived from the level data;
    // an empty setting means there is no override. An id that matches none of the four names below
    // switches all four pictures off.
    const auto superType = LevelEntry::GetLevelConfiguration<std::string>(LevelEntry::customSuperType);
    const std::string id = superType.empty() ? FlatLevelData::GetSuperBlimkId(&levelData)
                                             : FlatLevelData::GetSuperBlimkIdBySuperType(superType);
    SetActive(m_quilloImage, id == "QuilloBlimk");
    SetActive(m_tumbelImage, id == "TumbelBlimk");
    SetActive(m_velvinaImage, id == "Velvina");
    SetActive(m_bruskImage, id == "BruskBlimk");
}

// Expects the mode flags to be set and PickSuperBlimkImage to have run, since it reads the active
// state of those pictures.
void BlimkLevelInfoPopup::UpdateCharacterSprites() const {
    SetActive(m_skarnImage, m_isBossSkarn);
    SetActive(m_vorraskImage, !m_isBossSkarn && m_isBossOnly);
    SetActive(m_rescueIcon, m_isDroffleLevel);
    SetActive(m_missionChest, m_isMissionLevel);
    bool someoneStands = false;
    for (const Ref<Node>* figure :
         {&m_quilloImage, &m_tumbelImage, &m_velvinaImage, &m_bruskImage, &m_skarnImage, &m_vorraskImage}) {
        someoneStands = someoneStands || (*figure && (*figure)->IsActiveSelf());
    }
    SetActive(m_hostImage, !someoneStands);
}

// Offered by default, as a missing constant reads as 0; a value of 1 or more turns the video off
// for this popup.
bool BlimkLevelInfoPopup::OffersVideoInLevel() const {
    return ConstantOr(ConstantKeys::AdBoosterPopupInGame, 0) < 1;
}

// Listeners hear of the opening after the shared intro work is done, and of the closing before the
// shared outro work begins, so in both cases they run while the base setup is in place.
void BlimkLevelInfoPopup::OnIntroStart() {
    VillageLevelPopup::OnIntroStart();
    LevelInfoPopupOpened.Invoke(this);
}

void BlimkLevelInfoPopup::OnOutroStart() {
    LevelInfoPopupClosed.Invoke(this);
    VillageLevelPopup::OnOutroStart();
}

void BlimkLevelInfoPopup::OnFTUEClicked() {
    SetActive(m_hardTutorialPanel, false);
}

// After a loss.

void BlimksLosePopup::Describe(Fields<BlimksLosePopup>& fields) {
    fields.Base<VillageLevelPopup>();
    fields.Add("m_lostHeartText", &BlimksLosePopup::m_lostHeartText);
    fields.Add("m_message", &BlimksLosePopup::m_message);
    fields.Add("m_vorraskImage", &BlimksLosePopup::m_vorraskImage);
    fields.Add("m_quilloImage", &BlimksLosePopup::m_quilloImage);
    fields.Add("m_streakCrown", &BlimksLosePopup::m_streakCrown);
    fields.Add("m_streakCrownImage", &BlimksLosePopup::m_streakCrownImage);
    fields.Add("m_heartCounter", &BlimksLosePopup::m_heartCounter);
}

// Subscribes on enabling and unsubscribes in OnDisable. The two have to stay paired, or each new
// enabling would forward a plus click once more.
void BlimksLosePopup::OnEnable() {
    VillageLevelPopup::OnEnable();
    if (m_heartCounter) {
        m_heartCounter->PlusClickEvent.Add(this, [this] { HeartCounterClickedEvent.Invoke(); });
    }
}

void BlimksLosePopup::OnDisable() {
    if (m_heartCounter) {
        m_heartCounter->PlusClickEvent.RemoveAll(this);
    }
    VillageLevelPopup::OnDisable();
}

void BlimksLosePopup::FillWithSampleData() {
    SetLevelIndex(4);
    UpdateLevelInfoPopupData(0, false, nullptr);
}

// Fills the popup after a loss and accepts a null heart service: the counter is then hidden, and
// the lost-heart text still reads -1. That text is blank only while unlimited hearts are active.
// LevelIndex must be set beforehand.
void BlimksLosePopup::UpdateLevelInfoPopupData(int streakLevel, bool isStreakEventActive, IHeartService* heartService) {
    hasGrantedAdBooster = false;
    ShowStreak(m_streakCrown, m_streakCrownImage, streakLevel);
    GreyStreakOnTutorialLevel(m_streakCrown, m_streakCrownImage, LevelIndex());
    if (m_lostHeartText) {
        const bool unlimited = heartService != nullptr && heartService->IsUnlimitedHeartsActive();
        m_lostHeartText->SetText(unlimited ? "" : "-1");
    }
    SetActive(m_vorraskImage, !isStreakEventActive);
    SetActive(m_quilloImage, isStreakEventActive);
    if (m_heartCounter) {
        m_heartCounter->SetHeartService(heartService);
        m_heartCounter->GetNode()->SetActive(heartService != nullptr);
    }
    // The container is switched on before the sale is filled in. CheckSpecialOffer ends with
    // ShowOffers, which hides it again if nothing is on offer.
    SetActive(m_offers, true);
    CheckSpecialOffer();
}

// The message is chosen after the shared intro, once the HUD has refreshed its counts and consumed
// its toggles.
void BlimksLosePopup::OnIntroStart() {
    VillageLevelPopup::OnIntroStart();
    ShowMessage();
}

void BlimksLosePopup::ShowMessage() const {
    if (!m_message) {
        return;
    }
    const LevelInfoBoosterHud* hud = BoosterHud();
    // One unlocked button is enough for the message that goes with boosters. A missing HUD or
    // missing buttons count as locked and lead to the other text.
    const bool anyOpen = hud != nullptr && std::ranges::any_of(LevelInfoBoosterHud::Boosters, [hud](BoosterType type) {
                             const BoosterButton* button = hud->Button(type);
                             return button != nullptr && !button->IsLocked();
                         });
    m_message->SetId(anyOpen ? "VillageLose_Message" : "VillageLose_MessageNoBooster");
}

// Shows at most one sale and then lays the offers out itself, whereas the level-info popup leaves
// that step until its retry offer has been checked too.
void BlimksLosePopup::CheckSpecialOffer() {
    ShowLevelSales(false);
    ShowOffers();
}

// The sale card's content is cleared before the base class handles the close.
void BlimksLosePopup::OnCloseClicked() {
    if (m_specialSaleOffer) {
        m_specialSaleOffer->CleanContent();
    }
    VillageLevelPopup::OnCloseClicked();
}

void BlimksLosePopup::OnOutroEnd() {
    VillageLevelPopup::OnOutroEnd();
    // The heart counter stays visible through the outro and is switched off only once that has
    // ended. The next UpdateLevelInfoPopupData decides whether it comes back.
    SetActive(m_heartCounter, false);
}

} // namespace Vektal
