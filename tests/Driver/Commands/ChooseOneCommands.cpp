#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

ChooseOneEventController& Run() {
    ChooseOneEventController* run = ChooseOneEventManager::EventController();
    if (run == nullptr || !run->currentEvent) {
        throw DriverError("the choose-one event has no run controller with a definition");
    }
    return *run;
}

ChooseOneEventPopup* ShownPopup() {
    return NewPopupService::Instance()->GetPopup<ChooseOneEventPopup>(std::string(ChooseOneEventPopup::Key) +
                                                                      ChooseOneEventScreens::ThemeSuffix());
}

std::string PriceText(const std::optional<ChooseOneEventRetryData>& price) {
    return price ? fmt::format("{} {}", EnumName(price->type), price->cost) : "none";
}

/// The choose-one event: whether it is `on` (shown in the village) and `enabled` (the live-ops switch) (`yes` or
/// `no`); the run's `state`, `stage`, `roll`, whether it is a `bomb` or the second character's (`orvane`), the
/// `retries` used and the next `retry-price` ("Coin 100", or `none`), the roll's `prize` and its `decoys` ("Aimline
/// 1,CoinsSingle 50"); the `starts` in the day window and the price of
/// the next one (`start-price`, `free` when there is none to pay); the event popup's `collected` prizes ("CoinsSingle
/// 130+Aimline 1", or `none`), how many boxes it has `opened`, and whether it is `ready` for a box (`yes` or `no`).
std::string ReadChooseOne(const std::string& detail) {
    const auto yesNo = [](bool value) { return std::string(value ? "yes" : "no"); };
    const ChooseOneEventManager* manager = ChooseOneEventManager::Instance();
    if (detail == "on") {
        return yesNo(manager != nullptr && manager->IsEventActiveAndEnable());
    }
    if (detail == "enabled") {
        return yesNo(ChooseOneEventManager::IsEnable());
    }
    const BlimksPlayerData& record = BlimksSaveService::Record();
    if (detail == "starts") {
        return std::to_string(record.retryTimesChooseOneEvent);
    }
    if (detail == "start-price") {
        const ChooseOneEventData* event = manager != nullptr ? manager->GetCurrentEvent() : nullptr;
        if (event == nullptr || ChooseOneEventManager::IsStartFree(record, Clock::UtcNow())) {
            return "free";
        }
        return PriceText(event->TryCost(record.retryTimesChooseOneEvent));
    }
    if (detail == "collected" || detail == "opened" || detail == "ready") {
        const ChooseOneEventPopup* popup = ShownPopup();
        if (popup == nullptr) {
            return "none";
        }
        if (detail == "opened") {
            return std::to_string(popup->OpenedBoxes());
        }
        if (detail == "ready") {
            return yesNo(popup->IsWaitingForABox());
        }
        std::string collected;
        for (const RewardElementData& reward : popup->CollectedRewards()) {
            collected += fmt::format("{}{} {}{}", collected.empty() ? "" : "+", EnumName(reward.type), reward.amount,
                                     reward.npcId.empty() ? "" : " " + reward.npcId);
        }
        return collected.empty() ? "none" : collected;
    }
    const ChooseOneEventController& run = Run();
    if (detail == "state") {
        return std::string(EnumName(run.state));
    }
    if (detail == "stage") {
        return std::to_string(run.currentStageIndex);
    }
    if (detail == "roll") {
        return std::to_string(run.currentRollIndex);
    }
    if (detail == "bomb") {
        return yesNo(run.bombRoll);
    }
    if (detail == "orvane") {
        return yesNo(run.IsOrvaneRoll());
    }
    if (detail == "retries") {
        return std::to_string(run.retriesUsed);
    }
    if (detail == "retry-price") {
        return PriceText(run.GetActualRetryData());
    }
    if (detail == "prize" || detail == "decoys") {
        std::string shown;
        for (const RewardElementData& reward :
             detail == "prize" ? std::vector<RewardElementData>{run.rollReward} : run.fakeRollRewards) {
            shown += fmt::format("{}{} {}", shown.empty() ? "" : ",", EnumName(reward.type), reward.amount);
        }
        return shown.empty() ? "none" : shown;
    }
    throw DriverError(fmt::format("the choose-one event has no \"{}\"", detail));
}

/// `set choose-one.bombs N`: every roll of the definition in use bombs at N percent (the first two of a run stay
/// safe, as always). `set choose-one.prizes TYPE AMOUNT`: every box of every tier holds that. `set choose-one.starts
/// N`: that many starts in today's window, saved (0 makes the next one free).
void SetChooseOne(Driver& /*driver*/, const std::string& detail, const std::string& value) {
    ChooseOneEventController& run = Run();
    if (detail == "bombs") {
        const int percent = Strings::ParseInt(value).value_or(0);
        for (ChooseOneEventStageData& stage : run.currentEvent->stages) {
            for (ChooseOneEventRollData& roll : stage.rolls) {
                roll.bombPercentage = percent;
            }
        }
        return;
    }
    if (detail == "prizes") {
        const auto words = Strings::Split(value, " ");
        const auto type = words.empty() ? std::nullopt : EnumTableOf(BoosterType{}).Parse(words[0], true);
        if (!type || words.size() != 2) {
            throw DriverError("choose-one.prizes takes a booster type and an amount");
        }
        const RewardElementData prize{static_cast<BoosterType>(*type), Strings::ParseInt(words[1]).value_or(0), {}};
        for (auto* table : {&run.currentEvent->commonRewardTable, &run.currentEvent->uncommonRewardTable,
                            &run.currentEvent->rareRewardTable}) {
            table->rewards = {prize};
        }
        return;
    }
    if (detail == "starts") {
        BlimksSaveService::Record().retryTimesChooseOneEvent = Strings::ParseInt(value).value_or(0);
        BlimksSaveService::Instance()->Save(false);
        return;
    }
    throw DriverError(fmt::format("the choose-one event cannot set \"{}\"", detail));
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["choose-one"] = ReadChooseOne;
    vocabulary.settings["choose-one"] = SetChooseOne;
});

} // namespace
} // namespace Vektal
