/*
 * Registers the script commands and readings that play a bubble level with the pointer, and
 * defines the helpers for starting a level, waiting for a turn and shooting that other commands
 * share. The shooter is looked up afresh through CurrentShooter instead of being kept between
 * commands. A shot passes through Aim, which waits for the turn and presses, and then
 * ShootWithPointer, which releases; the aim commands stop after the press. The readings do not
 * wait, so they report the state of that moment.
 */
#include "tests/Driver/Commands/ShooterCommands.h"

#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Camera.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"
#include "tests/Driver/Target.h"

#include <fmt/ostream.h>

namespace Vektal {

namespace {

constexpr const char* GameplayScene = "NewBlimksGameplay";
/// Clear of the queue, whose tap would swap, and still on screen at the flattest angle.
constexpr float AimDistance = 4;

// Leaves the left button held; ShootWithPointer is what queues the release.
void Aim(Driver& driver, float degrees) {
    WaitForTurn(driver);
    const Vec2 target =
        CurrentShooter().GetBubbleQueue()->GetPositionOfSpawnPoint(0) + Direction(degrees) * AimDistance;
    // The queue's position is in world units but pointer events take screen points, hence the
    // conversion.
    const Vec2 point = Camera::Main()->WorldToScreen(target);
    Input::Queue(InputEvents::PointerMove{point});
    Input::Queue(InputEvents::PointerButton{point, MouseButton::Left, true});
    driver.Step(2);
}

/// As a practice level, which brings its own data. One that is refused shows why.
void PlayLevelFile(Driver& driver, const Words& words) {
    const std::filesystem::path file = driver.Resolve(words.Text(0));
    if (!Files::Exists(file)) {
        throw DriverError(fmt::format("there is no file {}", file.string()));
    }
    StartLevel(driver, words.Count() > 1 ? words.Text(1) : "",
               [&] { BaseGameInitializer::SetGymLevel([&] { return LevelText::ReadFile(file); }); });
}

/// "red+blue", or "colorless".
std::string ColorNames(BubbleColorMask mask) {
    // Without this case a mask with no colour would come out of the loop as an empty string.
    if (!HasColor(mask)) {
        return std::string(EnumName(BubbleColorMask::colorless));
    }
    std::string names;
    for (const BubbleColorMask color : GetEnumerable(mask)) {
        names += (names.empty() ? "" : "+") + std::string(EnumName(color));
    }
    return names;
}

void PrintBoard(Driver& driver, const Words& /*words*/) {
    // Prints one line per bubble: column, row, layer, type, mask as a number, then the mask's
    // colour names. It does not wait for the turn.
    for (const IBubble* bubble : CurrentShooter().GetBoard()->Cells()) {
        const BubbleColorMask mask = bubble->GetBubbleColorMask();
        fmt::print(driver.Output(), "{} {} {} {} {} {}\n", bubble->Col(), bubble->Row(), bubble->Layer(),
                   bubble->GetBubbleType(), static_cast<int>(mask), ColorNames(mask));
    }
}

/// Holds the aim in the direction whose path brings the front shot to rest in that cell, and prints it.
void AimAt(Driver& driver, const Words& words) {
    WaitForTurn(driver);
    const int col = words.Integer(0);
    const int row = words.Integer(1);
    const auto degrees = CurrentShooter().FindAngleTo(VectorHex::FromColumnRowCoordinates(col, row));
    // Checked before any pointer event is queued, so a cell that cannot be reached leaves the
    // pointer as it was.
    if (!degrees) {
        throw DriverError(fmt::format("no shot comes to rest in column {} of row {}", col, row));
    }
    // Only the printed angle is rounded to two decimals; Aim gets the full value.
    fmt::print(driver.Output(), "{:.2f}\n", *degrees);
    Aim(driver, *degrees);
}

std::string Outcome(const std::string& /*detail*/) {
    BubbleShooter& shooter = CurrentShooter();
    // The win is asked about only once the game is over, so an unfinished level reads "playing".
    return !shooter.GameIsOver() ? "playing" : shooter.IsGameWon() ? "won" : "lost";
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    commands["level-file"] = PlayLevelFile;
    commands["board"] = PrintBoard;
    commands["wait-turn"] = [](Driver& driver, const Words& /*words*/) { WaitForTurn(driver); };
    commands["aim"] = [](Driver& driver, const Words& words) { Aim(driver, static_cast<float>(words.Number(0))); };
    commands["aim-at"] = AimAt;
    commands["shoot"] = [](Driver& driver, const Words& words) {
        ShootWithPointer(driver, static_cast<float>(words.Number(0)));
        // ShootWithPointer returns one frame after the release, so this wait keeps the next
        // command from running before the next turn.
        WaitForTurn(driver);
    };
    auto& readings = vocabulary.readings;
    readings["outcome"] = Outcome;
    readings["shots"] = [](const std::string& /*detail*/) {
        return std::to_string(CurrentShooter().GetBubbleQueue()->BubbleCount());
    };
    readings["queue"] = [](const std::string& /*detail*/) {
        std::vector<std::string> bubbles;
        for (const IBubble* bubble : CurrentShooter().GetBubbleQueue()->Bubbles()) {
            bubbles.push_back(
                fmt::format("{}:{}", bubble->GetBubbleType(), static_cast<int>(bubble->GetBubbleColorMask())));
        }
        return Strings::Join(bubbles, " ");
    };
    // "bubbles.TYPE.MASK" counts those of that type and colour mask.
    readings["bubbles"] = [](const std::string& detail) {
        // A detail of "3.4" gives type "3" and mask "4". Without a dot the whole detail is the
        // type and the mask stays empty. An empty part matches everything, so ".4" counts that
        // mask in any type.
        const auto dot = detail.find('.');
        const std::string type = detail.substr(0, dot);
        const std::string mask = dot == std::string::npos ? "" : detail.substr(dot + 1);
        const std::vector<IBubble*> bubbles = CurrentShooter().GetBoard()->Cells();
        return std::to_string(std::ranges::count_if(bubbles, [&](const IBubble* bubble) {
            return (type.empty() || type == std::to_string(bubble->GetBubbleType())) &&
                   (mask.empty() || mask == std::to_string(static_cast<int>(bubble->GetBubbleColorMask())));
        }));
    };
});

} // namespace

void StartLevel(Driver& driver, const std::string& scene, const std::function<void()>& configure) {
    if (!driver.HasBooted()) {
        driver.SetFirstScene("EmptyScene");
    }
    driver.Game();
    // A scene change already under way must end before the level is configured and asked for.
    driver.WaitUntil([] { return !LoadingScreen::IsLoading(); }, "the end of the scene change");
    configure();
    BaseGameInitializer::PlayLevel(scene.empty() ? GameplayScene : scene);
    driver.WaitUntil([] { return !LoadingScreen::IsLoading(); }, "the level's scene");
    // A level that was refused has none.
    if (Scenes::FindComponent<BubbleShooter>() != nullptr) {
        WaitForTurn(driver);
    }
}

BubbleShooter& CurrentShooter() {
    // Looked up on each call, so callers should not hold the reference across a scene change.
    auto* shooter = Scenes::FindComponent<BubbleShooter>();
    if (shooter == nullptr) {
        throw DriverError("no level is being played");
    }
    return *shooter;
}

void WaitForTurn(Driver& driver) {
    driver.Game();
    Ref<BubbleShooter> shooter;
    driver.WaitUntil(
        [&] {
            // The lookup repeats until a shooter turns up, so the wait may begin before the
            // level's scene is there.
            if (!shooter) {
                shooter = Scenes::FindComponent<BubbleShooter>();
            }
            // Input may be on while a tutorial still locks shooting.
            return shooter && !LoadingScreen::IsLoading() &&
                   (shooter->GameIsOver() || (shooter->InputEnabled() && !shooter->GetBubbleQueue()->IsAnimating()));
        },
        "the next turn");
    // A player reads the tutorial's card away before anything else.
    if (Target::Find("Generic_InfoPopup/Panel/Tutorial")) {
        driver.Run("tap Generic_InfoPopup/Panel/Actions/GotIt");
        driver.Run("wait-gone Generic_InfoPopup");
        // Starts over once the card is gone, as the condition was met with the card still open; a
        // further card is handled the same way.
        WaitForTurn(driver);
    }
}

void ShootWithPointer(Driver& driver, float degrees) {
    Aim(driver, degrees);
    // Releases where the pointer already is, so the direction set by Aim is kept.
    Input::Queue(InputEvents::PointerButton{Input::MousePosition(), MouseButton::Left, false});
    driver.Step();
}

} // namespace Vektal
