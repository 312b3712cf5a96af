/*
 * Runs the popups of the choose-one event: a rule popup that settles whether a start is free or
 * paid, and an event popup in which the player opens boxes roll by roll. `OpenBox` reveals the
 * outcome that the run controller already holds, then either a routine adds the reward and moves
 * to the next roll, or the bomb buttons offer a retry, a video or the way out. The collected
 * entries on screen are themselves the tally that a claim reads. Input is gated by shared flags:
 * `m_busy` while a safe box is being settled, `m_revealed` until the boxes are reset,
 * `watchingVideo` during a video and `shopOpened` across a visit to the shop. The controller has
 * to move on before buttons, boxes, characters and counter are refreshed, because they read the
 * roll it is on.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"

#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Node.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "model/Events/EventTime.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

/// At most this many reward entries are destroyed when a run ends.
constexpr size_t MaxRewardEntries = 100;
// `ResetRoutine` waits this long twice, so a box can be opened again about one second after
// `Reset`.
constexpr double BoxStepSeconds = 0.5;
constexpr double VideoButtonDelay = 0.5;

// References that are not set in a popup's layout are skipped, so callers need no check of their
// own.
void SetActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

/// The icon of a reward: a character's or decoration's mark, or the icon of its kind (none when the catalogue has
/// none, which leaves the image as it was).
Sprite IconOf(const RewardElementData& reward, const Sprite& blimkIcon, const Sprite& decorationIcon) {
    // The id decides before the kind does. Without a catalogue a reward with an id counts as a
    // character and gets `blimkIcon`.
    if (!reward.npcId.empty()) {
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        const bool decoration = catalogue != nullptr && catalogue->GetNpcType(reward.npcId) == NpcType::DECORATION;
        return decoration ? decorationIcon : blimkIcon;
    }
    const IconDatabase* icons = IconDatabase::Instance();
    return icons != nullptr ? icons->GetIcon(reward.type) : Sprite();
}

// The amount is written even when no icon is found; in that case the image keeps the sprite it had
// before.
void ShowReward(const Ref<Image>& image, const Ref<Text>& amount, const RewardElementData& reward,
                const Sprite& blimkIcon, const Sprite& decorationIcon) {
    if (image) {
        if (const Sprite icon = IconOf(reward, blimkIcon, decorationIcon)) {
            image->SetSprite(icon);
        }
    }
    SetText(amount, std::to_string(reward.amount));
}

/// Takes the price: true when it is paid (or free), false when the balance is too small.
bool Pay(const ChooseOneEventRetryData& price) {
    // The balance is checked before anything is removed, so a refusal changes nothing. A balance
    // equal to the price is enough: with 50 coins and a cost of 50 the test 50 < 50 fails and the
    // coins are taken. Nothing is saved here; that is left to the caller.
    switch (price.type) {
    case RetryType::Coin:
        if (BlimkInventory::GetCoinCount() < price.cost) {
            return false;
        }
        BlimkInventory::RemoveCoins(price.cost, CoinEffector::WIMBOPRANKEVENT);
        return true;
    case RetryType::Berries:
        if (BlimkInventory::GetBlimkBerryCount() < price.cost) {
            return false;
        }
        BlimkInventory::RemoveBerries(price.cost, BerryEffector::WIMBOPRANKEVENT);
        return true;
    // A price in neither coins nor berries takes nothing and counts as paid.
    default:
        return true;
    }
}

// When the sprite for the currency is not set, the icon keeps the one it has.
void ShowPriceIcon(const Ref<Image>& icon, const ChooseOneEventRetryData& price, const Sprite& coin,
                   const Sprite& berry) {
    if (!icon) {
        return;
    }
    if (price.type == RetryType::Berries && berry) {
        icon->SetSprite(berry);
    } else if (price.type == RetryType::Coin && coin) {
        icon->SetSprite(coin);
    }
}

} // namespace

// The rule popup

void ChooseOneEventRulePopup::Describe(Fields<ChooseOneEventRulePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("freeButton", &ChooseOneEventRulePopup::freeButton);
    fields.Add("payButton", &ChooseOneEventRulePopup::payButton);
    fields.Add("priceText", &ChooseOneEventRulePopup::priceText);
    fields.Add("priceIcon", &ChooseOneEventRulePopup::priceIcon);
    fields.Add("timerText", &ChooseOneEventRulePopup::timerText);
    fields.Add("spriteCoin", &ChooseOneEventRulePopup::spriteCoin);
    fields.Add("spriteBerry", &ChooseOneEventRulePopup::spriteBerry);
    fields.Method("StartButton", &ChooseOneEventRulePopup::StartButton);
    fields.Method("StartPayButton", &ChooseOneEventRulePopup::StartPayButton);
    // The registered name differs from the member's, since `ClosePopup` is the name of the base
    // class in this code.
    fields.Method("ClosePopup", &ChooseOneEventRulePopup::ClosePopupButton);
}

// Chooses between the free and the paid button. The start is free without a definition or a
// record, when the window allows it, or when the definition yields no price; otherwise the price
// is kept in `m_actualTryCostData`. Has to run before the popup opens, because `OnIntroEnd` and
// `StartPayButton` act on that price.
void ChooseOneEventRulePopup::Init() {
    const ChooseOneEventManager* manager = ChooseOneEventManager::Instance();
    const ChooseOneEventData* event = manager != nullptr ? manager->GetCurrentEvent() : nullptr;
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    m_actualTryCostData.reset();
    if (event == nullptr || record == nullptr) {
        ShowFree();
        return;
    }
    if (ChooseOneEventManager::IsStartFree(*record, Clock::UtcNow())) {
        ShowFree();
        return;
    }
    // A definition without prices has nothing to ask: the start stays free.
    m_actualTryCostData = event->TryCost(record->retryTimesChooseOneEvent);
    if (!m_actualTryCostData) {
        ShowFree();
        return;
    }
    SetActive(freeButton, false);
    SetActive(payButton, true);
    SetText(priceText, std::to_string(m_actualTryCostData->cost));
    ShowPriceIcon(priceIcon, *m_actualTryCostData, spriteCoin, spriteBerry);
    // The first countdown text is written here, so the timer is right during the intro, before
    // `Countdown` takes over.
    const auto end = ChooseOneEventManager::WindowEnd(*record);
    SetText(timerText, EventTime::CountdownText(end ? EventTime::Remaining(*end, Clock::UtcNow()) : std::nullopt));
}

// Dropping the price does more than swap the buttons: it also ends the `Countdown` loop and makes
// `StartPayButton` do nothing.
void ChooseOneEventRulePopup::ShowFree() {
    m_actualTryCostData.reset();
    SetActive(freeButton, true);
    SetActive(payButton, false);
}

void ChooseOneEventRulePopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    if (m_actualTryCostData) {
        StartRoutine(Countdown());
    }
}

// Keeps the timer current, once a second, and turns the popup to the free start when the window
// runs out while it is open. The record is read anew on each pass, so the loop holds no pointer to
// it across the wait.
Routine ChooseOneEventRulePopup::Countdown() {
    // Ends when the price has been dropped or the pay button hidden; from then on there is no
    // timer to update.
    while (m_actualTryCostData && payButton && payButton->IsActiveSelf()) {
        const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
        const auto end = record != nullptr ? ChooseOneEventManager::WindowEnd(*record) : std::nullopt;
        const auto left = end ? EventTime::Remaining(*end, Clock::UtcNow()) : std::nullopt;
        if (!left) {
            ShowFree();
            co_return;
        }
        SetText(timerText, EventTime::CountdownText(left));
        co_await Seconds(1);
    }
}

// Takes no price and records no start; it only tells the listeners. The start is recorded in
// `OpenEventPopup`.
void ChooseOneEventRulePopup::StartButton() {
    OnPlayEventClicked.Invoke();
}

// Charges the price that `Init` worked out, not a new one. The payment comes before the play
// event, so listeners are told to play only once it is paid; with too small a balance they are
// asked for the shop instead and nothing has been taken.
void ChooseOneEventRulePopup::StartPayButton() {
    if (!m_actualTryCostData) {
        return;
    }
    if (!Pay(*m_actualTryCostData)) {
        OnOpenShopClicked.Invoke();
        return;
    }
    OnPlayEventClicked.Invoke();
}

void ChooseOneEventRulePopup::ClosePopupButton() {
    DispatchCloseEvent();
}

// A box

void ChooseOneEventUIBox::Describe(Fields<ChooseOneEventUIBox>& fields) {
    fields.Add("elementImage", &ChooseOneEventUIBox::elementImage);
    fields.Add("amountText", &ChooseOneEventUIBox::amountText);
    fields.Add("blimkIcon", &ChooseOneEventUIBox::blimkIcon);
    fields.Add("decorationIcon", &ChooseOneEventUIBox::decorationIcon);
    fields.Add("bombSprite", &ChooseOneEventUIBox::bombSprite);
    fields.Add("boxUpImage", &ChooseOneEventUIBox::boxUpImage);
    fields.Add("boxDownImage", &ChooseOneEventUIBox::boxDownImage);
    fields.Add("normalBoxSpriteUp", &ChooseOneEventUIBox::normalBoxSpriteUp);
    fields.Add("normalBoxSpriteDown", &ChooseOneEventUIBox::normalBoxSpriteDown);
    fields.Add("orvaneBoxSpriteUp", &ChooseOneEventUIBox::orvaneBoxSpriteUp);
    fields.Add("orvaneBoxSpriteDown", &ChooseOneEventUIBox::orvaneBoxSpriteDown);
    fields.Add("boxButton", &ChooseOneEventUIBox::boxButton);
    // The number that identifies the box. `RevealBoxes` and `OnIntroStart` compare it with the box
    // opened, `RevealBoxes` also uses it as the position in the list of decoys, and the animator
    // receives it as a parameter.
    fields.Add("index", &ChooseOneEventUIBox::index);
    fields.Add("_animator", &ChooseOneEventUIBox::_animator);
}

// An animator set in the layout wins; the search among the children is only the fallback.
void ChooseOneEventUIBox::Awake() {
    if (!_animator) {
        _animator = GetComponentInChildren<Animator>();
    }
}

void ChooseOneEventUIBox::SetReward(const RewardElementData& reward) {
    ShowReward(elementImage, amountText, reward, blimkIcon, decorationIcon);
    // Shows the amount again, because `SetBomb` hides it and the same box is used for roll after
    // roll.
    SetActive(amountText ? Ref<Node>(amountText->GetNode()) : Ref<Node>(), true);
}

// Changes only the picture and hides the amount. The animation is separate: `ShowBomb` adds it for
// the box that was opened, while a box that merely held the bomb keeps its `Show` animation.
void ChooseOneEventUIBox::SetBomb() {
    if (elementImage && bombSprite) {
        elementImage->SetSprite(bombSprite);
    }
    SetActive(amountText ? Ref<Node>(amountText->GetNode()) : Ref<Node>(), false);
}

void ChooseOneEventUIBox::SetInteractable(bool interactable) {
    if (boxButton) {
        boxButton->SetInteractable(interactable);
    }
}

// A box without a button counts as not interactable, which keeps `IsWaitingForABox` false for the
// whole popup.
bool ChooseOneEventUIBox::IsInteractable() const {
    return boxButton && boxButton->IsInteractable();
}

// Brings the box in with an idle picked at random. The numbers are set before the trigger, so they
// are in place when the animator acts on `BOX_IN`.
void ChooseOneEventUIBox::Enter() {
    if (!_animator) {
        return;
    }
    _animator->SetEnabled(true);
    _animator->SetInteger(BOX_IN_WAIT, index);
    // The number of idles comes from the animator itself. A value of 0 or less is raised to 1, so
    // the range below is never empty or reversed; a value of 4 asks for `Range(0, 4)`.
    const int idles = std::max(_animator->GetInteger(BOX_MAX_IDLES), 1);
    _animator->SetInteger(BOX_IDLE, Random::Cosmetic().Range(0, idles));
    _animator->SetTrigger(BOX_IN);
}

// Locks the box at once; the routine unlocks it at its end. As `IsWaitingForABox` wants every box
// interactable, no box can be opened while one of them is still coming back.
void ChooseOneEventUIBox::Reset(bool orvane) {
    SetInteractable(false);
    StartRoutine(ResetRoutine(orvane));
}

// Out, change of look, in again: the sprites are swapped half a second after `BOX_OUT`, and the
// box enters after another half second. The button comes back last, so that a box cannot be opened
// in between.
Routine ChooseOneEventUIBox::ResetRoutine(bool orvane) {
    if (_animator) {
        _animator->SetTrigger(BOX_OUT);
    }
    co_await Seconds(BoxStepSeconds);
    // All or nothing: with any sprite or image missing neither half changes, so an upper half of
    // one kind never ends up on a lower half of the other.
    const bool allSprites = normalBoxSpriteUp && normalBoxSpriteDown && orvaneBoxSpriteUp && orvaneBoxSpriteDown &&
                            boxUpImage && boxDownImage;
    if (allSprites) {
        boxUpImage->SetSprite(orvane ? orvaneBoxSpriteUp : normalBoxSpriteUp);
        boxDownImage->SetSprite(orvane ? orvaneBoxSpriteDown : normalBoxSpriteDown);
    }
    co_await Seconds(BoxStepSeconds);
    Enter();
    SetInteractable(true);
}

// Sends the box through its entrance with wait and idle both 0, in place of the index and the
// random idle that `Enter` uses. The button is left as it is.
void ChooseOneEventUIBox::Clean() {
    if (_animator) {
        _animator->SetInteger(BOX_IN_WAIT, 0);
        _animator->SetInteger(BOX_IDLE, 0);
        _animator->SetTrigger(BOX_IN);
    }
}

void ChooseOneEventUIBox::Open() {
    if (_animator) {
        _animator->SetInteger(BOX_OPEN_INT, index);
        _animator->SetTrigger(BOX_OPEN);
    }
}

void ChooseOneEventUIBox::Show() {
    if (_animator) {
        _animator->SetTrigger(BOX_SHOW);
    }
}

// The bomb picture is put in before the animation that reveals it is triggered.
void ChooseOneEventUIBox::ShowBomb() {
    SetBomb();
    if (_animator) {
        _animator->SetInteger(BOX_BOMB_INT, index);
        _animator->SetTrigger(BOX_BOMB);
    }
}

// Used on the return from the shop: 1 marks the box that had been opened, 0 the others.
void ChooseOneEventUIBox::Restore(bool lastOpened) {
    if (_animator) {
        _animator->SetInteger(BOX_RESTORE_INT, lastOpened ? 1 : 0);
        _animator->SetTrigger(BOX_RESTORE);
    }
}

// A collected reward

void ChooseOneRewardUIElement::Describe(Fields<ChooseOneRewardUIElement>& fields) {
    fields.Add("elementImage", &ChooseOneRewardUIElement::elementImage);
    fields.Add("amountText", &ChooseOneRewardUIElement::amountText);
    fields.Add("blimkIcon", &ChooseOneRewardUIElement::blimkIcon);
    fields.Add("decorationIcon", &ChooseOneRewardUIElement::decorationIcon);
}

void ChooseOneRewardUIElement::Init(const RewardElementData& reward) {
    _rewardElementData = reward;
    Refresh();
}

// Adds to the amount instead of replacing it: an entry showing 3 that is given 2 shows 5. Callers
// pass the increase, not the new total.
void ChooseOneRewardUIElement::SetAmount(int amount) {
    _rewardElementData.amount += amount;
    Refresh();
}

void ChooseOneRewardUIElement::Refresh() {
    ShowReward(elementImage, amountText, _rewardElementData, blimkIcon, decorationIcon);
}

// The counter

void ChooseOneEventRollCounterUI::Describe(Fields<ChooseOneEventRollCounterUI>& fields) {
    fields.Add("changeTime", &ChooseOneEventRollCounterUI::changeTime);
    fields.Add("roundText", &ChooseOneEventRollCounterUI::roundText);
    fields.Add("nextRoundText", &ChooseOneEventRollCounterUI::nextRoundText);
    fields.Add("elementObject", &ChooseOneEventRollCounterUI::elementObject);
    fields.Add("animator", &ChooseOneEventRollCounterUI::animator);
}

// Starts on roll 1 of the stage. The texts count the rolls that remain after the current one, so a
// stage of 5 rolls begins with 4, and 3 as the next number.
void ChooseOneEventRollCounterUI::Begin(int stageRolls) {
    _accumulatedRoll = stageRolls;
    SetShown(true);
    currentRoll = 1;
    lastOrvane = false;
    Idle();
}

// Both numbers stop at 0. On roll 5 of 5 the first is 5 - 5 = 0 and the second would be -1, which
// is shown as 0.
void ChooseOneEventRollCounterUI::Idle() {
    SetText(roundText, std::to_string(std::max(_accumulatedRoll - currentRoll, 0)));
    SetText(nextRoundText, std::to_string(std::max(_accumulatedRoll - currentRoll - 1, 0)));
    if (animator) {
        animator->SetTrigger("Idle");
    }
}

// Moves the counter on by one roll, called after the controller has moved. From roll 1 of 5 the
// count becomes 2, and the texts go from 4 and 3 to 3 and 2. On a roll of the second character the
// counter is hidden.
void ChooseOneEventRollCounterUI::Advance(bool orvane, int stageRolls) {
    // Counting starts over after a roll of the second character: 0 here becomes 1 at the increment
    // below. `lastOrvane` still describes the previous roll at this point, so the test has to come
    // before the assignment.
    if (lastOrvane) {
        currentRoll = 0;
    }
    lastOrvane = orvane;
    _accumulatedRoll = stageRolls;
    ++currentRoll;
    if (animator) {
        animator->SetTrigger("Change");
    }
    SetShown(!orvane);
    // The texts keep their old numbers while the "Change" animation runs; `Idle` writes the new
    // ones after `changeTime`. Only the kind of roll is captured, the numbers are read when the
    // call is made.
    CallAfter(changeTime, [this, orvane] {
        if (orvane) {
            SetShown(false);
        } else {
            Idle();
        }
    });
}

// Ends with the counter visible. Callers that want it gone, such as `EndEventButton`, hide it
// after this call, not before.
void ChooseOneEventRollCounterUI::ResetCounter() {
    _accumulatedRoll = 0;
    currentRoll = 1;
    lastOrvane = false;
    SetShown(true);
}

void ChooseOneEventRollCounterUI::SetShown(bool shown) {
    SetActive(elementObject, shown);
}

// The event popup

void ChooseOneEventPopup::Describe(Fields<ChooseOneEventPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("rewardsPanel", &ChooseOneEventPopup::rewardsPanel);
    fields.Add("giveUpButtonContent", &ChooseOneEventPopup::giveUpButtonContent);
    fields.Add("panelButtonContent", &ChooseOneEventPopup::panelButtonContent);
    fields.Add("claimButton", &ChooseOneEventPopup::claimButton);
    fields.Add("continueButtonContent", &ChooseOneEventPopup::continueButtonContent);
    fields.Add("watchVideoButton", &ChooseOneEventPopup::watchVideoButton);
    fields.Add("retryButton", &ChooseOneEventPopup::retryButton);
    fields.Add("continueButtonPrice", &ChooseOneEventPopup::continueButtonPrice);
    fields.Add("continueButtonPriceIcon", &ChooseOneEventPopup::continueButtonPriceIcon);
    fields.Add("rewardTemplate", &ChooseOneEventPopup::rewardTemplate);
    fields.Add("boxes", &ChooseOneEventPopup::boxes);
    fields.Add("spriteCoin", &ChooseOneEventPopup::spriteCoin);
    fields.Add("spriteBerry", &ChooseOneEventPopup::spriteBerry);
    fields.Add("counterRolls", &ChooseOneEventPopup::counterRolls);
    fields.Add("orvaneText", &ChooseOneEventPopup::orvaneText);
    fields.Add("characterText", &ChooseOneEventPopup::characterText);
    fields.Add("m_musicClip", &ChooseOneEventPopup::m_musicClip);
    fields.Add("m_menuMusicClip", &ChooseOneEventPopup::m_menuMusicClip);
    fields.Add("bombTexts", &ChooseOneEventPopup::bombTexts);
    fields.Add("claimingText", &ChooseOneEventPopup::claimingText);
    fields.Add("charactersAnimators", &ChooseOneEventPopup::charactersAnimators);
    fields.Add("buttonsAnimators", &ChooseOneEventPopup::buttonsAnimators);
    fields.Add("m_backButtons", &ChooseOneEventPopup::m_backButtons);
    fields.Add("rewardTime", &ChooseOneEventPopup::rewardTime);
    fields.Add("characterChangeTime", &ChooseOneEventPopup::characterChangeTime);
    fields.Add("resetBoxTime", &ChooseOneEventPopup::resetBoxTime);
    fields.Method("OpenBox", &ChooseOneEventPopup::OpenBox);
    fields.Method("ClaimRewardsButton", &ChooseOneEventPopup::ClaimRewardsButton);
    fields.Method("GiveUpButton", &ChooseOneEventPopup::GiveUpButton);
    fields.Method("ContinuePlayingButton", &ChooseOneEventPopup::ContinuePlayingButton);
    fields.Method("RetryButton", &ChooseOneEventPopup::RetryButton);
    fields.Method("WatchVideoRetry", &ChooseOneEventPopup::WatchVideoRetry);
    fields.Method("EndEventButton", &ChooseOneEventPopup::EndEventButton);
}

// Null until `StartRun` has fetched the controller, and also when the controller has no
// definition.
const ChooseOneEventData* ChooseOneEventPopup::Event() const {
    return _eventController != nullptr ? _eventController->GetCurrentEvent() : nullptr;
}

// Each call picks anew, so two calls with the same keys can give different lines. Where several
// texts must agree, the result is picked once and reused. An empty list gives an empty string.
std::string ChooseOneEventPopup::LineOf(const std::vector<std::string>& keys) const {
    if (keys.empty()) {
        return {};
    }
    return Localization::GetText(Random::Cosmetic().Pick(keys));
}

// Each animator receives only the triggers it knows, so one list can hold animators of different
// characters and buttons.
void ChooseOneEventPopup::SetAnimatorTrigger(const std::vector<Ref<Animator>>& animators, std::string_view trigger) {
    for (const Ref<Animator>& animator : animators) {
        if (animator && animator->HasParameter(trigger)) {
            animator->SetTrigger(trigger);
        }
    }
}

void ChooseOneEventPopup::FillWithSampleData() {
    shopOpened = false;
    // The controller is fetched from the manager instead of `_eventController`, which is set only
    // once a run has started.
    const ChooseOneEventController* run = ChooseOneEventManager::EventController();
    const ChooseOneEventData* event = run != nullptr ? run->GetCurrentEvent() : nullptr;
    if (event == nullptr) {
        return;
    }
    // Every line that a run can show, with the first of its texts.
    const auto first = [](const std::vector<std::string>& keys) {
        return keys.empty() ? std::string() : Localization::GetText(keys.front());
    };
    SetText(characterText, first(event->wimboGenericText));
    SetText(orvaneText, first(event->orvaneGenericText));
    SetText(claimingText, first(event->wimboOutText));
    for (const Ref<Text>& text : bombTexts) {
        SetText(text, first(event->wimboBombText));
    }
    if (!event->continueCostList.empty()) {
        ShowPrice(event->continueCostList.front());
    }
}

// With `shopOpened` set this is a return to a run in progress: the boxes go back to their revealed
// state, and the character and the counter reappear. The flag is only read here, since
// `OnIntroEnd` still needs it.
void ChooseOneEventPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    if (shopOpened) {
        for (const Ref<ChooseOneEventUIBox>& box : boxes) {
            if (box) {
                box->Restore(box->index == lastIndexOpened);
            }
        }
        CharactersContinue();
        if (counterRolls) {
            counterRolls->SetShown(true);
        }
    }
    // A flag left set would make `EndEventButton` refuse to close the popup.
    watchingVideo = false;
    if (m_musicClip) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayBackgroundMusic(m_musicClip);
        }
    }
}

// Tells a return from the shop from a fresh opening. After the shop the flag is used up and the
// run goes on; otherwise a new run begins. Clearing the flag any earlier would restart the run and
// lose its rewards.
void ChooseOneEventPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    if (shopOpened) {
        shopOpened = false;
        return;
    }
    StartRun();
}

void ChooseOneEventPopup::StartRun() {
    _eventController = ChooseOneEventManager::EventController();
    if (_eventController == nullptr || Event() == nullptr) {
        Log::Warning("The choose-one event has no definition; its popup shows no run.");
        return;
    }
    // Comes before the boxes, the character's line, the buttons and the counter are set up, as
    // these read the stage and the roll from the controller.
    _eventController->StartEvent();
    Halvex::Analytics::WimbeckEvent("started");
    openBoxes = 0;
    m_busy = false;
    m_revealed = false;
    for (const Ref<ChooseOneEventUIBox>& box : boxes) {
        if (box) {
            box->Enter();
            box->SetInteractable(true);
        }
    }
    // The characters: the prank's own comes in with a line.
    SetAnimatorTrigger(charactersAnimators, WIMBO_IN_TRIGGER);
    orvaneEnable = false;
    wimboEnable = true;
    // Must be false before `SetCharacterLine`, which triggers the entrance of the text only when
    // none is marked as shown.
    textIn = false;
    SetCharacterLine();
    // Leftovers of an earlier run go; the list itself is the run's.
    for (const Ref<ChooseOneRewardUIElement>& entry : rewardsList) {
        if (entry) {
            Destroy(entry->GetNode());
        }
    }
    rewardsList.clear();
    ResetButtons();
    if (counterRolls) {
        const ChooseOneEventStageData* stage = _eventController->GetCurrentStage();
        // Without a stage the counter begins with 0 rolls and shows 0 twice.
        counterRolls->Begin(stage != nullptr ? static_cast<int>(stage->rolls.size()) : 0);
    }
}

// The outcome is already fixed in the controller; the index only says which box shows it. After a
// bomb `m_busy` stays false, so the retry and exit buttons work while `m_revealed` still blocks
// the boxes. After a safe box `m_busy` also holds back claiming and giving up until `AfterSafeBox`
// is through.
void ChooseOneEventPopup::OpenBox(int boxIndex) {
    if (!IsWaitingForABox()) {
        return;
    }
    m_revealed = true;
    lastIndexOpened = boxIndex;
    RevealBoxes(boxIndex);
    if (_eventController->bombRoll) {
        ShowBombButtons();
        SetText(characterText, LineOf(Event()->wimboBombText));
        return;
    }
    m_busy = true;
    // The routine takes the reward by value and so keeps its own copy across the waits, whatever
    // the controller holds by then.
    StartRoutine(AfterSafeBox(_eventController->rollReward));
}

// True only when the run is active, nothing is being settled or revealed, and every box can be
// pressed. One unset box, or one still in its reset, is enough to refuse; an empty list of boxes
// passes the last test.
bool ChooseOneEventPopup::IsWaitingForABox() const {
    return _eventController != nullptr && !m_busy && !m_revealed &&
           _eventController->state == ChooseOneEventState::Active &&
           std::ranges::all_of(boxes, [](const Ref<ChooseOneEventUIBox>& box) { return box && box->IsInteractable(); });
}

// Puts the decoys on the boxes not chosen and the real outcome on the chosen one. With boxes 0 to
// 3, box 2 chosen and four decoys, boxes 0, 1 and 3 show decoys 0, 1 and 3, and decoy 2 goes
// unused. With only two decoys, box 3 falls back to decoy 0.
void ChooseOneEventPopup::RevealBoxes(int chosen) {
    const std::vector<RewardElementData>& decoys = _eventController->fakeRollRewards;
    if (decoys.empty() || boxes.empty()) {
        return;
    }
    std::vector<ChooseOneEventUIBox*> others;
    for (const Ref<ChooseOneEventUIBox>& box : boxes) {
        if (!box) {
            continue;
        }
        // Done before the chosen box is skipped, so that one is locked as well.
        box->SetInteractable(false);
        if (box->index == chosen) {
            continue;
        }
        // A negative index turns into a very large number here, fails the size test below and gets
        // the first decoy.
        const auto at = static_cast<size_t>(box->index);
        box->SetReward(at < decoys.size() ? decoys[at] : decoys.front());
        box->Show();
        others.push_back(box.Get());
    }
    const auto chosenBox = std::ranges::find_if(
        boxes, [chosen](const Ref<ChooseOneEventUIBox>& box) { return box && box->index == chosen; });
    if (chosenBox == boxes.end()) {
        return;
    }
    // The bomb is in the chosen box, so the others keep their decoys and none of them is given a
    // bomb.
    if (_eventController->bombRoll) {
        (*chosenBox)->ShowBomb();
        return;
    }
    (*chosenBox)->SetReward(_eventController->rollReward);
    (*chosenBox)->Open();
    // On an ordinary roll one of the others held the bomb.
    if (!_eventController->IsOrvaneRoll() && !others.empty()) {
        // Replaces the decoy that this box was given in the loop above. A roll of the second
        // character has no bomb to show, so there all decoys stay.
        Random::Cosmetic().Pick(others)->SetBomb();
    }
}

// Settles a safe box: the reward is added after `rewardTime`, the next roll begins after
// `characterChangeTime`, and the boxes are reset after `resetBoxTime`. After the last roll the run
// is claimed at once, without a press of the button.
Routine ChooseOneEventPopup::AfterSafeBox(RewardElementData reward) {
    co_await Seconds(rewardTime);
    AddReward(reward);
    co_await Seconds(characterChangeTime);
    // Read before `NextRoll`, which changes the answer; `CharactersNextRoll` needs to know which
    // character is leaving.
    const bool wasOrvane = _eventController->IsOrvaneRoll();
    if (!_eventController->ThereAreMoreRolls()) {
        // `ClaimRewardsButton` returns at once while `m_busy` is set, so the flag has to be
        // cleared first.
        m_busy = false;
        ClaimRewardsButton();
        co_return;
    }
    // Counts the rolls that were moved past and goes into the analytics of the claim. After three
    // safe boxes with a fourth roll waiting it is 3.
    ++openBoxes;
    _eventController->NextRoll();
    CharactersNextRoll(wasOrvane);
    // Follows `NextRoll`, because the claim button depends on the kind of the new roll.
    ResetButtons();
    co_await Seconds(resetBoxTime);
    ResetBoxes();
    if (counterRolls) {
        const ChooseOneEventStageData* stage = _eventController->GetCurrentStage();
        counterRolls->Advance(_eventController->IsOrvaneRoll(),
                              stage != nullptr ? static_cast<int>(stage->rolls.size()) : 0);
    }
    SetCharacterLine();
    // Claiming and giving up work again from here, while the boxes stay locked for the second or
    // so that their own reset takes.
    m_busy = false;
}

// Takes the look of the boxes from the current roll, so the controller must have advanced or
// repeated the roll before this is called.
void ChooseOneEventPopup::ResetBoxes() {
    m_revealed = false;
    const bool orvane = _eventController != nullptr && _eventController->IsOrvaneRoll();
    for (const Ref<ChooseOneEventUIBox>& box : boxes) {
        if (box) {
            box->Reset(orvane);
        }
    }
}

void ChooseOneEventPopup::CleanBoxes() {
    for (const Ref<ChooseOneEventUIBox>& box : boxes) {
        if (box) {
            box->Clean();
        }
    }
}

// The state of the buttons during play. Besides each new roll, it is also what a retry, a
// cancelled exit and the end of a run go back to.
void ChooseOneEventPopup::ResetButtons() {
    SetActive(giveUpButtonContent, false);
    SetActive(continueButtonContent, false);
    SetActive(watchVideoButton, false);
    SetActive(panelButtonContent, true);
    // The second character's box must be opened: no claim before it.
    SetActive(claimButton, _eventController == nullptr || !_eventController->IsOrvaneRoll());
}

void ChooseOneEventPopup::ShowBombButtons() {
    SetActive(claimButton, false);
    // The bomb texts show one line together: it is picked once, and it is written only if every
    // text is set and the line is not empty.
    if (!bombTexts.empty() && std::ranges::all_of(bombTexts, [](const Ref<Text>& text) { return bool(text); })) {
        if (const std::string line = LineOf(Event()->wimboBombText); !line.empty()) {
            for (const Ref<Text>& text : bombTexts) {
                text->SetText(line);
            }
        }
    }
    SetActive(panelButtonContent, false);
    SetActive(continueButtonContent, true);
    // May hold nothing, in which case `ShowPrice` hides the retry button.
    const auto price = _eventController->GetActualRetryData();
    ShowPrice(price);
    SetActive(watchVideoButton, false);
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    // The video is offered only while no retry has been used in this run, and only on an early
    // start: a recorded count of 1 is below `MaxStartsForVideo`, a count of 2 is not.
    if (_eventController->retriesUsed == 0 && record != nullptr &&
        record->retryTimesChooseOneEvent < ChooseOneEventManager::MaxStartsForVideo) {
        StartRoutine(ShowVideoButtonLater());
    }
}

void ChooseOneEventPopup::ShowPrice(const std::optional<ChooseOneEventRetryData>& price) {
    // Without a price no retry can be bought: only the way out is offered.
    SetActive(retryButton, price.has_value());
    if (!price) {
        return;
    }
    SetText(continueButtonPrice, std::to_string(price->cost));
    ShowPriceIcon(continueButtonPriceIcon, *price, spriteCoin, spriteBerry);
}

// Connection and video are checked after the delay, so the answer is current when the button
// appears. When either is missing, the button stays hidden and the animators get `VIDEO_OUT`.
Routine ChooseOneEventPopup::ShowVideoButtonLater() {
    co_await Seconds(VideoButtonDelay);
    const bool ready = Application::IsOnline() && Halvex::Advertising::IsPlacementReady(AdLocation::WIMBOPRANKEVENT);
    SetActive(watchVideoButton, ready);
    SetAnimatorTrigger(buttonsAnimators, ready ? VIDEO_IN : VIDEO_OUT);
}

// Also settles a quick retry. If the bomb shows at 0.0 s and the retry comes at 0.2 s,
// `ShowVideoButtonLater` may still show the button at 0.5 s, and this hides it again at 0.7 s.
Routine ChooseOneEventPopup::HideVideoButtonLater() {
    co_await Seconds(VideoButtonDelay);
    SetActive(watchVideoButton, false);
    SetAnimatorTrigger(buttonsAnimators, VIDEO_OUT);
}

// Accepted only while the current roll is a bomb, so a second press after a successful retry does
// not pay again once the controller has left that state.
void ChooseOneEventPopup::RetryButton() {
    if (_eventController == nullptr || !_eventController->bombRoll) {
        return;
    }
    const auto price = _eventController->GetActualRetryData();
    if (!price) {
        return;
    }
    if (!Pay(*price)) {
        // The run is not ended for the shop: the controller keeps its bomb roll, and this flag
        // makes the next intro resume it. It is set before the shop is asked for, so it is in
        // place whenever the popup comes back.
        shopOpened = true;
        CleanBoxes();
        if (counterRolls) {
            counterRolls->ResetCounter();
            counterRolls->SetShown(false);
        }
        OnOpenShopClicked.Invoke();
        return;
    }
    // The price is paid: the record keeps it before anything else can happen.
    if (BlimksSaveService* save = BlimksSaveService::Instance()) {
        save->Save(false);
    }
    Retry();
    // Sent for paid retries only; a retry by video goes through `Retry` directly.
    Halvex::Analytics::WimbeckEvent("continued");
}

void ChooseOneEventPopup::WatchVideoRetry() {
    if (_eventController == nullptr || !_eventController->bombRoll) {
        return;
    }
    // Set before the video is requested. Set afterwards, it could overwrite what the callback has
    // already cleared. While it holds, `EndEventButton` does nothing, so the popup is still in its
    // run when the callback arrives.
    watchingVideo = true;
    const bool started = Halvex::Advertising::PlayRewardedVideo(AdLocation::WIMBOPRANKEVENT, "wimboPrankEventContinue",
                                                                [this](bool watched) {
                                                                    watchingVideo = false;
                                                                    // A video that was not watched to the reward leaves
                                                                    // the bomb buttons as they are, so the player can
                                                                    // still pay or leave.
                                                                    if (watched) {
                                                                        Retry();
                                                                    }
                                                                });
    // No video is running, so the flag is taken back here; otherwise the popup could not be ended.
    if (!started) {
        watchingVideo = false;
    }
}

// The shared end of a paid and a video retry; the payment or the video is already settled by the
// callers. The controller repeats the roll before `ResetBoxes`, which reads the kind of roll and
// lets boxes be opened again.
void ChooseOneEventPopup::Retry() {
    ResetButtons();
    StartRoutine(HideVideoButtonLater());
    _eventController->RetryRoll(true);
    ResetBoxes();
    TextOut();
}

// Fires only when a line is shown, so each exit of the text answers one entrance.
void ChooseOneEventPopup::TextOut() {
    if (textIn) {
        SetAnimatorTrigger(charactersAnimators, TEXT_OUT_TRIGGER);
        textIn = false;
    }
}

// Swaps the characters only when the kind of roll changes. From an ordinary roll to one of the
// second character the first leaves and the second enters, and the reverse on the way back; two
// rolls of the same kind in a row trigger no swap.
void ChooseOneEventPopup::CharactersNextRoll(bool wasOrvane) {
    TextOut();
    const bool orvane = _eventController->IsOrvaneRoll();
    if (orvane && !orvaneEnable) {
        SetAnimatorTrigger(charactersAnimators, WIMBO_OUT_TRIGGER);
        SetAnimatorTrigger(charactersAnimators, ORVANE_IN_TRIGGER);
        orvaneEnable = true;
        wimboEnable = false;
    } else if (!orvane && wasOrvane) {
        SetAnimatorTrigger(charactersAnimators, WIMBO_IN_TRIGGER);
        SetAnimatorTrigger(charactersAnimators, ORVANE_OUT_TRIGGER);
        orvaneEnable = false;
        wimboEnable = true;
    }
}

void ChooseOneEventPopup::CharactersContinue() {
    TextOut();
    SetAnimatorTrigger(charactersAnimators, WIMBO_IN_TRIGGER);
    wimboEnable = true;
}

// A roll without dialogue leaves the text untouched. If a line is still marked as shown, only its
// words change, since triggering the entrance again would replay it.
void ChooseOneEventPopup::SetCharacterLine() {
    const ChooseOneEventRollData* roll =
        _eventController != nullptr ? _eventController->GetCurrentStageRoll() : nullptr;
    if (roll == nullptr || !roll->blimkDialoge) {
        return;
    }
    const bool orvane = roll->freeBombRoll;
    const Ref<Text>& text = orvane ? orvaneText : characterText;
    if (!text) {
        return;
    }
    text->SetText(LineOf(orvane ? Event()->orvaneGenericText : Event()->wimboGenericText));
    if (!textIn) {
        SetAnimatorTrigger(charactersAnimators, orvane ? TEXT_ORVANE_IN_TRIGGER : TEXT_WIMBO_IN_TRIGGER);
        textIn = true;
    }
}

void ChooseOneEventPopup::Collect(std::vector<RewardElementData>& collected, const RewardElementData& reward) {
    // Characters and decorations are kept apart by their ids, so that a second one is granted too.
    const auto same = std::ranges::find_if(collected, [&reward](const RewardElementData& entry) {
        return entry.type == reward.type && entry.npcId == reward.npcId;
    });
    // Two rewards of the same kind without ids, of 5 and 3, become one entry of 8; the same kind
    // with two different ids stays as two entries.
    if (same != collected.end()) {
        same->amount += reward.amount;
    } else {
        collected.push_back(reward);
    }
}

// The entries made here are the only tally of the run, which `CollectedRewards` reads back for the
// claim. An entry can therefore be made only with both the template and the panel set.
void ChooseOneEventPopup::AddReward(const RewardElementData& reward) {
    if (reward.IsEmpty()) {
        return;
    }
    const auto same = std::ranges::find_if(rewardsList, [&reward](const Ref<ChooseOneRewardUIElement>& entry) {
        return entry && entry->GetRewardType() == reward.type && entry->GetNpcId() == reward.npcId;
    });
    if (same != rewardsList.end()) {
        (*same)->SetAmount(reward.amount);
        return;
    }
    if (!rewardTemplate || !rewardsPanel) {
        return;
    }
    auto* entry = Instantiate<ChooseOneRewardUIElement>(rewardTemplate, rewardsPanel.Get());
    if (entry != nullptr) {
        entry->Init(reward);
        rewardsList.emplace_back(entry);
    }
}

std::vector<RewardElementData> ChooseOneEventPopup::CollectedRewards() const {
    std::vector<RewardElementData> collected;
    for (const Ref<ChooseOneRewardUIElement>& entry : rewardsList) {
        if (entry) {
            Collect(collected, {entry->GetRewardType(), entry->GetAmount(), entry->GetNpcId()});
        }
    }
    return collected;
}

// Presses the first button of `m_backButtons` that is visible and accepts input, so going back
// follows the same checks as a tap. The order of the list is the priority when several qualify.
void ChooseOneEventPopup::OnBackButton() {
    if (!AcceptsInput()) {
        return;
    }
    const auto shown = std::ranges::find_if(m_backButtons, [](const Ref<Button>& button) {
        return button && button->GetNode()->IsActiveInHierarchy() && button->AcceptsInput();
    });
    if (shown != m_backButtons.end()) {
        (*shown)->Click();
    }
}

// Only opens the question whether to leave; the run and its rewards stay as they are.
// `ContinuePlayingButton` goes back to the game, `EndEventButton` ends the run. Refused while a
// safe box is being settled, since `ResetButtons` would then close the panel again.
void ChooseOneEventPopup::GiveUpButton() {
    if (m_busy) {
        return;
    }
    SetActive(panelButtonContent, false);
    SetActive(giveUpButtonContent, true);
    SetAnimatorTrigger(buttonsAnimators, WIMBOREWARD_IN);
    if (const ChooseOneEventData* event = Event()) {
        SetText(claimingText, LineOf(event->wimboOutText));
    }
}

void ChooseOneEventPopup::ContinuePlayingButton() {
    for (const Ref<ChooseOneEventUIBox>& box : boxes) {
        if (box) {
            box->SetInteractable(true);
        }
    }
    SetAnimatorTrigger(buttonsAnimators, WIMBOREWARD_OUT);
    ResetButtons();
    CharactersContinue();
}

// Hands the rewards to the manager before `EndEventButton`, which clears the entries they are read
// from. With nothing collected there is neither a claim nor its analytics, and the popup just
// ends.
void ChooseOneEventPopup::ClaimRewardsButton() {
    if (m_busy) {
        return;
    }
    const std::vector<RewardElementData> collected = CollectedRewards();
    if (!collected.empty()) {
        RewardData reward;
        for (const RewardElementData& entry : collected) {
            // The id goes along with kind and amount, so that the manager knows which character or
            // decoration was won.
            reward.boosters.emplace_back(entry.type, entry.amount, entry.npcId);
        }
        if (ChooseOneEventManager* manager = ChooseOneEventManager::Instance()) {
            manager->StartRewardCollection(reward);
        }
        Halvex::Analytics::WimbeckEventReward("claimed", reward, openBoxes);
    }
    EndEventButton();
}

// Ends the run for good: what was not claimed before is dropped. `ClaimRewardsButton` also
// finishes through here, so both ways leave the popup in the same state for the next opening.
void ChooseOneEventPopup::EndEventButton() {
    if (watchingVideo) {
        return;
    }
    // Stops a pending box routine or video button before it can touch a run that has ended. A
    // stopped `AfterSafeBox` does not reach the line that clears `m_busy`, which is why the flags
    // are reset by hand below.
    StopAllRoutines();
    m_busy = false;
    m_revealed = false;
    if (_eventController != nullptr) {
        _eventController->EndEvent();
    }
    SetAnimatorTrigger(buttonsAnimators, WIMBOREWARD_OUT);
    SetAnimatorTrigger(buttonsAnimators, WIMBOEXIT);
    ResetButtons();
    ClearRewards();
    if (counterRolls) {
        counterRolls->ResetCounter();
        // After `ResetCounter`, which makes the counter visible again.
        counterRolls->SetShown(false);
    }
    CleanBoxes();
    if (m_menuMusicClip) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayBackgroundMusic(m_menuMusicClip);
        }
    }
    // Comes last, so the popup is already cleaned up when its close handler runs.
    DispatchCloseEvent();
}

void ChooseOneEventPopup::ClearRewards() {
    size_t destroyed = 0;
    for (const Ref<ChooseOneRewardUIElement>& entry : rewardsList) {
        // The count goes up only for entries that still exist and is compared before the increase,
        // so the entries numbered 0 to 99 are destroyed.
        if (entry && destroyed++ < MaxRewardEntries) {
            DestroyImmediate(entry->GetNode());
        }
    }
    rewardsList.clear();
}

// Opening them

namespace ChooseOneEventScreens {

// The ending that is added to a popup's key. A missing constant gives "THEME", "_Default" gives
// "SPRING", and any other value is used unchanged.
std::string ThemeSuffix() {
    const std::string theme = GameConstants::TryGetString(ConstantKeys::Theme).value_or("THEME");
    return theme == "_Default" ? std::string("SPRING") : theme;
}

bool OpenRulePopup() {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup =
        popups != nullptr
            ? popups->GetPopup<ChooseOneEventRulePopup>(std::string(ChooseOneEventRulePopup::Key) + ThemeSuffix())
            : nullptr;
    if (popup == nullptr) {
        Log::Warning("There is no rule popup of the choose-one event for the theme {}", ThemeSuffix());
        return false;
    }
    // Before the popup opens, so that the right button shows during the intro and `OnIntroEnd`
    // knows whether to start the countdown.
    popup->Init();
    // A popup object that is handed out a second time may still carry the handler of its last
    // opening; without the removal the handlers would add up and each close would run several
    // times.
    popup->CloseEvent.RemoveAll(popup);
    popup->CloseEvent.Add(popup, [popups, popup] { popups->ClosePopup(popup); });
    popups->OpenAndCloseOthers(popup);
    return true;
}

// Opens the popup and counts the start. With no popup or no record it returns false before
// anything is recorded, so a failed opening uses up no start.
bool OpenEventPopup() {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr
                      ? popups->GetPopup<ChooseOneEventPopup>(std::string(ChooseOneEventPopup::Key) + ThemeSuffix())
                      : nullptr;
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (popup == nullptr || record == nullptr) {
        Log::Warning("There is no choose-one event popup for the theme {}", ThemeSuffix());
        return false;
    }
    // Takes local time, while the window checks in the rule popup take UTC; the two clocks are not
    // interchangeable. Recorded and saved before the popup opens, so a run that is broken off
    // still counts as a start.
    ChooseOneEventManager::RecordStart(*record, Clock::Now());
    BlimksSaveService::Instance()->Save(false);
    popup->CloseEvent.RemoveAll(popup);
    popup->CloseEvent.Add(popup, [popups, popup] { popups->ClosePopup(popup); });
    popups->OpenAndCloseOthers(popup);
    return true;
}

} // namespace ChooseOneEventScreens

} // namespace Vektal
