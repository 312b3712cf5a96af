#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"

#include "Blimks/BasePopups/HeartCounter.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/Store/RewardedVideoAttachment.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Random.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Quests/MissionService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

void SetActive(Node* node, bool active) {
    if (node != nullptr) {
        node->SetActive(active);
    }
}

template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if (!target) {
        return;
    }
    if constexpr (std::is_same_v<T, Node>) {
        target->SetActive(active);
    } else {
        target->GetNode()->SetActive(active);
    }
}

void ShowStreak(Node* crown, Image* image, int streakLevel) {
    SetActive(crown, streakLevel >= 1);
    if (image != nullptr && streakLevel >= 1) {
        image->SetSprite(IconDatabase::Instance()->GetIconForStreak(streakLevel));
    }
}

/// A game constant whose absence is no fault: it has a default here.
int ConstantOr(std::string_view key, int fallback) {
    const int* value = GameConstants::Tables().ints.Find(key);
    return value != nullptr ? *value : fallback;
}

} // namespace

LevelGoal GoalOf(std::string_view gameMode) {
    const auto mode = ParseEnum<GameMode>(gameMode);
    if (!mode || EnumName(*mode) != gameMode) {
        return LevelGoal::Other;
    }
    switch (*mode) {
    case GameMode::PopBubbles:
        return LevelGoal::ClearBubbles;
    case GameMode::RescueBlimk:
        return LevelGoal::RescueDroffles;
    case GameMode::BossVorrask:
    case GameMode::BossWithNpc:
        return LevelGoal::BeatVorrask;
    case GameMode::BossSkarn:
    case GameMode::BossOnly:
        return LevelGoal::BeatSkarn;
    default:
        return LevelGoal::Other;
    }
}

// The shared base.

void VillageLevelPopup::Describe(Fields<VillageLevelPopup>& fields) {
    fields.Base<Framework::LevelInfoPopup>();
    fields.Add("m_attachPoint", &VillageLevelPopup::m_attachPoint);
}

LevelInfoBoosterHud* VillageLevelPopup::BoosterHud() const {
    return Boosters() != nullptr ? Boosters()->GetComponent<LevelInfoBoosterHud>() : nullptr;
}

void VillageLevelPopup::RefreshBoosterStocks() const {
    if (LevelInfoBoosterHud* hud = BoosterHud()) {
        hud->UpdateInventoryCount();
    }
}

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

bool VillageLevelPopup::HasActiveOffer() {
    const auto sales = BlimksSaveService::Record().GetAllCurrentSpecialSales();
    return std::ranges::any_of(sales, &SpecialSaleData::isLevelPlacement);
}

std::vector<BoosterType> VillageLevelPopup::RandomBoosterCandidates() const {
    const bool isMinimapLevel =
        BlimkGameInitializer::GetLevelConfiguration<bool>(BlimkGameInitializer::isMiniMapLevel, false);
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

void VillageLevelPopup::OfferRandomBoosterVideo() {
    if (!Halvex::Advertising::IsPlacementReady(AdLocation::PRERANDOMBOOSTER) ||
        Scenes::ActiveName() != "BlimksGameplay" || hasGrantedAdBooster || HasActiveOffer() || !m_attachPoint ||
        ConstantOr(ConstantKeys::PreLevelRewardedAdToggle, 0) != 0 || !OffersVideoInLevel()) {
        return;
    }
    const BoosterDatabase& boosters = *BoosterDatabase::Instance();
    for (const BoosterType type : LevelInfoBoosterHud::Boosters) {
        if (boosters.GetRequiredLevelToComplete(type) == LevelIndex()) {
            return;
        }
    }
    // With none of the three open yet there is nothing to give, so nothing is offered.
    if (RandomBoosterCandidates().empty()) {
        return;
    }
    if (!m_videoAttachment) {
        m_videoAttachment = Scenes::FindComponent<RewardedVideoAttachment>(true);
    }
    if (!m_videoAttachment) {
        m_videoAttachment = Instantiate<RewardedVideoAttachment>(Prefab::Load("Store/RewardedVideoAttachment"),
                                                                 NewPopupService::Instance()->AttachPoint());
        m_videoAttachment->Detach();
    }
    m_videoAttachment->onVideoFinished.RemoveAll(this);
    m_videoAttachment->onVideoFinished.Add(this, &VillageLevelPopup::HandleRewardedVideoWatched);
    m_videoAttachment->Attach(m_attachPoint, AdLocation::PRERANDOMBOOSTER, "randomBooster", true);
}

void VillageLevelPopup::HandleRewardedVideoWatched(bool didCompleteVideo) {
    const auto candidates = RandomBoosterCandidates();
    if (!didCompleteVideo || candidates.empty()) {
        return;
    }
    hasGrantedAdBooster = true;
    const BoosterType type =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    if (BlimksActualGame* game = BlimksActualGame::Current()) {
        game->HandleRandomBoosterAwarded(type);
    }
}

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
    fields.Add("m_skarnImage", &BlimkLevelInfoPopup::m_skarnImage);
    fields.Add("m_vorraskImage", &BlimkLevelInfoPopup::m_vorraskImage);
    fields.Add("m_clearAllPicture", &BlimkLevelInfoPopup::m_clearAllPicture);
    fields.Add("m_rescueIcon", &BlimkLevelInfoPopup::m_rescueIcon);
    fields.Add("m_missionChest", &BlimkLevelInfoPopup::m_missionChest);
    fields.Add("m_missionChestImage", &BlimkLevelInfoPopup::m_missionChestImage);
    fields.Add("m_streakCrown", &BlimkLevelInfoPopup::m_streakCrown);
    fields.Add("m_streakCrownImage", &BlimkLevelInfoPopup::m_streakCrownImage);
    fields.Add("m_hardTutorialPanel", &BlimkLevelInfoPopup::m_hardTutorialPanel);
    fields.Method("OnFTUEClicked", &BlimkLevelInfoPopup::OnFTUEClicked);
}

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

void BlimkLevelInfoPopup::UpdateLevelInfoPopupData(const ILevelData& levelData, int streakLevel, bool isInfinityMode,
                                                   bool isMinimapLevel, int targetWinRate) {
    hasGrantedAdBooster = false;
    const std::string& mode = levelData.gameMode;
    const bool isBoss = GameModeUtils::IsBossGameMode(mode);
    const MissionService* missions = MissionService::Instance();
    const bool isMission = (missions != nullptr ? missions->IsMissionLevel(LevelIndex())
                                                : LevelMetaDatabase::IsMissionLevel(LevelIndex())) &&
                           !isInfinityMode && !isMinimapLevel;
    m_isBossOnly = mode == EnumName(GameMode::BossOnly);
    m_isBossSkarn = mode == EnumName(GameMode::BossSkarn);
    m_isDroffleLevel = mode == EnumName(GameMode::RescueBlimk) && !isMission;
    m_isMissionLevel = isMission;

    // TODO(tutorial): a greyed crown whose tap opens the "MaxBlimkText" tooltip on a super or booster tutorial level.
    ShowStreak(m_streakCrown, m_streakCrownImage, isMinimapLevel ? 0 : streakLevel);
    PickSuperBlimkImage(levelData);
    SetActive(m_titleText, true);

    if (isBoss) {
        ShowText(m_titleText, isMission ? "Vorrask_Level_Title" : "Skarn_Level_Title");
        ShowText(m_subtitleText, isMission ? "Vorrask_Level_Subtext" : "Skarn_Level_Subtext");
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
    // TODO(minimap): on a minimap level, its picture and the header with the levels left in the event.

    UpdateCharacterSprites();
    if (m_isMissionLevel && missions != nullptr) {
        auto* service = const_cast<MissionService*>(missions);
        if (m_missionChestImage) {
            m_missionChestImage->SetSprite(service->GetMissionRewardIcon());
        }
        const std::string reward = service->GetNpcRewardForMission(LevelIndex());
        if (BlimkDatabase::Instance()->GetNpcType(reward) == NpcType::BLIMK) {
            ShowText(m_subtitleText, "Blimk_Collect_Title2");
        }
    }

    BlimksPlayerData& record = BlimksSaveService::Record();
    // The tip belongs to hard levels, as the popup's hard variant does.
    SetActive(m_hardTutorialPanel, false);
    if (m_hardTutorialPanel && targetWinRate < HardWinRate && !record.hardDifficultyFTUEShown) {
        m_hardTutorialPanel->SetActive(true);
        record.hardDifficultyFTUEShown = true;
        BlimksSaveService::Instance()->Save(false);
    }
    // TODO(store): the special-sale panel for each current sale placed on level popups, and the retry offer.
}

void BlimkLevelInfoPopup::PickSuperBlimkImage(const ILevelData& levelData) const {
    const auto superType =
        BlimkGameInitializer::GetLevelConfiguration<std::string>(BlimkGameInitializer::customSuperType);
    const std::string id = superType.empty() ? FlatLevelData::GetSuperBlimkId(&levelData)
                                             : FlatLevelData::GetSuperBlimkIdBySuperType(superType);
    SetActive(m_quilloImage, id == "QuilloBlimk");
    SetActive(m_tumbelImage, id == "TumbelBlimk");
    SetActive(m_velvinaImage, id == "Velvina");
    SetActive(m_bruskImage, id == "BruskBlimk");
}

void BlimkLevelInfoPopup::UpdateCharacterSprites() const {
    SetActive(m_skarnImage, m_isBossSkarn);
    SetActive(m_vorraskImage, !m_isBossSkarn && m_isBossOnly);
    SetActive(m_rescueIcon, m_isDroffleLevel);
    SetActive(m_missionChest, m_isMissionLevel);
}

bool BlimkLevelInfoPopup::OffersVideoInLevel() const {
    return ConstantOr(ConstantKeys::AdBoosterPopupInGame, 0) < 1;
}

void BlimkLevelInfoPopup::OnFTUEClicked() {
    SetActive(m_hardTutorialPanel, false);
}

// After a loss.

void BlimksLosePopup::Describe(Fields<BlimksLosePopup>& fields) {
    fields.Base<VillageLevelPopup>();
    fields.Add("m_lostHeartText", &BlimksLosePopup::m_lostHeartText);
    fields.Add("m_vorraskImage", &BlimksLosePopup::m_vorraskImage);
    fields.Add("m_quilloImage", &BlimksLosePopup::m_quilloImage);
    fields.Add("m_streakCrown", &BlimksLosePopup::m_streakCrown);
    fields.Add("m_streakCrownImage", &BlimksLosePopup::m_streakCrownImage);
    fields.Add("m_heartCounter", &BlimksLosePopup::m_heartCounter);
}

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

void BlimksLosePopup::UpdateLevelInfoPopupData(int streakLevel, bool isStreakEventActive, IHeartService* heartService) {
    hasGrantedAdBooster = false;
    ShowStreak(m_streakCrown, m_streakCrownImage, streakLevel);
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
    // TODO(store): the special-sale panel with the first current sale placed on level popups.
}

void BlimksLosePopup::OnOutroEnd() {
    VillageLevelPopup::OnOutroEnd();
    SetActive(m_heartCounter, false);
}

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
            button->ClickEvent.RemoveAll(this);
        }
    }
    ConfirmCancelPopup::OnDisable();
}

void BlimkSecondChancePopup::FillWithSampleData() {
    FlatLevelData sample;
    sample.gameMode = EnumName(GameMode::PopBubbles);
    Init(1500, 1000, 1, 4, false, &sample, 24, 0);
    ShowConfimButton();
}

void BlimkSecondChancePopup::Init(int coinsCost, int saleCoinCost, int secondChancesBought, int /*levelIndex*/,
                                  bool isAdsActive, const ILevelData* levelData, int boardCells, int rescuesLeft) {
    m_isInitialized = true;
    m_coinsCost = coinsCost;
    m_secondChancesBought = secondChancesBought;
    // TODO(events): with a streak event running, outside a super or booster tutorial level and with streak progress,
    // King Quillo and "StreakEvent_SecondChance" in place of Velvina.
    constexpr bool isStreak = false;
    SetActive(m_quilloPicture, isStreak);
    SetActive(m_velvinaPicture, !isStreak);
    ShowNonQuestBlock(false);

    if (m_priceText) {
        m_priceText->SetText(Localization::ConvertInt(saleCoinCost != 0 ? saleCoinCost : coinsCost));
    }
    if (m_struckPriceText) {
        m_struckPriceText->SetText(Localization::ConvertInt(coinsCost));
        m_struckPriceText->GetNode()->SetActive(saleCoinCost > 0);
    }
    const bool isMinimapLevel =
        BlimkGameInitializer::GetLevelConfiguration<bool>(BlimkGameInitializer::isMiniMapLevel, false);
    if (m_bottomText) {
        // TODO(minimap): "MiniMap_SecondChance" or "MiniMap_NoRogue_SecondChance" on a minimap level.
        m_bottomText->GetNode()->SetActive(isAdsActive);
        if (isAdsActive) {
            m_bottomText->SetId("Watch_SecondChance");
        }
    }
    SetActive(m_berriesAdvice, !isMinimapLevel);
    ChangeWinConditionImage(levelData, boardCells, rescuesLeft);
}

void BlimkSecondChancePopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    if (m_coinsText && m_isInitialized) {
        m_coinsText->SetText(Localization::ConvertInt(BlimksSaveService::Record().GetCoins()));
        SetActive(m_coinsText->GetNode()->Parent(), true);
    }
}

void BlimkSecondChancePopup::ShowFreebee() const {
    SetActive(m_freebeeButton, true);
}

void BlimkSecondChancePopup::HideFreebee() const {
    SetActive(m_freebeeButton, false);
}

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
    if (hideAll || m_nonQuestBlocks.empty()) {
        return;
    }
    m_secondChancesBought = std::min(m_secondChancesBought, static_cast<int>(m_nonQuestBlocks.size()) - 1);
    for (std::size_t block = 0; block < m_nonQuestBlocks.size(); ++block) {
        SetActive(m_nonQuestBlocks[block].Get(), static_cast<int>(block) == m_secondChancesBought);
    }
}

void BlimkSecondChancePopup::ChangeWinConditionImage(const ILevelData* levelData, int boardCells,
                                                     int rescuesLeft) const {
    if (!m_clearPicture || !m_rescuePicture || !m_vorraskPicture || !m_skarnPicture || !m_winConditionText) {
        return;
    }
    SetActive(m_winConditionText->GetNode()->Parent(), levelData != nullptr);
    for (Node* picture : {m_clearPicture.Get(), m_rescuePicture.Get(), m_vorraskPicture.Get(), m_skarnPicture.Get()}) {
        picture->SetActive(false);
    }
    if (levelData == nullptr) {
        return;
    }
    const auto show = [this](Node* picture, std::string_view id) {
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
    case LevelGoal::BeatVorrask:
        show(m_vorraskPicture, "wc_vorrask_left");
        break;
    case LevelGoal::BeatSkarn:
        show(m_skarnPicture, "wc_skarn_left");
        break;
    case LevelGoal::Other:
        break;
    }
}

// The tally.

void MissionTallyPopup::Describe(Fields<MissionTallyPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_regularButtonsParent", &MissionTallyPopup::m_regularButtonsParent);
    fields.Add("m_collectButtonParent", &MissionTallyPopup::m_collectButtonParent);
    fields.Add("m_playButtonStreakImage", &MissionTallyPopup::m_playButtonStreakImage);
    fields.Add("m_collectButtonStreakImage", &MissionTallyPopup::m_collectButtonStreakImage);
    fields.Add("m_subHeaderText", &MissionTallyPopup::m_subHeaderText);
    fields.Add("m_hardLevelElement", &MissionTallyPopup::m_hardLevelElement);
    fields.Add("m_goalText", &MissionTallyPopup::m_goalText);
    fields.Add("m_berryBonusText", &MissionTallyPopup::m_berryBonusText);
    fields.Add("m_collectButton", &MissionTallyPopup::m_collectButton);
    fields.Add("m_watchAdButton", &MissionTallyPopup::m_watchAdButton);
    fields.Add("m_playButton", &MissionTallyPopup::m_playButton);
    fields.Add("m_rewardCells", &MissionTallyPopup::m_rewardCells);
    fields.Add("m_highScoreBanner", &MissionTallyPopup::m_highScoreBanner);
    fields.Add("m_openClip", &MissionTallyPopup::m_openClip);
    fields.Add("m_afterWinLoopClip", &MissionTallyPopup::m_afterWinLoopClip);
    fields.Add("m_buttonScaleDefault", &MissionTallyPopup::m_buttonScaleDefault);
    fields.Add("m_buttonScaleNoAds", &MissionTallyPopup::m_buttonScaleNoAds);
    fields.Add("levelsToGoMap", &MissionTallyPopup::levelsToGoMap);
}

void MissionTallyPopup::OnEnable() {
    ClosePopup::OnEnable();
    if (m_collectButton) {
        m_collectButton->ClickEvent.Add(this, &MissionTallyPopup::OnCollectClicked);
    }
    if (m_playButton) {
        m_playButton->ClickEvent.Add(this, &MissionTallyPopup::OnPlayClicked);
    }
    if (m_watchAdButton) {
        m_watchAdButton->ClickEvent.Add(this, &MissionTallyPopup::OnWatchAdClicked);
    }
}

void MissionTallyPopup::OnDisable() {
    for (Button* button : {m_collectButton.Get(), m_playButton.Get(), m_watchAdButton.Get()}) {
        if (button != nullptr) {
            button->ClickEvent.RemoveAll(this);
        }
    }
    // Its banner comes once.
    if (m_highScoreBanner) {
        Destroy(m_highScoreBanner.Get());
        m_highScoreBanner = nullptr;
    }
    ClosePopup::OnDisable();
}

void MissionTallyPopup::FillWithSampleData() {
    Init(12, false, 0, 30, 25, false, false, false, 50, false, EnumName(GameMode::PopBubbles));
    SetRewards({{IconDatabase::Instance()->GetIcon("CoinsSingle"), 25}});
}

void MissionTallyPopup::Init(int levelNumber, bool isMissionLevel, int streakLevel, int levelBerryBonus,
                             int shotsRemainingBerryBonus, bool isHighScore, bool isMinimapLevel, bool isBruskLevel,
                             int targetWinRate, bool adActive, std::string_view gameMode) {
    SetActive(m_hardLevelElement, targetWinRate < 21);
    if (m_subHeaderText) {
        const bool plain = levelNumber == 0 || isMinimapLevel || isBruskLevel;
        m_subHeaderText->SetText(plain ? Localization::GetText("Mission_LevelEnd_Header")
                                       : fmt::format("{} {}", Localization::GetText("Level"), levelNumber));
    }
    SetActive(m_playButtonStreakImage, false);
    SetActive(m_collectButtonStreakImage, false);
    SetActive(m_watchAdButton, adActive);
    if (m_watchAdButton) {
        m_watchAdButton->SetInteractable(true);
    }
    const Sprite streakIcon = IconDatabase::Instance()->GetIconForStreak(streakLevel);

    m_berryTarget = levelBerryBonus + shotsRemainingBerryBonus;
    m_berryElapsed = -1;
    if (m_berryBonusText) {
        m_berryBonusText->SetText(Localization::ConvertInt(0));
    }
    m_isHighScore = isHighScore;

    if (m_goalText && !gameMode.empty()) {
        if (levelNumber == 1) {
            m_goalText->SetId("Popup_Win_Goal_FTUE");
        } else if (gameMode == EnumName(GameMode::PopBubbles)) {
            m_goalText->SetId("Popup_Win_Goal_Bubble");
        } else if (gameMode == EnumName(GameMode::RescueBlimk)) {
            m_goalText->SetId("Popup_Win_Goal_Droffle");
        } else if (GameModeUtils::IsBossGameMode(gameMode)) {
            m_goalText->SetId("Vorrask_Defeated");
        }
    }

    // TODO(village): with the decoration art bundles required and not all downloaded, the collect layout too.
    const std::string group = GameConstants::ConstantsLoaded()
                                  ? GameConstants::TryGetString(ConstantKeys::FtueAbtestGroup).value_or("CONTROL")
                                  : "CONTROL";
    m_usesCollectLayout = isMinimapLevel || isMissionLevel || group == "CONTROL" || group == "A" ||
                          (group == "B" && std::ranges::find(levelsToGoMap, levelNumber) != levelsToGoMap.end()) ||
                          isBruskLevel;
    SetActive(m_collectButtonParent, m_usesCollectLayout);
    SetActive(m_regularButtonsParent, !m_usesCollectLayout);
    Image* streakImage = m_usesCollectLayout ? m_collectButtonStreakImage.Get() : m_playButtonStreakImage.Get();
    if (streakImage != nullptr && streakIcon) {
        streakImage->SetSprite(streakIcon);
        streakImage->GetNode()->SetActive(true);
    }
}

void MissionTallyPopup::SetRewards(const std::vector<std::pair<Sprite, int>>& rewards) const {
    for (std::size_t slot = 0; slot < m_rewardCells.size(); ++slot) {
        Node* cell = m_rewardCells[slot];
        if (cell == nullptr) {
            continue;
        }
        cell->SetActive(slot < rewards.size());
        if (slot >= rewards.size()) {
            continue;
        }
        if (auto* icon = cell->Find("Icon"); icon != nullptr && icon->GetComponent<Image>() != nullptr) {
            icon->GetComponent<Image>()->SetSprite(rewards[slot].first);
        }
        if (auto* amount = cell->GetComponentInChildren<Text>()) {
            amount->SetText(Localization::ConvertInt(rewards[slot].second));
        }
    }
}

void MissionTallyPopup::OnRewardedAdFinished(bool /*videoWatched*/) const {
    SetActive(m_watchAdButton, false);
}

void MissionTallyPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    m_musicLoopEnable = false;
    if (m_openClip) {
        AudioManager::Instance()->PlaySoundEffect(m_openClip);
    }
}

void MissionTallyPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    SetActive(m_highScoreBanner, m_isHighScore);
    m_berryElapsed = 0;
    // TODO(challenges): the area-challenge panel animates here.
}

void MissionTallyPopup::Update() {
    ClosePopup::Update();
    if (m_berryElapsed >= 0 && m_berryBonusText) {
        m_berryElapsed += Time::UnscaledDelta();
        const float share = std::min(m_berryElapsed / BerryCountSeconds, 1.0f);
        m_berryBonusText->SetText(Localization::ConvertInt(static_cast<int>(std::lround(share * m_berryTarget))));
        if (share >= 1) {
            m_berryElapsed = -1;
        }
    }
    if (!m_musicLoopEnable && !IsTransitioning() && IsOn()) {
        m_musicLoopEnable = true;
        StartRoutine(PlayLoopAfterDelay());
    }
    if (m_collectButtonParent) {
        const bool withVideo = m_watchAdButton && m_watchAdButton->GetNode()->IsActiveSelf();
        m_collectButtonParent->SetLocalScale(withVideo ? m_buttonScaleDefault : m_buttonScaleNoAds);
    }
}

Routine MissionTallyPopup::PlayLoopAfterDelay() {
    co_await Seconds(SecondsBeforeLoop);
    if (m_afterWinLoopClip) {
        AudioManager::Instance()->PlayBackgroundMusic(m_afterWinLoopClip);
    }
}

void MissionTallyPopup::OnCollectClicked() const {
    Halvex::Analytics::Basic_Event("CollectionWinLevel");
    GoToCollectionEvent.Invoke();
}

void MissionTallyPopup::OnPlayClicked() const {
    Halvex::Analytics::Basic_Event("PlayWinLevel");
    PlayButtonClickedEvent.Invoke();
}

void MissionTallyPopup::OnWatchAdClicked() const {
    if (m_watchAdButton) {
        m_watchAdButton->SetInteractable(false);
    }
    WatchAdClickedEvent.Invoke();
}

} // namespace Vektal
