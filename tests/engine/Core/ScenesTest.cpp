/*
 * Loads, adds and unloads small scenes and searches them, checking the order of callbacks and what
 * a search can see. The fixture adds two scenes as text and listens for scene events, so that
 * these and the notes of each Lamp land in one list. Garden holds an inactive Shed with a Lamp,
 * which must stay out of that list.
 */
#include "engine/Core/Scenes.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::ElementsAre;

PerRun<std::vector<std::string>> sceneCalls;

struct ILamp {
    virtual ~ILamp() = default;
};

class Lamp : public Component, public ILamp {
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view what) const { sceneCalls->push_back(fmt::format("{} {}", GetNode()->Name(), what)); }
};

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        Register<Lamp>();
        Scenes::LoadedEvent.Add([](const std::string& name) { sceneCalls->push_back("loaded " + name); });
        Scenes::UnloadedEvent.Add([](const std::string& name) { sceneCalls->push_back("unloaded " + name); });
        Resources::AddText("Scenes/Porch.scene.yaml", "children: {Porch: {Lamp: {}}}");
        Resources::AddText("Scenes/Garden.scene.yaml",
                           "children: {Garden: {tag: Outside, children: {Shed: {active: false, Lamp: {}}, "
                           "Bed: {tag: Outside, children: {Rose: {Lamp: {}}}}}}}");
    }
};

TEST_F(ScenesTest, AnAddedSceneComesAndGoesBesideTheActiveOne) {
    Await(Scenes::Load("Porch"));
    Await(Scenes::LoadAdditive("Garden"));
    // Listeners hear of a scene after its Awake calls but before its first Start, and Await
    // returns when both are done.
    EXPECT_THAT(*sceneCalls,
                ElementsAre("Porch Awake", "loaded Porch", "Porch Start", "Rose Awake", "loaded Garden", "Rose Start"));
    EXPECT_EQ(Scenes::ActiveName(), "Porch");
    EXPECT_TRUE(Scenes::IsLoaded("Garden"));

    sceneCalls->clear();
    Await(Scenes::Unload("Garden"));
    EXPECT_THAT(*sceneCalls, ElementsAre("Rose OnDestroy", "unloaded Garden"));
    EXPECT_FALSE(Scenes::IsLoaded("Garden"));
    EXPECT_EQ(Scenes::Find("Rose"), nullptr);
    EXPECT_NE(Scenes::Find("Porch"), nullptr);

    sceneCalls->clear();
    // Unloading a scene that is not loaded is no error: it sends no event and leaves the active
    // scene alone.
    Await(Scenes::Unload("Garden"));
    EXPECT_TRUE(sceneCalls->empty());
    EXPECT_TRUE(Scenes::IsLoaded("Porch"));
}

TEST_F(ScenesTest, FindsByNamePathTagAndInterfaceAmongTheActive) {
    Await(Scenes::Load("Garden"));
    Node* garden = Scenes::Find("Garden");
    // A path may begin below the root, here at Bed, which is a child of Garden.
    EXPECT_EQ(Scenes::Find("Bed/Rose"), Scenes::Find("Rose"));
    EXPECT_EQ(Scenes::Find("Shed"), nullptr);
    // Bed has the same tag, but the node above it is found first.
    EXPECT_EQ(Scenes::FindWithTag("Outside"), garden);
    garden->SetActive(false);
    // Bed's own flag is still on, yet it does not count as active under an inactive parent.
    EXPECT_EQ(Scenes::FindWithTag("Outside"), nullptr);
    garden->SetActive(true);

    const auto* rose = Scenes::Find("Rose")->GetComponent<Lamp>();
    EXPECT_EQ(garden->GetComponentInChildren<ILamp>(), rose);
    EXPECT_THAT(garden->GetComponentsInChildren<ILamp>(), testing::SizeIs(1));
    // With true the Lamp on the inactive Shed counts as well.
    EXPECT_THAT(garden->GetComponentsInChildren<ILamp>(true), testing::SizeIs(2));
    // The search goes upwards from the node itself, so Bed misses the Lamp on its child, while
    // Rose finds its own.
    EXPECT_EQ(Scenes::Find("Bed")->GetComponentInParent<ILamp>(), nullptr);
    EXPECT_EQ(Scenes::Find("Rose")->GetComponentInParent<ILamp>(), rose);
}

} // namespace
} // namespace Vektal
