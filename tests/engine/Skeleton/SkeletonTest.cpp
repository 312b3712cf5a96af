/*
 * Drives a two-armed puppet, built from an atlas table and a text rig, through playback, fading,
 * bone placement, drawing and error reporting. Tracks play and queue clips and raise completion
 * and cue events, which the fixture records in one list in the order they come. A pose is
 * evaluated from the tracks, and the skeleton data then places the bones from that pose. Time
 * moves either with the engine's frames or by advancing the tracks directly.
 */
#include "engine/Skeleton/Skeleton.h"

#include "engine/Animation/Animator.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Util/Strings.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

// Two 40 px squares standing on the origin, each from the top of its own page.
constexpr std::string_view Atlas = "Plain/Body\tplain\t1\t4\t0\t0\t1\t3\t40\t40\t0.5\t0\t0\t0\t0\t0\t0\n"
                                   "Fancy/Body\tfancy\t1\t4\t0\t0\t1\t3\t40\t40\t0.5\t0\t0\t0\t0\t0\t0\n";

// Tests address bones by their order here: root 0, left 1, right 2, hand 3. Error checks replace
// exact pieces of this text and count its lines, including the empty first one, so edits here must
// be matched there. A clip named by "like" must stand earlier, as Slide does before Lift.
constexpr std::string_view Puppet = R"(
rig:
  bones:
    root: {}
    left: { parent: root, at: [-10, 0], mirror: true }
    right: { parent: root, at: [10, 0] }
    hand: { parent: right, at: [30, 0], level: true }
  slots:
    body: { bone: root, pictures: [Body, Shut] }
  clips:
    Rest: { length: 1, events: { 0.5: Half } }
    Slide: { length: 1, root: { move: { 1 Linear: [100, 0] } } }
    Lift: { like: Slide, left right: { turn: { 0: 90 } }, body: { show repeat: { 0.1: Shut, 0.2: Body } } }
    Spin: { length: 1, root: { turn: { 0: 350 } } }
skins:
  Plain: [Plain]
  Fancy: [Fancy]
)";

Sprite Page(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The first two pixels are opaque and the last two transparent, so a picture read from the
    // wrong end of the page would not show its colour.
    return Sprite::FromBitmap({1, 4, {red, green, blue, 255, red, green, blue, 255, 0, 0, 0, 0, 0, 0, 0, 0}});
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        m_skeleton = Node::Create("Puppet")->AddComponent<Skeleton>();
        // Only the plain page is supplied; the Fancy skin has nothing to draw until its page is
        // given.
        m_skeleton->SetBuiltData(SkeletonData::Build(Atlas, Puppet, {{"plain", Page(255, 0, 0)}}));
        Tracks().Completed.Add([this](const TrackEntry& entry) { m_heard.push_back(entry.Name()); });
        Tracks().CueReached.Add([this](const std::string& cue) { m_heard.push_back(cue); });
    }

    SkeletonTracks& Tracks() { return m_skeleton->Tracks(); }
    // Evaluating does not advance time, so a test can look at the same moment repeatedly.
    SkeletonPose Pose() {
        SkeletonPose pose;
        Tracks().Evaluate(pose);
        return pose;
    }
    std::string Heard() const { return Strings::Join(m_heard, " "); }

    Ref<Skeleton> m_skeleton;
    std::vector<std::string> m_heard;
};

TEST_F(SkeletonTest, AClipCompletesOnceAndALoopEachTimeRound) {
    Tracks().Play("Slide", false);
    Tracks().Queue("Rest", true);
    RunSeconds(3.2);
    // Slide ends at 1 s, then the looping Rest gives Half at 1.5 and 2.5 and completes at 2 and 3.
    EXPECT_EQ(Heard(), "Slide Half Rest Half Rest");

    m_heard.clear();
    Tracks().Queue("Lift", true);
    Tracks().Play("Slide", false)->time = 0.9f;
    RunSeconds(0.2);
    EXPECT_EQ(Heard(), "Slide");
    RunSeconds(2);
    EXPECT_EQ(Heard(), "Slide") << "playing drops the queue, and an ended clip is not completed again";
    EXPECT_FLOAT_EQ(Pose().bones[0].move.x, 100);
}

TEST_F(SkeletonTest, ACompletionHandlerMayChangeTheTracksOrTheData) {
    Tracks().Play("Slide", false);
    Tracks().Queue("Lift", true);
    Tracks().Completed.Add([this](const TrackEntry& entry) {
        if (entry.Name() == "Slide") {
            // The fixture's own handler was added first, so "Slide" is already recorded here.
            // Clearing also drops the queued Lift, which is why it is never heard.
            Tracks().ClearAll();
            Tracks().Play("Spin", false);
            Tracks().Queue("Rest", false);
            // At speed 0 this loop never reaches its end; otherwise its completion would run this
            // branch again.
            Tracks().Play("Slide", true, 5)->speed = 0;
        }
    });
    // The data is replaced while Rest is raising its cue at 2.5 s. That empties the tracks, so
    // Rest never completes.
    Tracks().CueReached.Add(
        [this](const std::string&) { m_skeleton->SetBuiltData(SkeletonData::Build(Atlas, Puppet, {})); });
    RunSeconds(4);
    EXPECT_EQ(Heard(), "Slide Spin Half");
    EXPECT_EQ(Tracks().Current(), nullptr);
}

TEST_F(SkeletonTest, ChangesFadeFromTheLastPoseTheShortWayRound) {
    Tracks().SetMixSeconds(0.2f);
    Tracks().Play("Spin", true);
    Tracks().Play("Slide", false, 1);
    EXPECT_FLOAT_EQ(Pose().bones[0].turn, 350) << "the first clips have nothing to fade from";

    Tracks().Advance(1);
    Tracks().ClearAll();
    // Half of the 0.2 s mix has passed, so the move is halfway from 100 to 0. The turn of 350
    // counts as -10 and gives -5, where the long way round would give 175.
    Tracks().Advance(0.1f);
    EXPECT_NEAR(Pose().bones[0].move.x, 50, 0.01);
    EXPECT_NEAR(Pose().bones[0].turn, -5, 0.01);

    // Ends the fade at once, with no time advanced.
    m_skeleton->SetToSetupPose();
    EXPECT_FLOAT_EQ(Pose().bones[0].move.x, 0);
}

TEST_F(SkeletonTest, BonesCarryTheirPicturesAboutTheJoints) {
    // At 0.55 s the move borrowed from Slide has carried the root to x 55. The pictures repeat
    // every 0.2 s, so this is 0.15 into a round, between Shut at 0.1 and Body at 0.2.
    Tracks().Play("Lift", false)->time = 0.55f;
    std::vector<Affine> bones;
    m_skeleton->GetData()->Place(Pose(), bones);

    const auto missesBy = [&](std::size_t bone, Vec2 drawnAt, Vec2 wanted) {
        return glm::distance(bones[bone].Point(drawnAt), wanted);
    };
    // The right joint moves from x 10 to 65, and a point drawn 20 beyond it swings up to (65, 20).
    // The hand's joint lies at exactly that point, because its position is measured from the
    // puppet's origin and not from its parent.
    EXPECT_LT(missesBy(2, {30, 0}, {65, 20}), 0.01);
    EXPECT_LT(missesBy(1, {-30, 0}, {45, 20}), 0.01) << "a mirrored bone turns the other way";
    EXPECT_LT(missesBy(3, {30, 50}, {65, 70}), 0.01) << "a level bone stays upright";
    EXPECT_EQ(Pose().slots[0].picture, 1U);
}

TEST_F(SkeletonTest, DrawsItsSkinFromItsOwnPagesInTheWorldAndInUi) {
    Screen::SetWindowSize(Screen::ReferenceSize / 4.0f);
    Build("{ tag: MainCamera, Camera: { clear: '#000000' } }");
    const auto colorAt = [](Vec2 pixels) {
        // Offsets are in reference pixels from the screen centre with y up, while the capture
        // counts y downwards at a quarter of the size.
        const Vec2 point = (Screen::ReferenceSize / 2.0f + pixels * Vec2(1, -1)) / 4.0f;
        return Rendering::Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};

    // The cast gives both list elements one type, which the loop needs to deduce the list. The
    // same offsets must hold without a parent and under a canvas.
    for (Node* parent : {static_cast<Node*>(nullptr), Build("Canvas: {}")}) {
        m_skeleton->GetNode()->SetParent(parent, false);
        RunFrames();
        EXPECT_EQ(colorAt({0, 30}), red);
        EXPECT_EQ(colorAt({0, 50}), Color::Black());
    }

    m_skeleton->SetSkin("Fancy");
    EXPECT_EQ(colorAt({0, 30}), Color::Black()) << "its page has not come yet";
    m_skeleton->ReplacePage("fancy", Page(0, 255, 255));
    // The tint multiplies the page: cyan times blue leaves blue, whereas the red page would come
    // out black.
    m_skeleton->SetColor(blue);
    EXPECT_EQ(colorAt({0, 30}), blue);
}

TEST_F(SkeletonTest, AnAnimatorPlaysItsClips) {
    Node* boss = Instantiate(Prefab::Load("Characters/Boss"));
    auto* animator = boss->GetComponent<Animator>();
    SkeletonTracks& tracks = boss->GetComponent<Skeleton>()->Tracks();
    const auto reaches = [&](std::string_view clip) {
        return RunUntil([&] { return tracks.Current() != nullptr && tracks.Current()->Name() == clip; }, 5);
    };

    // Short-circuiting makes the order count: Idle is awaited only once Intro has been seen.
    EXPECT_TRUE(reaches("Intro") && reaches("Idle"));
    animator->SetTrigger("GetHitState");
    // Set before the hit plays out, so that the boss goes on to LowHealth afterwards.
    animator->SetInteger("WhichIdle", 1);
    EXPECT_TRUE(reaches("GetHit") && animator->IsInState("Get Hit"));
    EXPECT_TRUE(reaches("LowHealth"));
    animator->SetTrigger("DeathState");
    EXPECT_TRUE(reaches("Death"));
    animator->SetTrigger("GetHitState");
    EXPECT_FALSE(reaches("GetHit")) << "a late hit must not bring the boss back";
}

TEST_F(SkeletonTest, MistakesAreReported) {
    // Each row holds the text to replace, the mistake put in its place, and a part of the expected
    // message.
    const std::array<std::array<std::string_view, 3>, 6> mistakes{{
        {"left right:", "left rihgt:", "skeleton:13"},
        {"0.1: Shut", "0.1: Shot", "no picture \"Shot\""},
        {"like: Slide", "like: Spin", "no clip \"Spin\" before"},
        {"[100, 0]", "[100]", "list of 2 numbers"},
        {"Spin: { length: 1,", "Spin: {", "needs a length"},
        {"[Fancy]", "[Fnacy, Plain]", "comes from \"Fnacy\""},
    }};
    for (const auto& [right, wrong, message] : mistakes) {
        try {
            SkeletonData::Build(Atlas, Strings::Replace(Puppet, right, wrong), {});
            // Records a failure without leaving the loop, so the remaining mistakes are still
            // tried.
            ADD_FAILURE() << wrong << " was accepted";
        } catch (const DataError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), message)) << error.what();
        }
    }
    EXPECT_THROW(SkeletonData::Build("Plain/Body\tplain\t2", Puppet, {}), DataError);

    AllowError("has no");
    Tracks().Play("Rest", true);
    EXPECT_EQ(Tracks().Play("Dance", true), nullptr);
    m_skeleton->SetSkin("Gaudy");
    // A refused clip or skin leaves the current one in place; Plain was never set, so it is the
    // default skin.
    EXPECT_EQ(Tracks().Current()->Name() + " " + m_skeleton->SkinName(), "Rest Plain");
    EXPECT_EQ(Logged("has no"), 2);
}

} // namespace
} // namespace Vektal
