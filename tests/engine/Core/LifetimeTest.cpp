/*
 * Checks when components, handles, events, routines and tasks come alive, run and end, by
 * recording what a Probe is told and comparing the list. Probe notes its callbacks in a shared
 * list, and its coroutines note how far they got. Tests usually build probes, let a frame settle
 * them and clear the list, then run a counted number of frames. Those counts rest on a frame of a
 * sixtieth of a second, so a wait of 0.1 s ends in the sixth frame.
 */
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Data/Resources.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::ElementsAre;

// Emptied by a restart of the engine, which ARestartForgetsStatics relies on.
PerRun<std::vector<std::string>> calls;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual void Greet() = 0;
};

class Probe : public Component, public IGreeter {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Greet() override { Note("Greet"); }
    void Note(std::string_view what) const { calls->push_back(fmt::format("{} {}", GetNode()->Name(), what)); }

    // The action may stop this routine or destroy the probe. The body still runs on to its next
    // co_await, so "acted" is noted even then, while "went on" shows that the routine survived.
    Routine Do(double seconds, std::function<void()> action) {
        co_await Seconds(seconds);
        action();
        Note("acted");
        co_await NextFrame();
        Note("went on");
    }
    // Goes on when the whole inner routine has ended, its last NextFrame included, and not when
    // the action has run.
    Routine Nest(Ref<Probe> other) {
        co_await other->Do(0.1, [] {});
        Note("returned");
    }
    // An error in the input is thrown at the co_await, so neither "resumed" nor a result follows
    // it.
    Task<int> Double(Task<int> input) {
        const int value = co_await input;
        Note("resumed");
        co_return value * 2;
    }

    // Lets a test run code from inside the frame's update, where it may throw or start a routine.
    std::function<void()> onUpdate;

private:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

/// Notes, with the frame's number, where each kind of wait lets it go on.
Routine Watch(std::vector<std::string>* seen, const bool* released) {
    const auto note = [seen](std::string_view what) { seen->push_back(fmt::format("{} {}", what, Time::Frame())); };
    note("began");
    co_await EndOfFrame();
    note("end of frame");
    co_await EndOfFrame();
    note("end of frame");
    co_await NextFrame();
    note("next frame");
    co_await NextFixedStep();
    co_await NextFixedStep();
    note("second fixed step");
    co_await Until([released] { return *released; });
    note("released");
    co_await While([released] { return *released; });
    note("held");
}

/// Ends after `seconds` of scaled or of real time.
Routine Sleep(std::vector<std::string>* seen, double seconds, bool real) {
    co_await (real ? RealSeconds(seconds) : Seconds(seconds));
    seen->push_back(fmt::format("{} {}", real ? "real" : "scaled", Time::Frame()));
}

class Lifetime : public EngineTest {
protected:
    static Probe* Make(std::string name) { return Node::Create(std::move(name))->AddComponent<Probe>(); }
    // The frame lets Start and any pending Destroy happen, so that their notes are cleared and do
    // not mix with those under test.
    void Settle() {
        RunFrames();
        calls->clear();
    }
};

TEST_F(Lifetime, CallbacksComeInOrderAndWaitForActivation) {
    Register<Probe>();
    Node* node = Build("{name: A, Probe: {}, children: {B: {Probe: {}}, C: {active: false, Probe: {}}}}");
    // Building has already called Awake and OnEnable under the name "A(Clone)", so the new name
    // shows from Start on. C is inactive throughout and so gets no call, not even OnDestroy.
    node->SetName("A");
    EXPECT_THAT(*calls, ElementsAre("A(Clone) Awake", "B Awake", "A(Clone) OnEnable", "B OnEnable"));
    calls->clear();
    // Destroy waits for the frame: both probes still get their Start before they are disabled and
    // destroyed.
    Destroy(node);
    RunFrames();
    EXPECT_THAT(*calls, ElementsAre("A Start", "B Start", "A OnDisable", "B OnDisable", "A OnDestroy", "B OnDestroy"));
}

TEST_F(Lifetime, HandlesDieWithTheirSceneButPersistentNodesStay) {
    Resources::AddText("Scenes/Next.scene.yaml", "children: {Ground: {}}");
    const Ref<IGreeter> passing = Make("passing");
    const Ref<Probe> kept = Make("kept");
    Scenes::KeepAcrossScenes(kept->GetNode());

    // A load that fails must leave the current scene and its nodes alone.
    EXPECT_THROW(Await(Scenes::Load("Missing")), DataError);
    EXPECT_TRUE(passing);
    Await(Scenes::Load("Next"));

    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_NE(Scenes::Find("Ground"), nullptr);
    EXPECT_TRUE(kept);
    // If the new probe reuses the place of the destroyed one, the old handle must still be dead
    // and not point to the newcomer.
    Make("takes the freed slot");
    EXPECT_FALSE(passing);
    EXPECT_THROW(passing->Greet(), std::logic_error);
}

TEST_F(Lifetime, DispatchRunsOverASnapshotButNeverCallsTheDead) {
    Probe* removed = Make("removed");
    Probe* destroyed = Make("destroyed");
    Settle();
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        // Removed during the call, this listener is still in the snapshot and is called. The
        // destroyed one is in it too but must be skipped.
        event->Remove(removed, &Probe::Greet);
        DestroyImmediate(destroyed);
        // Frees the event while its own Invoke is running, so the rest of the dispatch may not
        // touch it.
        event.reset();
        // Drops the notes that destroying the probe has just made, leaving the list to what is
        // called from here on.
        calls->clear();
    });
    event->Add(removed, &Probe::Greet);
    event->Add(destroyed, &Probe::Greet);
    event->Invoke();
    EXPECT_THAT(*calls, ElementsAre("removed Greet"));
}

TEST_F(Lifetime, ARoutineMayEndItselfInAnyWay) {
    const std::vector<std::function<void(Probe*)>> endings{
        [](Probe* probe) { probe->StopAllRoutines(); },
        [](Probe* probe) { probe->GetNode()->SetActive(false); },
        [](Probe* probe) { DestroyImmediate(probe->GetNode()); },
        [](Probe* probe) { Destroy(probe); },
    };
    for (const auto& end : endings) {
        Probe* probe = Make("A");
        Settle();
        const RoutineHandle handle = probe->StartRoutine(probe->Do(0.1, [&] { end(probe); }));
        // The wait of 0.1 s takes six frames, so five are too few and the next five include both
        // the action and the frame after it.
        RunFrames(5);
        EXPECT_TRUE(calls->empty());
        RunFrames(5);
        EXPECT_THAT(*calls, testing::Contains("A acted"));
        EXPECT_THAT(*calls, testing::Not(testing::Contains("A went on")));
        EXPECT_FALSE(handle);
    }
}

TEST_F(Lifetime, ANestedRoutineReturnsAtOnceAndNeverOutlivesItsObject) {
    Probe* outer = Make("outer");
    Probe* inner = Make("inner");
    // A disabled component can still run a routine as long as its node is active.
    outer->SetEnabled(false);
    Settle();
    outer->StartRoutine(outer->Nest(inner));
    // The action comes in frame six and the inner routine ends in frame seven. The outer one must
    // return in that same frame.
    RunFrames(7);
    EXPECT_THAT(*calls, ElementsAre("inner acted", "inner went on", "outer returned"));

    const RoutineHandle handle = outer->StartRoutine(outer->Nest(inner));
    // The outer routine waits for one that can no longer end, so it must be ended too, without
    // noting "returned".
    DestroyImmediate(inner);
    calls->clear();
    RunSeconds(1);
    EXPECT_TRUE(calls->empty());
    EXPECT_FALSE(handle);
}

TEST_F(Lifetime, EachWaitLetsARoutineGoOnInItsPlaceInTheFrame) {
    Probe* probe = Make("A");
    Settle();
    std::vector<std::string> seen;
    bool released = false;
    bool started = false;
    probe->onUpdate = [&] {
        // Starts the routine in the first update alone, since this runs again in each later frame.
        if (!std::exchange(started, true)) {
            probe->StartRoutine(Watch(&seen, &released));
        }
    };
    // The number of the next frame to run. The expected frames below are counted from it, so frame
    // 0 is the one that starts the routine.
    const std::int64_t first = Time::Frame() + 1;
    const auto at = [&](std::string_view what, std::int64_t frame) {
        return fmt::format("{} {}", what, first + frame);
    };
    RunFrames(2);
    // A first EndOfFrame goes on in the frame it was asked in, the second one a frame later.
    EXPECT_THAT(seen, ElementsAre(at("began", 0), at("end of frame", 0), at("end of frame", 1)));
    // Two fixed steps of 0.02 s take two or three frames of a sixtieth.
    RunFrames(4);
    EXPECT_THAT(seen, testing::Contains(at("next frame", 2)));
    EXPECT_EQ(seen.back(), at("second fixed step", 4));
    // Frames 6 to 8 pass with the flag unset, so the wait can end in frame 9 at the earliest.
    RunFrames(3);
    released = true;
    RunFrames();
    EXPECT_EQ(seen.back(), at("released", 9));
    released = false;
    RunFrames();
    EXPECT_EQ(seen.back(), at("held", 10));

    seen.clear();
    Time::SetScale(0);
    probe->StartRoutine(Sleep(&seen, 0.1, false));
    probe->StartRoutine(Sleep(&seen, 0.1, true));
    RunFrames(10);
    // Frames 11 to 20 run at scale zero. Six of them make up 0.1 s of real time, while the scaled
    // wait makes no progress.
    EXPECT_THAT(seen, ElementsAre(at("real", 16)));
    Time::SetScale(1);
    RunFrames(7);
    // Scaled time moves again from frame 21, and its sixth frame is 26.
    EXPECT_THAT(seen, ElementsAre(at("real", 16), at("scaled", 26)));
}

TEST_F(Lifetime, TasksCarryValuesAndErrorsAndAreDroppedWithTheirOwner) {
    Probe* probe = Make("A");
    Probe* doomed = Make("doomed");
    const TaskSource<int> good;
    const TaskSource<int> bad;
    const Task<int> doubled = probe->Double(good.GetTask());
    const Task<int> failed = probe->Double(bad.GetTask());
    const Task<int> dropped = doomed->Double(good.GetTask());
    // Waits for a task whose owner is about to be destroyed. It belongs to a living probe, so it
    // must be told of the cancelling instead of waiting for ever.
    const Task<int> behindDropped = probe->Double(dropped);
    Destroy(doomed->GetNode());
    Settle();

    good.SetResult(21);
    bad.SetError(std::out_of_range("no"));
    // No frame has run since the result was set, so setting it must resume the waiting task at
    // once.
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_THROW(failed.Result(), std::out_of_range);
    EXPECT_THROW(Await(behindDropped), TaskCancelled);
    // Just one task got past its co_await with a value: the failed one and the one behind the
    // dropped one threw there, and the dropped one was not resumed.
    EXPECT_THAT(*calls, ElementsAre("A resumed"));
}

TEST_F(Lifetime, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    AllowError("boom");
    Make("thrower")->onUpdate = [] { throw std::runtime_error("boom"); };
    int updates = 0;
    Probe* other = Make("other");
    other->onUpdate = [&] { ++updates; };
    other->StartRoutine(other->Do(0, [] { throw std::runtime_error("boom"); }));
    const TaskSource<int> source;
    source.SetError(std::runtime_error("boom"));
    // Nobody keeps this task, so its error has no reader and must end up in the log.
    other->Double(source.GetTask());
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Logged("Update of Probe on thrower: boom"), 1);
    EXPECT_EQ(Logged("a routine of Probe on other: boom"), 1);
    EXPECT_EQ(Logged("a task: boom"), 1);
}

TEST_F(Lifetime, ARestartForgetsStatics) {
    static Event<> event;
    event.Add([] { FAIL(); });
    Make("A");
    RunFrames(3);
    Restart();
    // The event is a C++ static and outlives the restart, but its listener must be gone, or FAIL
    // would run.
    event.Invoke();
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(Time::Frame(), 0);
}

} // namespace
} // namespace Vektal
