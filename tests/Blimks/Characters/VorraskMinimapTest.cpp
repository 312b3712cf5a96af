/*
 * Builds a node with a skeleton playing its entrance beside the minimap controller, runs the
 * engine for a set time and compares the name of the clip then playing. One test varies the
 * controller's fields; the other marks the loss by a call and replays the entrance.
 */
#include "Blimks/Characters/VorraskMinimapNpcSpineAnimationController.h"

#include "engine/Skeleton/Skeleton.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class VorraskMinimapTest : public EngineTest {
protected:
    static constexpr double EntranceSeconds = 3.6;

    /// The villain, `seconds` after his entrance has ended.
    std::string ClipAfterEntrance(const std::string& fields, double seconds) {
        // The doubled braces are literal in fmt, so the one single pair takes the caller's fields.
        Node* node = Build(fmt::format(R"(
Skeleton: {{ data: Characters/Vorrask_SkeletonData, clip: Intro, loop: false }}
VorraskMinimapNpcSpineAnimationController: {{ skeleton: ., m_startClip: Intro, {} }}
)",
                                       fields));
        m_skeleton = node->GetComponent<Skeleton>();
        RunSeconds(EntranceSeconds + seconds);
        return Playing();
    }
    [[nodiscard]] std::string Playing() const { return m_skeleton->Tracks().Current()->Name(); }

    Ref<Skeleton> m_skeleton;
};

TEST_F(VorraskMinimapTest, HeEntersIdlesAndFallsOnlyOnceTheEventIsWon) {
    struct Case {
        std::string fields;
        double seconds;
        std::string clip;
    };
    // With m_lose set he is still idle 0.1 s after the entrance and has fallen by 0.5 s; an
    // m_dieDelay of 2 keeps him idle at 1 s.
    for (const Case& test : {
             Case{"m_idleClip: Idle, m_loseClip: Death", 1, "Idle"},
             Case{"m_idleClip: Idle, m_loseClip: Death, m_lose: true", 0.1, "Idle"},
             Case{"m_idleClip: Idle, m_loseClip: Death, m_lose: true", 0.5, "Death"},
             Case{"m_idleClip: Idle, m_loseClip: Death, m_lose: true, m_dieDelay: 2", 1, "Idle"},
             // Without an idle he holds the end of his entrance, unless he falls.
             Case{"m_loseClip: Death", 1, "Intro"},
             Case{"m_loseClip: Death, m_lose: true", 1, "Death"},
             Case{"m_idleClip: Idle, m_lose: true", 1, "Idle"},
         }) {
        SCOPED_TRACE(test.fields);
        EXPECT_EQ(ClipAfterEntrance(test.fields, test.seconds), test.clip);
    }
}

TEST_F(VorraskMinimapTest, OnlyTheEndOfTheEntranceCounts) {
    EXPECT_EQ(ClipAfterEntrance("m_idleClip: Idle, m_loseClip: Death", 0.5), "Idle");
    m_skeleton->GetNode()->GetComponent<VorraskMinimapNpcSpineAnimationController>()->SetLose();
    RunSeconds(8);
    EXPECT_EQ(Playing(), "Idle") << "marked lost after his entrance, he waits for it to end again";
    // Replaying the entrance gives it a second end. The 4.2 s cover its 3.6 s and 0.6 s more, past
    // the 0.5 s by which the first test sees the fall.
    m_skeleton->Tracks().Play("Intro", false);
    RunSeconds(4.2);
    EXPECT_EQ(Playing(), "Death");
    RunSeconds(4);
    EXPECT_EQ(Playing(), "Death") << "nothing follows his defeat";
}

} // namespace
} // namespace Vektal
