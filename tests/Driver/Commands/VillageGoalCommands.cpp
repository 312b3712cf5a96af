#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <cmath>
#include <cstdio>

namespace Vektal {
namespace {

const char* Shown(const Node* node) {
    return node != nullptr && node->IsActiveInHierarchy() ? "shown" : "hidden";
}

/// The HUD's goal of the shown location: its "text" ("3/5" or the word for completed), "title", "fill" in whole
/// percent, whether its "arrows" and its "done" mark are `shown` or `hidden`, the location whose completion runs
/// ("completing", or `none`), whether a location's completion has been "rewarded.ID" (`yes` or `no`), and whether its
/// first-time dialogues have been seen ("ftue", `true` or `false`).
std::string ReadGoal(const std::string& detail) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    if (detail.starts_with("rewarded.")) {
        const PlayerRequestLocationData* state = record.GetPlayerLocation(detail.substr(9));
        return state != nullptr && state->isRequested ? "yes" : "no";
    }
    if (detail == "ftue") {
        return record.completeAreaFTUEPopupShown ? "true" : "false";
    }
    const auto* hud = Scenes::FindComponent<CollectionHudManager>();
    const auto* goal = hud != nullptr ? dynamic_cast<const LocationGoalHud*>(hud->LocationGoalRef()) : nullptr;
    if (goal == nullptr) {
        throw DriverError("the village shows no location goal");
    }
    Node& node = *goal->GetNode();
    const auto text = [&](std::string_view path) {
        const Node* found = node.Find(path);
        const Text* label = found != nullptr ? found->GetComponent<Text>() : nullptr;
        return label != nullptr ? label->GetText() : std::string();
    };
    if (detail == "text") {
        return text("Goal/Bar/Count");
    }
    if (detail == "title") {
        return text("Goal/Title");
    }
    if (detail == "fill") {
        const Node* fill = node.Find("Goal/Bar/Fill");
        const Image* image = fill != nullptr ? fill->GetComponent<Image>() : nullptr;
        return std::to_string(image != nullptr ? static_cast<int>(std::lround(image->FillAmount() * 100)) : -1);
    }
    if (detail == "arrows") {
        return Shown(node.Find("Right"));
    }
    if (detail == "done") {
        return Shown(node.Find("Goal/Done"));
    }
    if (detail == "completing") {
        return goal->CompletingLocation().empty() ? "none" : goal->CompletingLocation();
    }
    throw std::invalid_argument("no such reading of the location goal: " + detail);
}

/// The berry bush: its village "timer" as it reads (or `hidden`) and in "timer-seconds" (or -1), whether its "label"
/// is `shown`, the whole seconds "left" until it is ripe (0 once it is), and whether the berry tutorial's harvest has
/// been done ("ftue").
std::string ReadBush(const std::string& detail) {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    if (detail == "left") {
        const TimeSpan left = BerryBush::ReadyTime(record) - Clock::UtcNow();
        return std::to_string(std::max<long long>(0, static_cast<long long>(std::ceil(left.TotalSeconds()))));
    }
    if (detail == "ftue") {
        return record.blimkberryFTUEShown ? "true" : "false";
    }
    auto* bush = Scenes::FindComponent<CollectBlimkBerries>();
    if (bush == nullptr) {
        throw DriverError("the village shows no berry bush");
    }
    if (detail == "timer" || detail == "timer-seconds") {
        Node* timer = bush->GetNode()->Find("Timer");
        if (timer == nullptr || !timer->IsActiveInHierarchy()) {
            return detail == "timer" ? "hidden" : "-1";
        }
        const std::string shown = timer->Find("Text")->GetComponent<Text>()->GetText();
        if (detail == "timer") {
            return shown;
        }
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        if (std::sscanf(shown.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) {
            throw DriverError(fmt::format("the bush's timer reads '{}'", shown));
        }
        return std::to_string((hours * 60 + minutes) * 60 + seconds);
    }
    if (detail == "label") {
        return Shown(bush->GetNode()->Find("Label"));
    }
    throw std::invalid_argument("no such reading of the berry bush: " + detail);
}

/// The dialogue on top: the "id" of its scene, or `none`.
std::string ReadDialogue(const std::string& detail) {
    if (detail != "id") {
        throw std::invalid_argument("no such reading of the dialogue: " + detail);
    }
    IPopup* top = NewPopupService::Instance()->ActivePopup();
    const auto* popup = top != nullptr ? top->GameObject()->GetComponent<CinematicPopup>() : nullptr;
    return popup != nullptr && popup->Cinematic() != nullptr ? popup->Cinematic()->cinematicId : "none";
}

/// `berry-tutorial`: what the village's berry tutorial will do, to see it on the village: its overlay with the
/// dialogue, and when that is done the bush's own tutorial.
void BerryTutorial(Driver& driver, const Words& /*words*/) {
    driver.Game();
    IPopupService* popups = NewPopupService::Instance();
    auto* overlay = popups->GetPopup<FtueBlimkberryHarvestAnimatorPopup>("FtueBlimkberryHarvestPopup");
    if (overlay == nullptr) {
        throw DriverError("there is no berry tutorial");
    }
    overlay->DoneAction.RemoveAll(overlay);
    overlay->DoneAction.Add(overlay, [overlay, popups] {
        overlay->DoneAction.RemoveAll(overlay);
        popups->ClosePopup(overlay);
        if (auto* bush = Scenes::FindComponent<CollectBlimkBerries>()) {
            bush->ShowFTUE();
        }
    });
    popups->OpenAndGoToFrontOfQueue(overlay);
}

/// `cinematic ID [KEY]`: plays a dialogue scene on the dialogue popup of that key ("CinematicPopup" unless named), as
/// the village's callers do, to see a scene that nothing in the village plays yet; the popup closes when it ends.
void PlayCinematic(Driver& driver, const Words& words) {
    driver.Game();
    const CinematicDatabase* catalogue = CinematicDatabase::Instance();
    const CinematicData* scene = catalogue != nullptr ? catalogue->GetCinematicData(words.Text(0)) : nullptr;
    if (scene == nullptr) {
        throw DriverError(fmt::format("there is no dialogue {}", words.Text(0)));
    }
    IPopupService* popups = NewPopupService::Instance();
    const std::string key = words.Count() > 1 ? words.Text(1) : "CinematicPopup";
    auto* popup = popups->GetPopup<CinematicPopup>(key, true);
    if (popup == nullptr) {
        throw DriverError(fmt::format("there is no dialogue popup {}", key));
    }
    popup->ResetPopup();
    popup->DoneEvent.RemoveAll(popup);
    popup->DoneEvent.Add(popup, [popup, popups] {
        popup->DoneEvent.RemoveAll(popup);
        popups->ClosePopup(popup);
    });
    popup->RunCinematic(scene);
    popups->OpenAndCloseOthers(popup);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["berry-tutorial"] = BerryTutorial;
    vocabulary.commands["cinematic"] = PlayCinematic;
    // `decorate ID COL ROW`: places a decoration as the drawer does, which the location's goal then counts.
    vocabulary.commands["decorate"] = [](Driver& driver, const Words& words) {
        driver.Run(fmt::format("place {} {} {}", words.Text(0), words.Integer(1), words.Integer(2)));
        CollectionPanesController::OnDecorationBuild.Invoke(words.Text(0), false);
    };
    vocabulary.readings["goal"] = ReadGoal;
    vocabulary.readings["bush"] = ReadBush;
    vocabulary.readings["dialogue"] = ReadDialogue;
});

} // namespace
} // namespace Vektal
