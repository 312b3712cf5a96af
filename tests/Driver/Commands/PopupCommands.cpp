#include "Blimks/Village/Collection/EntryPopups.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Rendering.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/StandInScreen.h"
#include "tests/Driver/Driver.h"
#include "tools/PopupBrowser/PopupPlaygroundController.h"

namespace Vektal {
namespace {

/// Long enough for what a popup brings in after its own entrance.
constexpr double SettleSeconds = 2.5;
/// The stand-in screen of a live-ops message.
constexpr std::string_view InAppMessage = "InAppMessage";

PopupPlaygroundController& OpenBrowser(Driver& driver) {
    if (!driver.HasBooted() || Scenes::ActiveName() != "PopupBrowser") {
        driver.Run("scene PopupBrowser");
    }
    driver.Step();
    return *Scenes::FindComponent<PopupPlaygroundController>();
}

void Show(Driver& driver, Ref<PopupPlaygroundController> browser, int index) {
    driver.WaitUntil([&] { return !browser->IsBusy(); }, "the last popup");
    browser->Select(index);
    driver.WaitUntil([&] { return !browser->IsBusy(); }, browser->Entries().at(index).key);
    driver.Wait(SettleSeconds);
}

/// A label that shows nothing was left for an opener to fill.
void ExpectFilled(const std::string& key) {
    const NamedPopup* named = NamedPopup::Top();
    const IPopup* popup = NewPopupService::Instance()->ActivePopup();
    Node* root = named != nullptr ? named->GetNode() : popup != nullptr ? popup->GameObject() : nullptr;
    if (root == nullptr) {
        throw DriverError(key + " did not open");
    }
    for (const Text* label : root->GetComponentsInChildren<Text>()) {
        if (label->IsEnabled() && label->GetText().empty() && label->GetComponentInParent<InputField>() == nullptr) {
            throw DriverError(label->GetNode()->Path() + " is empty: give it a sample (docs/popups.md)");
        }
    }
}

void ShowPopup(Driver& driver, const Words& words) {
    PopupPlaygroundController& browser = OpenBrowser(driver);
    const auto& entries = browser.Entries();
    const auto entry = std::ranges::find(entries, words.Text(0), &PopupPlaygroundController::Entry::key);
    if (entry == entries.end()) {
        throw DriverError("there is no popup " + words.Text(0));
    }
    Show(driver, &browser, static_cast<int>(entry - entries.begin()));
}

void ShowAllPopups(Driver& driver, const Words& words) {
    const auto entries = std::vector(OpenBrowser(driver).Entries());
    for (int index = 0; const auto& [key, isNamed] : entries) {
        driver.Output() << "popup " << key << '\n';
        // Each on a browser of its own, so that nothing that an earlier sample left behind (a tutorial's dialogue
        // that a reward starts) shows over it.
        driver.Run("scene PopupBrowser");
        driver.Wait(SettleSeconds);
        Show(driver, Scenes::FindComponent<PopupPlaygroundController>(), index++);
        if (words.Count() > 0) {
            const auto file = driver.Written(words.Text(0)) / (key + (isNamed ? ".named.png" : ".png"));
            std::filesystem::create_directories(file.parent_path());
            Rendering::Capture().Save(file);
        }
        ExpectFilled(key);
    }
}

std::string TopPopup(const std::string& /*detail*/) {
    // The live-ops service draws its messages over the whole game, popups and all.
    if (StandInScreen::Find(InAppMessage) != nullptr) {
        return std::string(InAppMessage);
    }
    const NewPopupService* service = NewPopupService::Instance();
    if (const PopupConfig* config = service->GetPopupConfig(service->ActivePopup());
        config != nullptr && service->ActivePopup() != nullptr) {
        return config->key;
    }
    const NamedPopup* named = NamedPopup::Top();
    return named != nullptr ? named->PopupName() : "none";
}

/// What has come to the front since the active scene loaded, one entry for each time a popup did.
struct Fronts {
    std::string scene;
    std::string top = "none";
    std::vector<std::string> keys;
};
PerRun<Fronts> fronts;

void NoteFront(Driver& driver) {
    if (!driver.HasBooted() || NewPopupService::Instance() == nullptr) {
        return;
    }
    // Every change of scene passes through an empty one, so a scene that loads again is seen to have changed.
    const std::string scene = Scenes::ActiveName();
    if (scene != fronts->scene) {
        *fronts = {.scene = scene};
    }
    const std::string top = TopPopup({});
    if (top != fronts->top) {
        fronts->top = top;
        if (top != "none") {
            fronts->keys.push_back(top);
        }
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["popup"] = ShowPopup;
    vocabulary.commands["popups"] = ShowAllPopups;
    vocabulary.readings["popup"] = TopPopup;
    // `fronts`: the popups that have come to the front since the scene loaded, in order, with commas, or "none".
    vocabulary.readings["fronts"] = [](const std::string& /*detail*/) {
        return fronts->keys.empty() ? std::string("none") : Strings::Join(fronts->keys, ",");
    };
    vocabulary.frameEnds.push_back(NoteFront);
    // `entry-popups`: how many popups of its own the village's entry has opened (`EntryPopups`).
    vocabulary.readings["entry-popups"] = [](const std::string& /*detail*/) {
        return std::to_string(EntryPopups::Count());
    };
});

} // namespace
} // namespace Vektal
