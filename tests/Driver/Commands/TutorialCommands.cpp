#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Tutorial/FtueInitializer.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Core/Scenes.h"
#include "engine/Graph/StateGraph.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/Selectable.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Commands/ShooterCommands.h"
#include "tests/Driver/Driver.h"
#include "tests/Driver/Target.h"

#include <fmt/ostream.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Vektal {
namespace {

FtueManager& Manager() {
    FtueManager* manager = FtueManager::Instance();
    if (manager == nullptr) {
        throw DriverError("there is no tutorial manager");
    }
    return *manager;
}

/// The in-level tutorials: the one "shown" (its name, or `none`), whether one is "completed.NAME" in the record
/// (`yes` or `no`), how many times the record lists it ("marks.NAME"), and how many the "catalogue" holds.
std::string ReadFtue(const std::string& detail) {
    const FtueManager& manager = Manager();
    const auto& completed = BlimksSaveService::Record().completedFtues;
    if (detail == "shown") {
        return manager.ShownFtue() != nullptr ? manager.ShownFtue()->name : "none";
    }
    if (detail == "portrait") {
        const FtueInitializer* card =
            manager.ShownPopup() != nullptr ? manager.ShownPopup()->GetComponent<FtueInitializer>() : nullptr;
        return card != nullptr ? card->PictureOf(FtueManager::PortraitSlot) : "none";
    }
    if (detail == "catalogue") {
        return std::to_string(manager.Catalogue().size());
    }
    if (detail.starts_with("completed.")) {
        return std::ranges::find(completed, detail.substr(10)) != completed.end() ? "yes" : "no";
    }
    if (detail.starts_with("marks.")) {
        return std::to_string(std::ranges::count(completed, detail.substr(6)));
    }
    throw std::invalid_argument("no such reading of the tutorials: " + detail);
}

/// `tutorial-dialogue ID KEY [ARGUMENT]`: plays a dialogue as the village's tutorial steps open theirs, with the
/// argument in its first line's "{0}"; the popup closes when it ends.
void TutorialDialogue(Driver& driver, const Words& words) {
    driver.Game();
    std::optional<std::vector<std::string>> arguments;
    if (words.Count() > 2) {
        arguments = std::vector{words.Text(2)};
    }
    const FtueManager* owner = &Manager();
    auto shown = std::make_shared<Ref<CinematicPopup>>();
    *shown = OpenCinematic(
        words.Text(1), words.Text(0), owner, [shown, owner] { CloseCinematic(shown->Get(), owner); },
        CinematicOpening::CloseOthers, std::move(arguments));
    if (!*shown) {
        throw DriverError(fmt::format("the dialogue {} cannot be shown on {}", words.Text(0), words.Text(1)));
    }
}

/// The village waits for the player to choose Play: its flow has passed the beats, and nothing but the nudge to Play
/// is in front.
bool VillageWaitsForPlay() {
    const auto* controller = Scenes::FindComponent<CollectionController>();
    if (Scenes::ActiveName() != "Collection" || controller == nullptr || controller->CollectionFSM() == nullptr) {
        return false;
    }
    const std::string_view state = controller->CollectionFSM()->ActiveStateName();
    const NewPopupService& popups = *NewPopupService::Instance();
    const IPopup* top = popups.ActivePopup();
    const PopupConfig* config = top != nullptr ? popups.GetPopupConfig(top) : nullptr;
    return (state == "Idle" || state == "PlayButtonTutorial") && !popups.IsTransitioning() &&
           (top == nullptr || (config != nullptr && config->key == "PressPlayFTUE"));
}

bool IsUnder(const Node* node, const Node& root) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == &root) {
            return true;
        }
    }
    return false;
}

/// What a press could reach now under `root` (or anywhere), but a dialogue's Skip: a player who follows the tutorial
/// reads it.
std::vector<const Selectable*> Reachable(const Node* root) {
    std::vector<const Selectable*> found;
    for (const Selectable* widget : Scenes::FindComponents<Selectable>()) {
        const Node& node = *widget->GetNode();
        if (widget->AcceptsInput() && node.IsActiveInHierarchy() && EventSystem::IsReachable(node) &&
            node.Name() != "Skip" && (root == nullptr || IsUnder(&node, *root))) {
            found.push_back(widget);
        }
    }
    return found;
}

/// What the tutorial asks for now: a highlighted tab, the dialogue in front, a button of the popup in front, or a
/// button of the tutorial's own layer. Null when nothing is asked.
std::optional<Vec2> TutorialsTarget() {
    if (const CollectionPanesController* panes = CollectionPanesController::Instance()) {
        for (auto [object, button] :
             {std::pair{panes->GetObjectOfFTUEPurchase_DecorationTab(), panes->GetButtonOfFTUEPurchase_DecorationTab()},
              {panes->GetObjectOfFTUEBlimkTab(), panes->GetButtonOfFTUEBlimkTab()},
              {panes->GetObjectOfFTUE_WardrobeTab(), panes->GetButtonOfFTUE_WardrobeTab()}}) {
            if (object != nullptr && button != nullptr && object->IsActiveInHierarchy()) {
                return EventSystem::ScreenCenterOf(*button->GetNode());
            }
        }
    }
    // A tutorial popup may tell its lines on a dialogue of its own, outside the queue.
    for (const CinematicPopup* dialogue : Scenes::FindComponents<CinematicPopup>()) {
        const Node& node = *dialogue->GetNode();
        if (node.IsActiveInHierarchy() && dialogue->Cinematic() != nullptr) {
            // Its panel may lie under the popup that it speaks for; a tap on it is still the dialogue's.
            if (const auto target = Target::Find(node.Name())) {
                return target->point;
            }
        }
    }
    const NewPopupService& popups = *NewPopupService::Instance();
    if (IPopup* top = popups.ActivePopup()) {
        if (top->GameObject()->GetComponent<CinematicPopup>() != nullptr && !popups.IsTransitioning()) {
            return EventSystem::ScreenCenterOf(*top->GameObject());
        }
        // A tutorial's own popup is followed by its button; any other (a store that it opened, a notice) is looked
        // at and closed.
        const PopupConfig* config = popups.GetPopupConfig(top);
        // The berry tutorial leads into the coin store, where its bush is picked.
        if (config != nullptr && config->key == "CoinStoreV2Popup" &&
            !BlimksSaveService::Record().blimkberryFTUEShown) {
            if (const auto bush = Target::Find("FreeBerries"); bush && bush->reachable) {
                return bush->point;
            }
        }
        const bool tutorials = config == nullptr || config->key.find("Ftue") != std::string::npos ||
                               config->key == "BlimkberryHarvestSequencePopup";
        if (const auto close = config != nullptr ? Target::Find(config->key + "/Panel/Close") : std::nullopt;
            !tutorials && close && close->reachable) {
            return close->point;
        }
        if (const auto buttons = Reachable(top->GameObject()); !buttons.empty()) {
            return EventSystem::ScreenCenterOf(*buttons.back()->GetNode());
        }
    }
    for (const Selectable* widget : Reachable(nullptr)) {
        const std::string path = widget->GetNode()->Path();
        if (path.find("Tutorial") != std::string::npos || path.find("Fake") != std::string::npos ||
            path.find("Scrim/Ftue") != std::string::npos) {
            return EventSystem::ScreenCenterOf(*widget->GetNode());
        }
    }
    return std::nullopt;
}

bool InALevel() {
    return Scenes::ActiveName() == "BlimksGameplay";
}

/// `follow-tutorial [DIR]`: in the village, taps what the tutorial asks for, as a new player who reads every line
/// would, until the village waits for Play, or the tutorial has started the next level. With a folder, a screenshot of
/// what the player sees before each tap is written there, numbered on from those it holds.
void FollowTutorial(Driver& driver, const Words& words) {
    const std::filesystem::path folder = words.Count() > 0 ? driver.Written(words.Text(0)) : std::filesystem::path{};
    int shot = 0;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
        shot = static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    constexpr double LongestSeconds = 180;
    constexpr int FramesBetweenTaps = 30;
    for (double waited = 0; !VillageWaitsForPlay() && !InALevel(); waited += FramesBetweenTaps * Driver::FrameSeconds) {
        if (waited > LongestSeconds) {
            const TutorialBeat* beat = TutorialBeat::InFront();
            throw DriverError(fmt::format("the village's tutorial asks for nothing that can be tapped ({} in front, "
                                          "popup {})",
                                          beat != nullptr ? beat->ClassName() : "no beat",
                                          Vocabulary::Get().readings.at("popup")("")));
        }
        driver.Step(FramesBetweenTaps);
        if (const auto target = TutorialsTarget(); target && !VillageWaitsForPlay() && !InALevel()) {
            if (!folder.empty()) {
                driver.Run(fmt::format("screenshot \"{}\"", (folder / fmt::format("{:04}.png", shot++)).string()));
            }
            TapAt(driver, *target);
        }
    }
}

/// `pass-village`: from the village waiting for Play (or a level that the tutorial has started), plays the next level
/// to a win, takes the boss's chest and the tally, and comes back to the village.
void PassVillageLevel(Driver& driver, const Words&) {
    driver.WaitUntil([] { return InALevel() || VillageWaitsForPlay(); }, "a level, or the village waiting for Play");
    if (!InALevel()) {
        // A tutorial may have left the drawer open on what it showed.
        if (Target::Find("Drawer/Close")) {
            driver.Run("tap Drawer/Close");
            driver.Run("wait-gone Drawer/Close");
        }
        driver.Run(Target::Find("PressPlayFTUE") ? "tap PressPlayFTUE/Panel/Play" : "tap Bottom/Play");
        driver.Run("wait-until popup LevelInfoPopup");
        driver.Run("tap BlimkLevelInfoPopup/Panel/Play");
    }
    driver.Run("wait-scene BlimksGameplay");
    // A level that the bot loses this often in a row is broken, not hard.
    constexpr int MostAttempts = 15;
    // Long enough for the heart that a loss has cost to grow again.
    constexpr int BreakMinutes = 30;
    const std::uint64_t seed = driver.NextOptions().seed.value_or(0);
    for (int attempt = 1;; ++attempt) {
        AutoplayWithSeed(driver, seed + static_cast<std::uint64_t>(attempt) - 1);
        if (CurrentShooter().IsGameWon()) {
            fmt::print(driver.Output(), "village level {} won at attempt {}\n",
                       BlimksActualGame::Current()->LevelNumber(), attempt);
            break;
        }
        if (attempt == MostAttempts) {
            throw DriverError(fmt::format("the bot lost {} times", attempt));
        }
        driver.Run("wait-until popup SecondChancePopup");
        driver.Run("tap Panel/GiveUp");
        driver.Run("wait-until popup BlimksLosePopup");
        driver.Run(fmt::format("clock {}", BreakMinutes));
        // A new stream for each attempt, as `pass` does.
        SeedNextLevel(seed + static_cast<std::uint64_t>(attempt));
        driver.Run("tap Panel/Retry");
        driver.Run("wait-scene BlimksGameplay");
    }
    // While a win streak runs, its step opens in the level first, and a live-ops message may stand in front of it.
    // Each opens once; a few more would be popups that keep coming back.
    constexpr int MostPopupsInFront = 5;
    for (int closed = 0;; ++closed) {
        if (closed == MostPopupsInFront) {
            throw DriverError(fmt::format("{} popups closed, and still no chest or tally", closed));
        }
        driver.WaitUntil(
            [] {
                return Target::Find("RewardSequencePopup") || Target::Find("MissionTallyPopup") ||
                       Target::Find("StreakEventPopup") || Target::Find("InAppMessage");
            },
            "the boss's chest or the tally");
        if (Target::Find("InAppMessage")) {
            driver.Run("tap InAppMessage/Panel/Close");
            driver.Run("wait-gone InAppMessage");
        } else if (Target::Find("StreakEventPopup")) {
            driver.Run("tap StreakEventPopup/Panel/Close");
            driver.Run("wait-gone StreakEventPopup");
        } else {
            break;
        }
    }
    if (Target::Find("RewardSequencePopup")) {
        driver.Run("tap Tap");
    }
    driver.Run("wait-until popup MissionTallyPopup");
    // A live-ops message may open over the tally; it is closed.
    constexpr double MessageSeconds = 1;
    if (driver.TryWaitUntil([] { return Target::Find("InAppMessage").has_value(); }, MessageSeconds)) {
        driver.Run("tap InAppMessage/Panel/Close");
        driver.Run("wait-gone InAppMessage");
    }
    driver.Run("tap Panel/Collect/Go");
    driver.Run("wait-scene Collection");
    driver.Run("wait-gone \"Loading...\"");
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["ftue"] = ReadFtue;
    vocabulary.commands["tutorial-dialogue"] = TutorialDialogue;
    vocabulary.commands["follow-tutorial"] = FollowTutorial;
    vocabulary.commands["pass-village"] = PassVillageLevel;
});

} // namespace
} // namespace Vektal
