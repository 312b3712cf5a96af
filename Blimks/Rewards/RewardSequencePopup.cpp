/*
 * Presents a reward that is already decided: fills three queues (goods, costumes, characters),
 * sets the popup up for its occasion and chest, and brings the queued items out one at a time.
 * Open or the opener sets the fields and queues first, because MakeParts and OnIntroStart read
 * them to choose chest skin, colours and title. OnTap then starts RewardSequence, which for each
 * item fills the shared icon, amount and name and waits for ShowNextRewardSequence to play it.
 * DispatchDoneEvent ends the run by sending analytics and notifications and then raising
 * DoneEvent. Nothing here changes the player's record; granting is left to the listener.
 */
#include "Blimks/Rewards/RewardSequencePopup.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Rewards/RewardFigures.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "model/Quests/QuestEventBus.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/Catalogues/BoosterDatabase.h"

namespace Vektal {

namespace {

// An occasion missing from this table is meaningful: OnIntroStart then blanks the title and hides
// its parent node. Adding a row therefore also brings the ribbon back for that occasion.
const OrderedMap<RewardSequenceType, std::string_view> TitleKeys{
    {RewardSequenceType::DAILYGIFT, "DAILYGIFT_UNLOCK_1.8"},
    {RewardSequenceType::TOVIKQUEST, "Mission Complete!"},
    {RewardSequenceType::BLIMKCOLLECTION, "Mission Complete!"},
    {RewardSequenceType::BRUSKSCHALLENGE, "BrusksReward"},
    {RewardSequenceType::SEASONAL, "SeasonalEventHeader_Complete"},
    {RewardSequenceType::MISSION, "MissionPopup_Header"},
    {RewardSequenceType::MINIMAP, "MiniMap_Completed"},
    {RewardSequenceType::LOCATIONCOMPLETED, "LocationCompletedChest"},
    {RewardSequenceType::FTUELOCATION, "FTUEChest"},
    {RewardSequenceType::SECONDCHANCE, "EventPrizeHeader"},
    {RewardSequenceType::CHOOSEONEEVENT, "EventPrizeHeader"},
    {RewardSequenceType::AREACHALLENGE, "EventPrizeHeader"},
};

/// The occasions whose characters come as pictures; the others bring the animated figure.
bool ShowsCharacterPictures(RewardSequenceType type) {
    using enum RewardSequenceType;
    return type == CHOOSEONEEVENT || type == BLIMKCOLLECTION || type == FTUELOCATION || type == MISSION ||
           type == DAILYGIFT;
}

} // namespace

// A lower rank comes out earlier. Kinds that share rank 2 compare as equal, so their order is left
// to the stable sort in RewardSequence. Coins, a booster and unlimited hearts rank 0, 2 and 1, and
// so appear as coins, hearts, booster.
int BoosterTypeSorter::Rank(BoosterType type) {
    switch (type) {
    case BoosterType::CoinsSingle:
        return 0;
    case BoosterType::UnlimitedHearts:
        return 1;
    case BoosterType::NPCUnlock:
        return 3;
    default:
        return 2;
    }
}

void RewardSequencePopup::ChestArt::Describe(Fields<ChestArt>& fields) {
    fields.Add("chestType", &ChestArt::chestType);
    fields.Add("chestSkinName", &ChestArt::chestSkinName);
}

void RewardSequencePopup::BackgroundColor::Describe(Fields<BackgroundColor>& fields) {
    fields.Add("rewardSequenceType", &BackgroundColor::rewardSequenceType);
    fields.Add("backgroundColor", &BackgroundColor::backgroundColor);
    fields.Add("bottomColor", &BackgroundColor::bottomColor);
    fields.Add("particleSystem1StartColor", &BackgroundColor::particleSystem1StartColor);
    fields.Add("particleSystem1EndColor", &BackgroundColor::particleSystem1EndColor);
    fields.Add("particleSystem2StartColor", &BackgroundColor::particleSystem2StartColor);
    fields.Add("particleSystem2EndColor", &BackgroundColor::particleSystem2EndColor);
    fields.Add("particleSystem3StartColor", &BackgroundColor::particleSystem3StartColor);
    fields.Add("particleSystem3EndColor", &BackgroundColor::particleSystem3EndColor);
}

// The occasion, the chest type and the three queues are not listed, because they belong to a
// single showing and are set from code before each opening.
void RewardSequencePopup::Describe(Fields<RewardSequencePopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_intervalBetweenNewItemDuration", &RewardSequencePopup::m_intervalBetweenNewItemDuration);
    fields.Add("m_chestOpacity", &RewardSequencePopup::m_chestOpacity);
    fields.Add("m_chestArtList", &RewardSequencePopup::m_chestArtList);
    fields.Add("m_backgroundColors", &RewardSequencePopup::m_backgroundColors);
    fields.Add("m_openButton", &RewardSequencePopup::m_openButton);
    fields.Add("m_chestAnimator", &RewardSequencePopup::m_chestAnimator);
    fields.Add("m_chestOpenAnimator", &RewardSequencePopup::m_chestOpenAnimator);
    fields.Add("m_itemIcon", &RewardSequencePopup::m_itemIcon);
    fields.Add("m_itemName", &RewardSequencePopup::m_itemName);
    fields.Add("m_itemAmount", &RewardSequencePopup::m_itemAmount);
    fields.Add("m_npcAttachPoint", &RewardSequencePopup::m_npcAttachPoint);
    fields.Add("m_title", &RewardSequencePopup::m_title);
    fields.Add("m_background", &RewardSequencePopup::m_background);
    fields.Add("m_bottom", &RewardSequencePopup::m_bottom);
    fields.Add("m_backgroundParticles1", &RewardSequencePopup::m_backgroundParticles1);
    fields.Add("m_backgroundParticles2", &RewardSequencePopup::m_backgroundParticles2);
    fields.Add("m_burstBottomParent", &RewardSequencePopup::m_burstBottomParent);
    fields.Add("m_burstMinParent", &RewardSequencePopup::m_burstMinParent);
    fields.Add("m_chestSkeleton", &RewardSequencePopup::m_chestSkeleton);
    fields.Add("m_openingClipSeconds", &RewardSequencePopup::m_openingClipSeconds);
    fields.Add("m_newItemClipSeconds", &RewardSequencePopup::m_newItemClipSeconds);
    fields.Add("m_chestOpeningSfx", &RewardSequencePopup::m_chestOpeningSfx);
    fields.Add("m_individualRewardSfx", &RewardSequencePopup::m_individualRewardSfx);
}

// Everything is set before the popup is handed to the queue, since the opening reads the occasion
// and chest type. The queues are cleared first because the instance is reused and would otherwise
// still hold the last reward. DoneEvent is not touched, so a caller that opens the popup
// repeatedly has to remove its earlier listener itself.
RewardSequencePopup* RewardSequencePopup::Open(const RewardData& reward, RewardSequenceType occasion, ChestType chest,
                                               bool showCharacters) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<RewardSequencePopup>(Key) : nullptr;
    if (popup == nullptr) {
        Log::Error("There is no \"{}\" to show a reward with", Key);
        return nullptr;
    }
    popup->rewardSequenceType = occasion;
    popup->chestType = chest;
    popup->ClearRewards();
    popup->QueueReward(reward, showCharacters);
    popups->OpenAndGoToFrontOfQueue(popup);
    return popup;
}

void RewardSequencePopup::Awake() {
    AnimatorPopup::Awake();
    // The lists from the prefab become maps for quick lookup. The first row for a key wins, and a
    // later duplicate is ignored.
    for (const ChestArt& art : m_chestArtList) {
        if (!m_chestSkins.Find(art.chestType)) {
            m_chestSkins[art.chestType] = art.chestSkinName;
        }
    }
    for (const BackgroundColor& colors : m_backgroundColors) {
        if (!m_colors.Find(colors.rewardSequenceType)) {
            m_colors[colors.rewardSequenceType] = colors;
        }
    }
    if (m_openButton) {
        m_openButton->ClickEvent.Add(this, &RewardSequencePopup::OnTap);
    }
}

void RewardSequencePopup::Update() {
    AnimatorPopup::Update();
    // Copied on each update, so that a change of m_chestOpacity while the popup is up reaches the
    // skeleton.
    if (m_chestSkeleton) {
        m_chestSkeleton->SetAlpha(m_chestOpacity);
    }
}

// Queueing

void RewardSequencePopup::ClearRewards() {
    // Clears only what is queued. The occasion, the chest type and npcAnimationController keep
    // their values; the old figure is dropped when SetupNPC next runs.
    m_rewardTable.clear();
    m_npcRewards.clear();
    m_npcCostumes.clear();
}

void RewardSequencePopup::SetBoosterReward(BoosterType boosterType, int quantity) {
    if (boosterType != BoosterType::None && quantity > 0) {
        m_rewardTable[boosterType] = quantity;
    }
}

void RewardSequencePopup::SetNpcReward(const std::string& npcId) {
    // The search keeps the order of first queuing and drops repeats. Order matters here: the first
    // id is the one reported to analytics, and the last one shown as a figure is the one left in
    // npcAnimationController.
    if (!npcId.empty() && std::ranges::find(m_npcRewards, npcId) == m_npcRewards.end()) {
        m_npcRewards.push_back(npcId);
    }
}

void RewardSequencePopup::SetNpcCostumeReward(const std::string& costumeId) {
    if (!costumeId.empty() && std::ranges::find(m_npcCostumes, costumeId) == m_npcCostumes.end()) {
        m_npcCostumes.push_back(costumeId);
    }
}

void RewardSequencePopup::QueueReward(const RewardData& reward, bool showCharacters) {
    for (const BoosterTouple& tuple : reward.boosters) {
        switch (tuple.booster) {
        case BoosterType::NPCUnlock:
            // Without showCharacters the id is dropped silently. A reward made up of characters
            // alone then leaves the queues empty, and OnTap goes straight to DoneEvent.
            if (showCharacters) {
                SetNpcReward(tuple.NPCID);
            }
            break;
        case BoosterType::NpcCostume:
            SetNpcCostumeReward(tuple.costumeId);
            break;
        default:
            if (tuple.GetRolledQuantity() < 1) {
                Log::Warning("Quantity is 0.");
            } else {
                SetBoosterReward(tuple.booster, tuple.GetRolledQuantity());
            }
            break;
        }
    }
}

// No sequence runs for the sample, so the first prize is put into the item widgets by hand. Its
// "x120" repeats the coin amount queued above it, and the two have to be changed together.
void RewardSequencePopup::FillWithSampleData() {
    rewardSequenceType = RewardSequenceType::MISSION;
    chestType = ChestType::Gold;
    ClearRewards();
    SetBoosterReward(BoosterType::CoinsSingle, 120);
    SetBoosterReward(BoosterType::BlimkberrySingle, 90);
    SetBoosterReward(BoosterType::SuperFill, 1);
    // What the first prize shows once the chest is open.
    SetItem(IconDatabase::Instance() != nullptr ? IconDatabase::Instance()->GetIcon(BoosterType::CoinsSingle)
                                                : Sprite(),
            "x120", Localization::GetText("Coins"));
}

// Opening

void RewardSequencePopup::MakeParts() {
    AnimatorPopup::MakeParts();
    ApplyChestArt();
}

void RewardSequencePopup::OnIntroStart() {
    AnimatorPopup::OnIntroStart();
    // The instance is reused, so the state of the previous run is undone here before anything can
    // be tapped.
    m_isRewardSequencePlaying = false;
    m_chestIsOpen = false;
    if (m_title) {
        const std::string_view* key = TitleKeys.Find(rewardSequenceType);
        m_title->SetText(key != nullptr ? Localization::GetText(*key) : std::string());
        // An occasion without a title shows no empty ribbon.
        if (Node* ribbon = m_title->GetNode()->Parent()) {
            ribbon->SetActive(key != nullptr);
        }
    }
    ApplyColors();
    if (m_chestAnimator) {
        // Triggers left over from the previous showing are dropped before the reset is asked for,
        // so that neither can fire after it and start the chest opening early.
        m_chestAnimator->ResetTrigger("NewItem");
        m_chestAnimator->ResetTrigger("Open");
        m_chestAnimator->SetTrigger("Reset");
    }
    if (m_chestOpenAnimator) {
        m_chestOpenAnimator->SetBool("Open", false);
    }
    // Applied again at the intro, so that the chest returns to its idle loop even if it ended its
    // last showing on the "opened" animation.
    ApplyChestArt();
    // The two bursts exclude each other: one belongs to showings with a chest, the other to those
    // without.
    const bool noChest = chestType == ChestType::None;
    if (m_burstMinParent) {
        m_burstMinParent->SetActive(noChest);
    }
    if (m_burstBottomParent) {
        m_burstBottomParent->SetActive(!noChest);
    }
    if (m_openButton) {
        // OnTap disables the button when the sequence starts and nothing enables it again until
        // this point of the next showing.
        m_openButton->SetInteractable(true);
    }
    if (noChest) {
        // With no chest to tap, the sequence starts by itself. If the player's own tap comes first
        // and something is queued, the m_isRewardSequencePlaying test in OnTap keeps a second
        // sequence from starting.
        StartRoutine(TapNextFrame());
    }
}

void RewardSequencePopup::OnOutroStart() {
    AnimatorPopup::OnOutroStart();
    // The last character's figure outlives the popup, for the opener to take.
    if (npcAnimationController && npcAnimationController->GetNode()->Parent() != nullptr) {
        RewardFigures::ReleaseIntoWorld(*npcAnimationController);
    }
    // Published once for each outro, not for each prize, so a chest with five items counts as one.
    QuestEventBus::Publish(QuestType::openChest, 1);
}

// An occasion without a colour row borrows the one for MISSION. If that is missing too, the method
// leaves before touching anything and the images and particles keep the colours they have.
void RewardSequencePopup::ApplyColors() {
    const BackgroundColor* colors = m_colors.Find(rewardSequenceType);
    if (colors == nullptr) {
        colors = m_colors.Find(RewardSequenceType::MISSION);
    }
    if (colors == nullptr) {
        return;
    }
    if (m_background) {
        m_background->SetColor(colors->backgroundColor);
    }
    if (m_bottom) {
        m_bottom->SetColor(colors->bottomColor);
    }
    // A new start colour applies to particles as they are emitted. Stopping and clearing before
    // playing removes those already on screen in the old colours.
    const auto recolour = [](ParticleSystem* particles, Color from, Color to) {
        if (particles != nullptr) {
            particles->SetStartColor(from, to);
            particles->Stop();
            particles->Clear();
            particles->Play();
        }
    };
    // The numbers are shifted by one: m_backgroundParticles1 takes the colours of particleSystem2,
    // and m_backgroundParticles2 those of particleSystem3.
    recolour(m_backgroundParticles1.Get(), colors->particleSystem2StartColor, colors->particleSystem2EndColor);
    recolour(m_backgroundParticles2.Get(), colors->particleSystem3StartColor, colors->particleSystem3EndColor);
}

void RewardSequencePopup::ApplyChestArt() {
    if (!m_chestSkeleton) {
        return;
    }
    // There are two ways to end up without a visible chest. A type missing from the map logs an
    // error, while a type mapped to an empty skin name is accepted quietly; in both cases the
    // skeleton's node is switched off.
    const std::string* skin = m_chestSkins.Find(chestType);
    if (skin == nullptr) {
        Log::Error("Can't find {} from the art list.", EnumName(chestType));
    }
    const bool shown = skin != nullptr && !skin->empty();
    m_chestSkeleton->GetNode()->SetActive(shown);
    if (shown) {
        m_chestSkeleton->SetSkin(*skin);
        m_chestSkeleton->Loop("idle");
    }
}

// OnTap raises DoneEvent at once when nothing is queued. The frame's wait keeps that from
// happening inside OnIntroStart, while the popup is still being set up.
Routine RewardSequencePopup::TapNextFrame() {
    co_await NextFrame();
    OnTap();
}

// The sequence

void RewardSequencePopup::OnTap() {
    // With nothing to show the popup still reports that it is done, so an opener that closes it
    // from DoneEvent is not left with an open popup.
    if (m_rewardTable.empty() && m_npcCostumes.empty() && m_npcRewards.empty()) {
        DispatchDoneEvent();
        return;
    }
    if (!m_isRewardSequencePlaying) {
        m_isRewardSequencePlaying = true;
        if (m_openButton) {
            // Stays disabled after the sequence has ended as well. The queues are not emptied at
            // the end, so another press would show the same prizes again.
            m_openButton->SetInteractable(false);
        }
        m_sequence = StartRoutine(RewardSequence());
    }
}

Routine RewardSequencePopup::RewardSequence() {
    // Copied into a vector because the table cannot be reordered by rank in place. The copy also
    // holds still while this routine is suspended between prizes.
    std::vector<std::pair<BoosterType, int>> goods(m_rewardTable.begin(), m_rewardTable.end());
    // Stable, so that goods of equal rank keep the order in which the table gives them. With
    // coins, berries and SuperFill the ranks are 0, 2 and 2: coins lead, and the other two stay as
    // they were.
    std::ranges::stable_sort(goods, BoosterTypeSorter(), &std::pair<BoosterType, int>::first);
    const IconDatabase* icons = IconDatabase::Instance();
    const BoosterDatabase* boosters = BoosterDatabase::Instance();
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const auto [type, amount] = goods[i];
        // No pause before the first item, which follows the tap directly. Later ones leave the
        // previous prize on show for a moment.
        if (i > 0) {
            co_await RewardDelayRoutine();
        }
        // Coins use a fixed text key whatever the database says. For another kind with an empty
        // name the key is built from the enum name, for example "RewardItem_UnlimitedHearts", so a
        // new kind without a booster row needs a text under such a key.
        std::string name = boosters != nullptr ? boosters->GetLocalizedName(type) : std::string();
        if (type == BoosterType::CoinsSingle) {
            name = Localization::GetText("Coins");
        } else if (name.empty()) {
            // Currencies and hearts have no booster row.
            name = Localization::GetText(fmt::format("RewardItem_{}", EnumName(type)));
        }
        SetItem(icons != nullptr ? icons->GetIcon(type) : Sprite(), "x" + Localization::ConvertInt(amount), name);
        // The index starts again from 0 in each group, and 0 selects the opening animation. Two
        // goods followed by one character give the counts 0, 1, 0; m_chestIsOpen keeps the chest's
        // skeleton from opening twice.
        co_await ShowNextRewardSequence(static_cast<int>(i));
    }

    CostumesManager* costumes = CostumesManager::Instance();
    for (std::size_t i = 0; i < m_npcCostumes.size(); ++i) {
        const std::string& costume = m_npcCostumes[i];
        SetItem(costumes != nullptr ? costumes->GetCostumeThumbnail(costume) : Sprite(), {},
                costumes != nullptr ? costumes->GetCostumeName(costume) : std::string());
        co_await ShowNextRewardSequence(static_cast<int>(i));
    }

    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (std::size_t i = 0; i < m_npcRewards.size(); ++i) {
        const std::string npcId = m_npcRewards[i];
        if (i > 0) {
            co_await RewardDelayRoutine();
        }
        if (ShowsCharacterPictures(rewardSequenceType)) {
            SetupNpcUI(npcId);
            co_await ShowNextRewardSequence(static_cast<int>(i));
            continue;
        }
        // Picture and name are set before the figure is requested, so there is something to look
        // at while it loads, and something that remains if no figure arrives.
        SetupNpcUI(npcId);
        if (catalogue != nullptr && catalogue->GetNpcType(npcId) == NpcType::DECORATION) {
            co_await ShowNextRewardSequence(static_cast<int>(i));
        }
        co_await SetupNPC(npcId);
        // The figure stands in the picture's place; without one the picture stays.
        if (m_itemIcon) {
            m_itemIcon->GetNode()->SetActive(!npcAnimationController);
        }
        if (m_itemAmount) {
            m_itemAmount->GetNode()->SetActive(false);
        }
        if (m_itemName) {
            m_itemName->SetText(RewardFigures::LocalizedName(npcId));
        }
        co_await ShowNextRewardSequence(static_cast<int>(i));
    }

    // Gives the last prize its time on show before the opener is told; a press cuts this wait
    // short too.
    co_await RewardDelayRoutine();
    // Cleared before the event, so that a listener asking IsRewardSequencePlaying gets false.
    m_isRewardSequencePlaying = false;
    DispatchDoneEvent();
}

// Plays the animation for one item that has already been put into the widgets. Count 0 opens the
// chest, or the chestless variant, and a higher count only brings out the next item. Each branch
// returns after the number of seconds set for its clip.
Routine RewardSequencePopup::ShowNextRewardSequence(int count) {
    if (count == 0) {
        SoundRequests::Play(m_chestOpeningSfx);
        if (m_chestAnimator) {
            // Set before the trigger, so that the animator already knows which variant to play
            // when "Open" arrives.
            m_chestAnimator->SetBool("NoChestOpen", chestType == ChestType::None);
            m_chestAnimator->SetTrigger("Open");
        }
        if (m_chestOpenAnimator) {
            m_chestOpenAnimator->SetBool("Open", true);
        }
        // The exchange reads the old value and sets the flag in one step, so "open" plays once in
        // a showing, and the looping "opened" follows it. A later group that starts at count 0
        // finds the flag set.
        if (m_chestSkeleton && !std::exchange(m_chestIsOpen, true)) {
            m_chestSkeleton->Tracks().Play("open", false);
            m_chestSkeleton->Tracks().Queue("opened", true);
        }
        // The wait comes from this field and not from the animator, so a clip of another length
        // needs the field changed with it.
        co_await Seconds(m_openingClipSeconds);
        co_return;
    }
    SoundRequests::Play(m_individualRewardSfx);
    if (m_chestAnimator) {
        m_chestAnimator->SetTrigger("NewItem");
    }
    co_await Seconds(m_newItemClipSeconds);
}

Routine RewardSequencePopup::RewardDelayRoutine() {
    // A press hurries the sequence on; one already down when the wait begins does not count.
    for (double waited = 0; waited < m_intervalBetweenNewItemDuration; waited += Time::Delta()) {
        co_await NextFrame();
        if (Input::GetMouseButtonDown() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
                return touch.phase == TouchPhase::Began;
            })) {
            co_return;
        }
    }
}

void RewardSequencePopup::SetItem(Sprite icon, std::string amount, std::string name) {
    if (m_itemIcon) {
        // Switched on each time because the step for a character hides the icon when a figure
        // takes its place.
        m_itemIcon->GetNode()->SetActive(true);
        m_itemIcon->SetSprite(std::move(icon));
    }
    if (m_itemAmount) {
        // An empty amount hides the label, which is how costumes and characters appear without a
        // count.
        m_itemAmount->GetNode()->SetActive(!amount.empty());
        m_itemAmount->SetText(amount);
    }
    if (m_itemName) {
        m_itemName->SetText(name);
    }
}

void RewardSequencePopup::SetupNpcUI(const std::string& npcId) {
    SetItem(RewardFigures::Thumbnail(npcId), {}, RewardFigures::LocalizedName(npcId));
}

// The id is taken by value because the routine outlives the call that started it. The earlier
// figure is destroyed first, so two characters never stand at the attach point together and only
// the last one remains for the opener.
Routine RewardSequencePopup::SetupNPC(std::string npcId) {
    if (npcAnimationController) {
        Destroy(npcAnimationController->GetNode());
        npcAnimationController = nullptr;
    }
    const auto request = RewardFigures::Request(*this, npcId, m_npcAttachPoint.Get());
    // The local request is held across the wait and handed to Adopt afterwards. Adopt may return
    // null when nothing was loaded, and RewardSequence then keeps the picture visible.
    co_await request->Loaded();
    npcAnimationController = RewardFigures::Adopt(*request, *GetNode());
}

void RewardSequencePopup::DispatchDoneEvent() {
    const bool anything = !m_rewardTable.empty() || !m_npcRewards.empty();
    if (chestType != ChestType::None && anything) {
        // The event has room for one character, so the first queued id stands for them; with none
        // queued the field is empty.
        Halvex::Analytics::Chest_Event(rewardSequenceType, chestType, m_rewardTable,
                                       m_npcRewards.empty() ? std::string_view{} : m_npcRewards.front(),
                                       MissionRewardVisual::CHEST, MissionRewardCadence::RANDOM, {});
    }
    // Friends hear of each new character that the catalogue knows.
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (TransactionalManager* pushes = TransactionalManager::instance; pushes != nullptr && catalogue != nullptr) {
        for (const std::string& npcId : m_npcRewards) {
            if (catalogue->TryGetBlimkData(npcId) != nullptr) {
                pushes->SendNotifications(TransactionalManager::NotificationType::BlimkUnlocked, std::nullopt,
                                          RewardFigures::LocalizedName(npcId));
            }
        }
    }
    // Raised last, because a listener may close the popup or clear the queues that the analytics
    // and notifications above still read.
    DoneEvent.Invoke();
}

} // namespace Vektal
