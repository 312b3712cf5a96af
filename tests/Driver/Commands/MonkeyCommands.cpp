/*
 * Plays the game at random for the `monkey` command and ends with a DriverError when a balance
 * turns negative or there is no way on. Each act draws one habit by weight, lets some frames run,
 * restarts the game if it asked to quit, and then checks the balances and the popup in front. The
 * draws share one seeded source, so an added or reordered draw changes what follows for a given
 * seed.
 */
#include "engine/Core/Scenes.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Selectable.h"
#include "engine/Util/Random.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "tests/Driver/Target.h"

namespace Vektal {
namespace {

/// A careless player: mostly taps on what can be pressed, and now and then anything else that can happen to the game.
class Monkey {
public:
    // Without a seed the source starts from 0, so an unseeded run draws like one given seed 0.
    explicit Monkey(Driver& driver) : m_driver(driver), m_random(driver.NextOptions().seed.value_or(0)) {}

    void Act() {
        int draw = m_random.Range(0, std::transform_reduce(Habits.begin(), Habits.end(), 0, std::plus(),
                                                           [](const Habit& habit) { return habit.weight; }));
        // The predicate lowers the draw as it goes, so the habits must be visited in order, once
        // each. A draw of 50 drops to 5 after the weight 45 and to -30 after 35, which picks
        // TapAnywhere; a draw of 44 falls to -1 at once and picks TapWidget.
        const auto habit = std::ranges::find_if(Habits, [&](const Habit& each) { return (draw -= each.weight) < 0; });
        (this->*habit->act)();
        m_driver.Step(m_random.Range(1, LongestPauseFrames));
        // Asked after the frames have run, so that a quit requested during them is seen too.
        if (Engine::IsQuitRequested()) {
            m_driver.Restart();
        }
        CheckBalances();
        CheckWayOut();
    }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr int LongestPauseFrames = 24;
    static constexpr double StuckSeconds = 60;
    static constexpr int FramesBetweenLooks = 30;
    /// A popup that stays in front for this many steps, through hundreds of taps on what it offers and its back
    /// key, has no way out.
    static constexpr int StuckSteps = 3000;
    static const std::array<Habit, 6> Habits;

    static std::vector<Vec2> Pressables() {
        std::vector<Vec2> points;
        for (const Selectable* widget : Scenes::FindComponents<Selectable>()) {
            const Vec2 point = EventSystem::ScreenCenterOf(*widget->GetNode());
            // The centre alone decides, since TapWidget presses there: a widget whose middle is
            // off the screen or out of reach is left out even if an edge shows.
            if (EventSystem::IsEnabled() && widget->AcceptsInput() && Screen::Bounds().Contains(point) &&
                EventSystem::IsReachable(*widget->GetNode())) {
                points.push_back(point);
            }
        }
        return points;
    }

    Vec2 Anywhere() { return Screen::Size() * Vec2(m_random.Value(), m_random.Value()); }

    void TapWidget() {
        auto points = Pressables();
        // A screen may want a tap or a shot instead of a button, so it gets those while the monkey waits.
        for (double waited = 0; points.empty(); waited += FramesBetweenLooks * Driver::FrameSeconds) {
            // The wait is counted in stepped frames, not real seconds, so a slow machine does not
            // bring the limit nearer.
            if (waited > StuckSeconds) {
                throw DriverError(fmt::format("the game is stuck in {}: nothing answers", Scenes::ActiveName()));
            }
            TapAnywhere();
            m_driver.Step(FramesBetweenLooks);
            points = Pressables();
        }
        TapAt(m_driver, m_random.Pick(points));
    }
    void TapAnywhere() { TapAt(m_driver, Anywhere()); }
    void Drag() {
        // Drawn on its own line so that the start comes before the end, whichever order the
        // compiler evaluates call arguments in.
        const Vec2 from = Anywhere();
        DragBetween(m_driver, from, Anywhere());
    }
    void Type() {
        // Escape fills two of the five places, so that it comes up more often than another key.
        static constexpr std::array keys{Key::Escape, Key::Escape, Key::Space, Key::Return, Key::Alpha3};
        PressKey(m_driver, m_random.Pick(keys));
    }
    void LookAway() {
        constexpr int longestMinutes = 45;
        if (!std::exchange(m_lookedAway, true)) {
            // A cloud request under way while the time jumps arrives outside the store's time window and is rightly
            // refused; the record stays on the device and the next save, signed when it is sent, takes it up.
            m_driver.AllowError("AWS: Save Unsuccessful");
            m_driver.AllowError("syncing player data failed");
        }
        m_driver.Run("background");
        // The clock moves while the game is in the background, so the game meets the jump on its
        // return.
        m_driver.Run(fmt::format("clock {}", m_random.Range(0, longestMinutes)));
        m_driver.Run("foreground");
    }
    void UpsetServices() {
        // A failing service is rightly logged as an error; from here on only exceptions count.
        m_driver.AllowError("");
        const auto services = EnumValues<Service>();
        const auto modes = EnumValues<ServiceMode>();
        // Resets every service first, so that upsets do not pile up and at most one service is out
        // of order.
        ServiceSwitch::SetAll(ServiceMode::Ok);
        const Service service = m_random.Pick(services);
        ServiceSwitch::Set(service, m_random.Pick(modes));
    }

    void CheckBalances() {
        static constexpr std::array<std::pair<const char*, const char*>, 10> balances{{{"coins", ""},
                                                                                       {"hearts", ""},
                                                                                       {"booster", "AimLine"},
                                                                                       {"booster", "Dragonfly"},
                                                                                       {"booster", "ExtraBubbles"},
                                                                                       {"booster", "RainbowBubble"},
                                                                                       {"booster", "HorizontalZap"},
                                                                                       {"booster", "VerticalWhirl"},
                                                                                       {"booster", "ColorClear"},
                                                                                       {"booster", "UnlimitedLives"}}};
        const auto& readings = Vocabulary::Get().readings;
        for (const auto& [key, detail] : balances) {
            // Readings are text, so a negative balance shows by its leading minus: "-1" throws and
            // "0" passes. The two tests before it keep a reading from being asked too early or
            // looked up when it does not exist.
            if (m_driver.HasBooted() && readings.contains(key) && readings.at(key)(detail).starts_with('-')) {
                throw DriverError(fmt::format("{} {} fell below zero", key, detail));
            }
        }
    }

    void CheckWayOut() {
        const auto& readings = Vocabulary::Get().readings;
        if (!m_driver.HasBooted() || !readings.contains("popup")) {
            return;
        }
        std::string screen = fmt::format("{} under {}", readings.at("popup")(""), Scenes::ActiveName());
        // A change of popup or scene sets the count to 0, and each later act on the same screen
        // adds one, so the throw comes on the 3001st repeat. While no popup shows, the "none "
        // prefix stops the count from rising.
        if (screen != m_screen) {
            m_screen = std::move(screen);
            m_stepsOnScreen = 0;
        } else if (!m_screen.starts_with("none ") && ++m_stepsOnScreen > StuckSteps) {
            throw DriverError(fmt::format("the game is stuck: the popup {} stayed for {} steps", m_screen, StuckSteps));
        }
    }

    Driver& m_driver;
    RandomSource m_random;
    bool m_lookedAway = false;
    std::string m_screen;
    int m_stepsOnScreen = 0;
};

// The weights add up to 100 and so read as percentages, but Act sums them itself and another total
// works too. A further habit needs the array size raised here and in the class.
const std::array<Monkey::Habit, 6> Monkey::Habits{{{45, &Monkey::TapWidget},
                                                   {35, &Monkey::TapAnywhere},
                                                   {12, &Monkey::Drag},
                                                   {5, &Monkey::Type},
                                                   {2, &Monkey::LookAway},
                                                   {1, &Monkey::UpsetServices}}};

// One monkey serves the whole command, so its random sequence and stuck count carry over from act
// to act, even across a restart.
const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["monkey"] = [](Driver& driver, const Words& words) {
        Monkey monkey(driver);
        for (int left = words.Integer(0); left > 0; --left) {
            driver.Game();
            monkey.Act();
        }
    };
});

} // namespace
} // namespace Vektal
