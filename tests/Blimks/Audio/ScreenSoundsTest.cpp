#include "BubbleShooterFramework/Audio/SoundEffectComponents.h"
#include "BubbleShooterFramework/Popups/IPopup.h"
#include "engine/Data/NodeBuilder.h"
#include "engine/Data/Resources.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Selectable.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using ScreenSounds = EngineTest;

/// The developers' tool scenes, which are no part of either hub.
bool IsTool(const std::string& file) {
    return file.starts_with("LevelEditor/") || file.starts_with("EventsEditor/") ||
           std::ranges::any_of(
               std::array{"BlimksLevelEditor", "EventsEditor", "DriverTargets", "KitSheet"},
               [&](std::string_view scene) { return file == fmt::format("Scenes/{}.scene.yaml", scene); });
}

/// Every scene and prefab of the game but the tools, as built from its file.
template <class Visit>
void ForEachFile(Visit visit) {
    for (const std::string& file : Resources::List("", ".yaml")) {
        if ((file.ends_with(".prefab.yaml") || file.ends_with(".scene.yaml")) && !IsTool(file)) {
            const std::unique_ptr<Node> root = NodeBuilder::BuildFile(file, file);
            visit(file, *root);
        }
    }
}

void ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (Node* child : node.Children()) {
        ForEachNode(*child, visit);
    }
}

TEST_F(ScreenSounds, EveryButtonClicks) {
    // Those whose press is answered by a sound of what it sets off: the super meter fires the super, and a chest's
    // tap bursts it open. A text field opens the keyboard.
    constexpr std::array answeredByTheirAction{"SuperMeter", "BlimkInBubbleRewardSequencePopup.prefab.yaml/Tap"};
    ForEachFile([&](const std::string& file, Node& root) {
        ForEachNode(root, [&](Node& node) {
            const std::string path = node.Path();
            const bool answered =
                std::ranges::any_of(answeredByTheirAction, [&](std::string_view end) { return path.ends_with(end); });
            for (const Selectable* widget : node.GetComponents<Selectable>()) {
                if (!widget->ClickSound() && !answered && dynamic_cast<const InputField*>(widget) == nullptr) {
                    ADD_FAILURE() << file << ": " << path << " makes no sound when pressed";
                }
            }
        });
    });
}

TEST_F(ScreenSounds, EveryPopupSoundsAsItComesAndGoes) {
    // A chest's popups sound from their own animation, and a character's first request or the berry tutorial with
    // their dialogue's first line. A tutorial card goes as what it points at is tapped, to that one's click.
    constexpr std::array ownSounds{"Chests/ChestPopup", "New_RewardSequencePopup", "StarChest_RewardPopup",
                                   "FtueBlimkDecorationRequestPopup", "FtueBlimkberryHarvestPopup"};
    constexpr std::array leaveToTheirTap{"FtueOnePanelPopup", "FtuePrelevelPopup", "FtueSuperFillPopup",
                                         "TutorialStep"};
    int popups = 0;
    for (const std::string& file : Resources::List("", ".prefab.yaml")) {
        const auto named = [&](const auto& names) {
            return std::ranges::any_of(names,
                                       [&](std::string_view name) { return file.find(name) != std::string::npos; });
        };
        if (IsTool(file) || file == "Popups/Dim.prefab.yaml" || named(ownSounds)) {
            continue;
        }
        const std::unique_ptr<Node> root = NodeBuilder::BuildFile(file, file);
        const auto components = root->GetComponents<Component>();
        const bool isPopup = std::ranges::any_of(components, [](Component* c) { return dynamic_cast<IPopup*>(c); });
        const auto* namedPopup = root->GetComponent<NamedPopup>();
        if (!isPopup && namedPopup == nullptr) {
            continue;
        }
        ++popups;
        const auto* effects = root->GetComponent<PopupSoundEffects>();
        const bool opens = (effects != nullptr && effects->OpeningSound()) || (namedPopup && namedPopup->ShowSound());
        const bool closes = (effects != nullptr && effects->ClosingSound()) || (namedPopup && namedPopup->HideSound());
        EXPECT_TRUE(opens) << file << " comes in silently";
        EXPECT_TRUE(closes || named(leaveToTheirTap)) << file << " goes silently";
    }
    EXPECT_GT(popups, 100);
}

} // namespace
} // namespace Vektal
