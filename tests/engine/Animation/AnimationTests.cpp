/*
 * Runs clips, state machines and feedbacks on a small puppet and checks what they did to it. Each
 * test writes its animation as YAML, builds it with `Make` on a node that has a `Puppet` and a
 * child `Arm`, and then runs frames or advances the animator by hand. Calls from the animation end
 * up in the puppet's `notes`, one string that shows both their order and their number. Sixty
 * frames make a second, so the numbers expected can be worked out from the YAML.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Animation/FeedbackPlayer.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

/// Has one field of each kind, and notes what is done to it.
class Puppet : public Component, public IClipHost {
public:
    // The names given here are the ones the YAML uses, as in `Puppet.face` for a track and
    // `Puppet.Note` for a call.
    static void Describe(Fields<Puppet>& fields) {
        fields.Add("color", &Puppet::color);
        fields.Add("face", &Puppet::face);
        fields.Method("Note", &Puppet::Note);
        fields.Method("Vanish", &Puppet::Vanish);
    }

    // Every clip lasts half a second, which sets how long a state such as `Dance` runs when it
    // gives no length of its own.
    [[nodiscard]] std::optional<float> ClipLength(std::string_view /*clip*/) const override { return 0.5f; }
    // A looping clip is noted with a star, so "Sway* " tells a loop from a single play.
    void PlayClip(std::string_view clip, bool loop, float /*speed*/, float /*fadeSeconds*/) override {
        notes += fmt::format("{}{} ", clip, loop ? "*" : "");
    }
    void Note(const std::string& note) { notes += note + " "; }
    void Vanish() { GetNode()->SetActive(false); }

    Color color;
    std::string face;
    std::string notes;
};

class NoteVisit : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override { animator.GetComponent<Puppet>()->Note("in"); }
    void OnStateExit(Animator& animator) const override { animator.GetComponent<Puppet>()->Note("out"); }
};

class AnimationTest : public EngineTest {
protected:
    // The types have to be registered before any YAML that names them is built.
    AnimationTest() { Register<Puppet, NoteVisit>(); }

    // The added text continues the root node, so its keys must start at the left margin.
    void Make(const std::string& yaml) {
        m_node = Build("Puppet: {}\nchildren: {Arm: {at: [1, 2]}}\n" + yaml);
        m_puppet = m_node->GetComponent<Puppet>();
        m_animator = m_node->GetComponent<Animator>();
    }

    Ref<Node> m_node;
    Ref<Puppet> m_puppet;
    Ref<Animator> m_animator;
};

TEST_F(AnimationTest, AClipDrivesNodesFieldsCallsAndSounds) {
    std::vector<std::string> sounds;
    SoundRequests::PlayEvent.Add([&](AudioClip clip) { sounds.push_back(clip.Id()); });
    Make(R"(
ClipPlayer:
  clip:
    length: 1
    tracks:
      Arm:at.x: [0, 10]
      Arm:active: {0: true, 0.9: false}
      alpha: [1, 0]
      Puppet.face: {0: calm, 0.4: glad}
    events: {0.2: {call: Puppet.Note, with: early}, 1: {call: Puppet.Note, with: last}}
    sounds: {0: Common/Button})");
    EXPECT_EQ(m_puppet->face, "calm") << "the first pose shows before any frame";
    // Half of the one-second clip: `at.x` is half way from 0 to 10, alpha is half way from 1 to 0,
    // the face changed at 0.4, and the arm stays active until 0.9. Its y has no track and keeps
    // its 2.
    RunFrames(30);
    Node* arm = m_node->Find("Arm");
    EXPECT_NEAR(arm->LocalPosition().x, 5, 0.01f);
    EXPECT_EQ(arm->LocalPosition().y, 2);
    EXPECT_NEAR(m_puppet->color.a, 0.5f, 0.01f);
    EXPECT_EQ(m_puppet->face, "glad");
    EXPECT_TRUE(arm->IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(arm->IsActiveSelf());
    EXPECT_FALSE(m_node->GetComponent<ClipPlayer>()->IsPlaying());
    // The last event lies exactly on the clip's end and must still fire, once.
    EXPECT_EQ(m_puppet->notes, "early last ");
    EXPECT_EQ(sounds, std::vector<std::string>{"Common/Button"});
}

TEST_F(AnimationTest, AClipFinishedEarlyShowsItsLastPoseAndFiresWhatWasLeftOnce) {
    Make(R"(
ClipPlayer:
  onFinished: {call: Puppet.Note, with: done}
  clip:
    length: 1
    tracks:
      Arm:active: {0: true, 0.9: false}
    events: {0.2: {call: Puppet.Note, with: early}, 1: {call: Puppet.Note, with: last}})");
    auto* player = m_node->GetComponent<ClipPlayer>();
    RunSeconds(0.5);
    EXPECT_TRUE(m_node->Find("Arm")->IsActiveSelf());
    // At 0.5 the early event has fired already. Finishing jumps to the pose at 1, which hides the
    // arm, then fires "last" and `onFinished`. The second call must add nothing.
    player->Finish();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(m_node->Find("Arm")->IsActiveSelf());
    player->Finish();
    RunSeconds(1);
    EXPECT_EQ(m_puppet->notes, "early last done ");
}

TEST_F(AnimationTest, ARelativeLoopFollowsANodeThatCodeMovesAndNeverDrifts) {
    Make("ClipPlayer: {clip: Animations/Bob, strength: 10}");
    RunFrames(20);
    m_node->SetLocalPosition({50, 100});
    RunFrames(10);
    // The clip's offset, 10 at this moment, is added to wherever code has put the node: 100 + 10.
    EXPECT_NEAR(m_node->LocalPosition().y, 110, 0.01f);
    // If a restart took the raised position as its new base, each round would add 10 and the node
    // would end at 140.
    for (int restart = 0; restart < 3; ++restart) {
        m_node->SetActive(false);
        m_node->SetActive(true);
        RunFrames(150);
    }
    EXPECT_NEAR(m_node->LocalPosition().y, 110, 0.01f);
    EXPECT_EQ(m_node->LocalPosition().x, 50);
}

TEST_F(AnimationTest, ALoopFiresItsEventsOnceEachTimeRoundEvenInOneLongStep) {
    Make("Animator: {controller: {states: {A: {length: 1, loop: true, events: {0.5: {call: Puppet.Note, with: x}}}}}}");
    // One step of 2.6 passes the event at 0.5, 1.5 and 2.5, hence three notes.
    m_animator->Advance(2.6f);
    EXPECT_EQ(m_puppet->notes, "x x x ");
}

// `Off` comes first and is where the machine starts. `to` lists transitions with their conditions,
// `next` is taken when a state has run its length, and `any` applies whatever the current state
// is. `Flinch` switches off its own node through `Vanish`.
constexpr const char* Machine = R"(
Animator:
  controller:
    parameters: {IsOn: false, Poke: trigger, Level: 0}
    states:
      Off: {to: {Grow: IsOn and Level < 2, Dance: Level == 5 or Level == 7}}
      Grow: {length: 0.5, tracks: {scale: [2, 4]}, behaviours: [NoteVisit], next: Idle}
      Idle: {to: {Off: not IsOn}}
      Dance: {play: Jig, next: Sway}
      Sway: {play: Sway, loop: true, fade: 0.2, tracks: {"Arm:at": {0: [11, 2]}}}
      Flinch: {length: 0.1, events: {0.1: Vanish}}
    any: {Flinch: Poke and IsOn})";

TEST_F(AnimationTest, StatesFollowTheirConditionsAndPutBackWhatTheyMoved) {
    Make(Machine);
    RunSeconds(1);
    EXPECT_TRUE(m_animator->IsFinished());
    m_animator->SetBool("IsOn", true);
    EXPECT_FALSE(m_animator->IsFinished()) << "a transition is about to be taken";
    // Fifteen frames are 0.25 seconds, half of `Grow`, so the scale is half way from 2 to 4.
    RunFrames(15);
    EXPECT_EQ(m_animator->StateName(), "Grow");
    EXPECT_NEAR(m_animator->NormalizedTime(), 0.5f, 0.01f);
    EXPECT_NEAR(m_node->LocalScale().x, 3, 0.01f);

    // A disabled animator stands still: after a whole second `Grow` has not been left, and it goes
    // on from there when enabled.
    m_animator->SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(m_puppet->notes, "in ");
    m_animator->SetEnabled(true);
    RunSeconds(1);
    EXPECT_EQ(m_animator->StateName(), "Idle");
    EXPECT_EQ(m_puppet->notes, "in out ");
    // `Idle` has no scale track, so the scale from before `Grow` comes back.
    EXPECT_EQ(m_node->LocalScale(), Vec2(1));
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndDeactivationResetsEverything) {
    Make(Machine);
    m_animator->SetTrigger("Poke");
    // `Flinch` also needs `IsOn`, so the trigger stays set and nothing moves yet.
    RunFrames(5);
    EXPECT_EQ(m_animator->StateName(), "Off");
    m_animator->SetBool("IsOn", true);
    // A step of no time still takes a transition. `Grow` and `Flinch` are both possible now, and
    // the one under `any` wins. Taking it uses up the trigger.
    m_animator->Advance(0);
    EXPECT_EQ(m_animator->StateName(), "Flinch");
    EXPECT_FALSE(m_animator->GetBool("Poke"));

    RunSeconds(1);
    ASSERT_FALSE(m_node->IsActiveSelf());
    m_node->SetActive(true);
    RunFrames(5);
    // Switching the node off put the machine back to its first state and `IsOn` to its default.
    // Otherwise it would be in `Grow` by now.
    EXPECT_EQ(m_animator->StateName(), "Off");
    EXPECT_FALSE(m_animator->GetBool("IsOn"));
}

TEST_F(AnimationTest, AHostPlaysAStatesClipAndGivesItItsLength) {
    Make(Machine);
    m_animator->SetInteger("Level", 7);
    RunSeconds(0.4);
    EXPECT_EQ(m_puppet->notes, "Jig ");
    // `Jig` has run 0.4 of the host's 0.5 seconds, so `Sway` must follow within the next 0.2.
    ASSERT_TRUE(RunUntil([&] { return m_animator->IsInState("Sway"); }, 0.2));
    EXPECT_EQ(m_puppet->notes, "Jig Sway* ");
    RunFrames(5);
    EXPECT_TRUE(m_animator->IsInTransition());
    EXPECT_NEAR(m_node->Find("Arm")->LocalPosition().x, 6, 0.01f) << "half way through the cross-fade";
    RunSeconds(2);
    // Normalized time counts whole rounds and does not wrap: over 2 seconds of a half-second loop
    // give more than 4.
    EXPECT_GT(m_animator->NormalizedTime(), 4);
}

TEST_F(AnimationTest, MistakesInTheDataAreNamedWhenItLoads) {
    // Each pair is a set of states and a piece of text that the error must contain. Where `B`
    // holds the mistake, the machine starts in `A`, so it has to be found without `B` ever being
    // played.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{A: {next: B}}", "no state \"B\""},
        {"{A: {to: {A: Typo}}}", "no parameter \"Typo\""},
        {"{A: {lenght: 1}}", "lenght"},
        {"{A: {tracks: {scale: [1, 2]}}}", "length"},
        {"{A: {sounds: {0: No/Such}}}", "No/Such"},
        {"{A: {}, B: {tracks: {\"Leg:scale\": 1}}}", "no node \"Leg\""},
        {"{A: {}, B: {tracks: {wobble: 1}}}", "wobble"},
    };
    for (const auto& [states, complaint] : cases) {
        try {
            Make("Animator: {controller: {states: " + states + "}}");
            m_animator->CheckClips();
            // Reached only when the faulty data was accepted.
            ADD_FAILURE() << states;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimationTest, FeedbacksKeepTheirDelaysAndCooldowns) {
    Make(R"(
FeedbackPlayer:
  feedbacks:
    - CallFeedback: {delay: 0.5, calls: {call: Puppet.Note, with: late}}
    - CallFeedback: {cooldown: 5, calls: {call: Puppet.Note, with: once}}
    - WobbleFeedback: {shake: 3, seconds: 2})");
    auto* player = m_node->GetComponent<FeedbackPlayer>();
    player->PlayFeedbacks();
    RunSeconds(1);
    // The second play comes after 1 second, inside the cooldown of 5, so "once" is not noted
    // again. "late" starts a new delay of 0.5, which the stop two frames later cancels. The stop
    // also ends the wobble and puts the node back.
    player->PlayFeedbacks();
    RunFrames(2);
    EXPECT_GT(glm::length(m_node->Position()), 1);
    player->StopFeedbacks();
    RunSeconds(1);
    EXPECT_EQ(m_puppet->notes, "once late ");
    EXPECT_NEAR(glm::length(m_node->Position()), 0, 0.001f);
}

} // namespace
} // namespace Vektal
