/*
 * Builds nodes from YAML and checks how prefab instances override fields, resolve references and
 * report mistakes, then how rectangles are laid out and how resource files are found. Dial and
 * Shelf are small types whose described fields cover a number, a node, an asset and an event. The
 * fixture registers them and adds the prefab Box, which the override test uses twice under one
 * root.
 */
#include "engine/Data/Fields.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Vektal {
namespace {

// The values are separate bits, so the list [calm, cross] in the data combines to 1 | 2 = 3.
enum class Mood { calm = 1, cross = 2 };
DESCRIBE_ENUM(Mood, calm, cross);

struct Shelf : DataAsset {
    struct Row {
        static void Describe(Fields<Row>& fields) { fields.Add("mood", &Row::mood); }
        Mood mood{};
    };
    static void Describe(Fields<Shelf>& fields) { fields.Add("rows", &Shelf::rows); }
    OrderedMap<int, Row> rows;
};

struct Dial : Component {
    static void Describe(Fields<Dial>& fields) {
        fields.Add("value", &Dial::value);
        fields.Add("target", &Dial::target);
        fields.Add("shelf", &Dial::shelf);
        fields.Add("turned", &Dial::turned);
        // Makes Set callable from data, as in "/:Dial.Set".
        fields.Method("Set", &Dial::Set);
    }
    void Set(int newValue) { value = newValue; }

    int value = 0;
    Ref<Node> target;
    Ref<const Shelf> shelf;
    Event<int> turned;
};

class Prefabs : public EngineTest {
protected:
    Prefabs() {
        Register<Dial, Shelf>();
        // An exposed name stands for a field deeper inside, so an instance can write "value: 5"
        // and reach the Dial on Lid. Lid's target "/" means the root of the Box it is part of.
        Resources::AddText("Box.prefab.yaml", R"(
exposes: {value: "Lid:Dial.value", target: "Lid:Dial.target", open: "Lid:active"}
Dial: {value: 1, target: Lid}
children:
  Lid: {at: [1, 2], Dial: {target: /, shelf: {rows: {3: {mood: [calm, cross]}}}}}
  Spare: {}
)");
    }
};

TEST_F(Prefabs, InstancesOverrideFieldsAndKeepTheirOwnReferences) {
    Node* root = Build(R"(
Dial: {}
children:
  A: {base: Box, value: 5, open: false, target: ../B, children: {Spare: remove}}
  B: {base: Box, Dial: {value: 2, turned: ["/:Dial.Set", {call: "../A/Lid:SetActive", with: true}]}}
  B/Lid: {scale: 2}
)");
    const auto dial = [&](std::string_view path) { return root->Find(path)->GetComponent<Dial>(); };
    EXPECT_EQ(dial("A/Lid")->value, 5);
    // The path ../B was written on A and is followed from there, although the field that receives
    // it sits on A/Lid.
    EXPECT_EQ(dial("A/Lid")->target, root->Find("B"));
    // Not overridden here, so "/" leads to this instance's own root.
    EXPECT_EQ(dial("B/Lid")->target, root->Find("B"));
    EXPECT_EQ(dial("B")->target, root->Find("B/Lid"));
    EXPECT_EQ(root->Find("A/Spare"), nullptr);
    // Box puts Lid at (1, 2) and the override scales it by 2, so (1, 0) becomes (2, 0) + (1, 2) =
    // (3, 2).
    EXPECT_EQ(root->Find("B/Lid")->LocalToWorld({1, 0}), Vec2(3, 2));
    // A shelf written in place inside the prefab is one asset that its instances share.
    EXPECT_EQ(dial("A/Lid")->shelf, dial("B/Lid")->shelf);
    EXPECT_EQ(dial("A/Lid")->shelf->rows.at(3).mood, Mood{3});

    EXPECT_FALSE(root->Find("A/Lid")->IsActiveSelf());
    // The first listener passes the 9 on to the Dial of the outermost root, since its "/" was
    // written in that text. The second has a fixed argument and passes true instead.
    dial("B")->turned.Invoke(9);
    EXPECT_EQ(dial(".")->value, 9);
    EXPECT_TRUE(root->Find("A/Lid")->IsActiveSelf());

    Node* copy = Clone(*root->Find("B/Lid"));
    // The target lies outside the copied part, so the copy keeps pointing to the original B.
    EXPECT_EQ(copy->GetComponent<Dial>()->target, root->Find("B"));
    // The overrides must not have reached the prefab itself.
    EXPECT_EQ(Prefab::Load("Box").GetComponent<Dial>()->value, 1);
}

TEST_F(Prefabs, AMistakeIsReportedWithItsFileAndLine) {
    int file = 0;
    for (const char* mistake :
         {"Dial: {valeu: 1}", "Dail: {}", "Dial: {value: high}", "Dial: {target: Nowhere}", "colour: red",
          "base: Nothing", "Dial: {shelf: Nothing}", "Dial: {turned: Dial.Spin}", "name: Twice",
          "Dial: {shelf: {rows: {1: {mood: glum}}}}", "children: {No/Such: {}}", "at: [1"}) {
        const std::string place = fmt::format("Test{}.prefab.yaml:2:", ++file);
        EXPECT_THAT([&] { Build(fmt::format("name: X\n{}", mistake)); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(place)))
            << mistake;
    }
}

TEST_F(Prefabs, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPlace) {
    Node* root = Build(R"(
size: [100, 200]
children:
  Bar: {anchor: stretch-top, pivot: [0.5, 1], size: [-20, 30]}
  Turned: {at: [5, 5], rotation: 90, scale: 2}
)");
    Node* bar = root->Find("Bar");
    // The parent spans -50 to 50 and -100 to 100. Stretched across it less 20, the bar is 80 wide,
    // and its pivot at the top edge hangs it from 100 down to 70.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-40, 70}, {40, 100}}));
    root->SetSize({200, 100});
    const Rect before = bar->WorldRect();
    EXPECT_EQ(before, (Rect{{-90, 20}, {90, 50}}));

    bar->SetParent(root->Find("Turned"));
    // The way through a rotation and a scale rounds, so the corners are compared with a tolerance.
    EXPECT_LT(glm::distance(bar->WorldRect().min, before.min) + glm::distance(bar->WorldRect().max, before.max), 1e-3);
    // The bar is by now a descendant of root, so this would close a loop.
    EXPECT_THROW(root->SetParent(bar), std::logic_error);
}

TEST_F(Prefabs, ResourcePathsCannotLeaveTheirFolders) {
    EXPECT_TRUE(Resources::Exists("Fonts/Mplus2-Black.otf"));
    EXPECT_FALSE(Resources::Exists("../Built/Fonts/Mplus2-Black.otf"));
    EXPECT_FALSE(Resources::ReadText("/etc/passwd"));
    EXPECT_TRUE(Resources::List("..").empty());
}

TEST_F(Prefabs, AReaderFindsItsFileAtOnceAndReadsItOnAnyThread) {
    Resources::AddText("Notes/Added.txt", "added");
    const auto font = Resources::Reader("Fonts/Mplus2-Black.otf");
    const auto added = Resources::Reader("Notes/Added.txt");
    const auto missing = Resources::Reader("Notes/Missing.txt");
    const auto outside = Resources::Reader("/etc/passwd");
    // Hidden once its reader has found it, it is still read.
    Resources::AddText("Fonts/Mplus2-Black.otf", "hidden");
    std::optional<std::string> read[4];
    // The readers run on another thread, and the join makes their results visible here before they
    // are checked.
    std::thread([&] { read[0] = font(), read[1] = added(), read[2] = missing(), read[3] = outside(); }).join();
    ASSERT_TRUE(read[0]);
    // A new read finds the added text, while the reader made earlier still gives the font file.
    EXPECT_EQ(Resources::ReadText("Fonts/Mplus2-Black.otf"), "hidden");
    EXPECT_GT(read[0]->size(), 100'000U);
    // The tag that opens an OpenType font with CFF outlines.
    EXPECT_EQ(read[0]->substr(0, 4), "OTTO");
    EXPECT_EQ(read[1], "added");
    // A file that is absent or out of bounds gives no value and does not throw.
    EXPECT_FALSE(read[2]);
    EXPECT_FALSE(read[3]);
}

} // namespace
} // namespace Vektal
