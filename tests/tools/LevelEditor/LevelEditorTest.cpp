/*
 * Drives the level editor in its booted scene with clicks, keys and typed text, and checks the
 * board, the panels and the files that result. Open turns a level written as text into a file and
 * loads it, and Saved writes the editor's level and reads it back from disk. Both use the same
 * path in the profile folder, so a save replaces the file that was opened. Expected boards are
 * written as bubble types by cell, since one cell can hold several bubbles in layers.
 */
#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/InputField.h"
#include "tests/Support/UiTest.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/BoardOverlays.h"
#include "tools/LevelEditor/BoardScreenshot.h"
#include "tools/LevelEditor/Paint/ColorPaintables.h"
#include "tools/LevelEditor/Panels/FileChooser.h"
#include "tools/LevelEditor/TestPlay/LoadAllLevelsTest.h"

namespace Vektal {

namespace {

VectorHex At(int col, int row) {
    return VectorHex::FromColumnRowCoordinates(col, row);
}

using Properties = std::map<std::string, std::string>;

/// A level's bubbles by column, row and type, with every property that is set.
std::map<std::array<int, 3>, Properties> BubblesOf(const ILevelData& level) {
    std::map<std::array<int, 3>, Properties> bubbles;
    for (const auto& [type, bag] : level.bubbles) {
        // Two bubbles of one type in the same cell share a key and merge into one entry. A caller
        // can therefore compare the size of this map with the number of bubbles in a level to
        // notice doubles.
        Properties& properties = bubbles[{bag.Get<int>("col"), bag.Get<int>("row"), type}];
        for (const auto& [key, value] : bag) {
            // Only these two kinds can lie in either layer; the others ignore what a file says.
            const bool isIgnored =
                key == "layer" && type != BubbleType::FreezeBall && type != BubbleType::DuplicatorBubble;
            // A number of 0 is dropped, so a property set to 0 and one that is absent compare as
            // equal. Text is kept even when empty, and testing for it first keeps it from being
            // read as a number.
            if (!isIgnored && (value.IsText() || value.As<int>() != 0)) {
                properties[key] = value.As<std::string>();
            }
        }
    }
    return bubbles;
}

class LevelEditorTest : public UiTest {
protected:
    void SetUp() override {
        Screen::SetWindowSize({1920, 1080});
        Boot(LevelEditor::SceneName);
        RunFrames(2);
        m_editor = Scenes::FindComponent<BlimksLevelEditor>();
    }

    IBoard& Board() { return m_editor->GetBoard(); }
    std::filesystem::path File() { return Profile() / "level_12.bytes"; }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // with the board it had.
    void Open(std::string_view text) {
        ASSERT_TRUE(LevelLoader::Instance()->Save(File(), *LevelText::Parse(text)));
        ASSERT_TRUE(m_editor->Load(File()));
        m_editor->Top();
        RunFrames();
    }
    // This uses EXPECT because ASSERT needs a function that returns nothing. Reading the file
    // back, instead of asking the editor for its data, makes the test see only what the file
    // format keeps.
    LevelDataPtr Saved() {
        EXPECT_TRUE(m_editor->Save(File()));
        return LevelEditor::LoadLevelDataFromPath(File());
    }
    // The name is that of the tool's node in the scene and must match exactly.
    BasePaintable* Tool(std::string_view name) {
        return std::ranges::find(m_editor->Paintables(), name, [](const auto& tool) { return tool->GetNode()->Name(); })
            ->Get();
    }
    // The offset is in world units and is added before the projection, so a drag can start or end
    // beside the centre of a cell.
    Vec2 PointOf(VectorHex cell, Vec2 offset = Vec2(0)) {
        return Camera::Main()->WorldToScreen(Board().GetWorldPosition(cell) + offset);
    }
    // Only one change of the key is queued, so the key stays down over later taps and presses
    // until a second call with false.
    void Hold(Key key, bool isDown) {
        Input::Queue(InputEvents::KeyChange{key, isDown});
        RunFrames();
    }
    // The old text is cleared before the field is tapped, so that what is typed replaces it
    // instead of adding to it. Return then submits the entry.
    void Enter(std::string_view path, std::string text) {
        auto* field = Scenes::Find(path)->GetComponent<InputField>();
        field->SetText("");
        Tap(field);
        Type(std::move(text));
        PressKey(Key::Return);
    }
    /// The types in each of the first cells of the top row.
    std::vector<std::multiset<int>> TopRow(int cellCount) {
        // A multiset makes the order of the layers irrelevant but still counts two bubbles of one
        // type as two.
        std::vector<std::multiset<int>> row(cellCount);
        for (int col = 0; col < cellCount; ++col) {
            for (const IBubble* bubble : Board().GetCells(At(col, 0))) {
                row[col].insert(bubble->GetBubbleType());
            }
        }
        return row;
    }

    Ref<BlimksLevelEditor> m_editor;
};

TEST_F(LevelEditorTest, EveryTypeIsPaintedSavedOpenedAgainAndPlayed) {
    // Only a randomizer that gives all its bubbles one colour has another colour for a complement to take.
    for (const auto& randomizer : m_editor->GetLevelData().colorRandomizers) {
        randomizer->SetRandomMethod(RandomMethod::once);
    }
    std::set<int> painted;
    for (int slot = 0; const auto& tool : m_editor->Paintables()) {
        const auto* bubbleTool = tool.As<BubblePaintable>();
        if (bubbleTool == nullptr) {
            continue;
        }
        // Three tools share a row of cells, with two free cells between them and two free rows
        // below. Slot 4 lands at column 1 + 1 * 3 = 4 and row 1 + 1 * 3 = 4.
        const VectorHex cell = At(1 + slot % 3 * 3, 1 + slot / 3 * 3);
        ++slot;
        // A random bubble goes in first, so that kinds which are added to another bubble, such as
        // a cover, have one to lie on.
        Tool("Random 2")->OnClick(*m_editor, cell);
        tool->OnClick(*m_editor, cell);
        // The size is taken after the first click. The second click with the same tool must then
        // neither stack another bubble nor take one away.
        const int size = Board().GetSize();
        tool->OnClick(*m_editor, cell);
        EXPECT_EQ(Board().GetSize(), size) << tool->DebugName();
        EXPECT_EQ(std::ranges::count(Board().GetCells(cell), bubbleTool->GetBubbleType(), &IBubble::GetBubbleType), 1)
            << tool->DebugName();
    }
    // What a tool places along with its own kind counts too, such as the far end of a pad.
    for (const IBubble* bubble : Board().Cells()) {
        painted.insert(bubble->GetBubbleType());
    }
    for (const int type : BubbleDatabase::Instance()->BubbleTypes()) {
        EXPECT_TRUE(painted.contains(type) || BubbleType::IsOnlyAShot(type) || type == UnsupportedBubbleType)
            << "no tool of the level editor places the bubble type " << type;
    }
    RunFrames(2);
    // The scene is searched apart from the board, so a bubble that was created but not registered,
    // or replaced but not destroyed, makes the two counts differ.
    EXPECT_EQ(std::ssize(Scenes::FindComponents<IBubble>()), Board().GetSize()) << "a bubble was left off the board";

    // The map is taken from the first save. Loading that file and saving again must give the same
    // bubbles and properties, so nothing may drift from one round to the next.
    const auto bubbles = BubblesOf(*Saved());
    ASSERT_TRUE(m_editor->Load(File()));
    EXPECT_EQ(BubblesOf(*Saved()), bubbles);
    PressKey(Key::P);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<BubbleShooter>() != nullptr; }));
    EXPECT_GT(Scenes::FindComponent<BubbleShooter>()->GetBoard()->GetSize(), std::ssize(painted));
    RunSeconds(2);
}

TEST_F(LevelEditorTest, OpeningAndSavingABuiltInLevelLosesNothing) {
    std::vector<std::string> files = Resources::List("LevelData", ".level");
    std::ranges::copy(Resources::List("LevelData", ".bytes"), std::back_inserter(files));
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const LevelDataPtr before = LevelEditor::LoadLevelDataFromPath(*Resources::Locate(file));
        ASSERT_TRUE(m_editor->Load(before));
        const LevelDataPtr after = Saved();

        // A bubble may gain a default that its file left out.
        const auto saved = BubblesOf(*after);
        // The map has one entry for each cell and type, so equal sizes also mean that no two saved
        // bubbles merged.
        ASSERT_EQ(saved.size(), before->bubbles.size());
        for (const auto& [where, properties] : BubblesOf(*before)) {
            // Both maps iterate in key order, which includes needs. It passes when each property
            // of the original is there with the same value, whatever else was added.
            ASSERT_TRUE(saved.contains(where) && std::ranges::includes(saved.at(where), properties))
                << testing::PrintToString(where) << testing::PrintToString(properties);
        }
        // Apart from the lists that the editor fills up, the rest must be the same to the byte.
        before->bubbles = after->bubbles;
        before->startingBubbles.resize(after->startingBubbles.size());
        before->blimksData.BossCounterAttacks.resize(after->blimksData.BossCounterAttacks.size());
        for (const ColorWeightPair& pair : after->colorWeights) {
            // Only a colour that the file did not list and that weighs 0 is filled in. A listed
            // colour that changed, or a new one with a real weight, still shows up as a difference
            // in the bytes.
            if (pair.Weight() == 0 &&
                std::ranges::count(before->colorWeights, pair.GetColor(), &ColorWeightPair::GetColor) == 0) {
                before->colorWeights.push_back(pair);
            }
        }
        for (const auto& randomizer : before->colorRandomizers) {
            // Randomizers are compared by the weights they give the single colours, not by their
            // bytes, and are made equal afterwards. A type that the editor lacks makes at() throw.
            for (const BubbleColorMask color : SingleColors) {
                EXPECT_EQ(m_editor->ColorRandomizers().at(randomizer->GetRandomType())->RandomWeight(color),
                          randomizer->RandomWeight(color));
            }
        }
        before->colorRandomizers = after->colorRandomizers;
        EXPECT_TRUE(LevelLoader::Instance()->TryToBytes(*before) == LevelLoader::Instance()->TryToBytes(*after));
        RunFrames();
    }
}

TEST_F(LevelEditorTest, BadFilesAndFailedSavesChangeNothing) {
    Open("R G");
    EXPECT_EQ(m_editor->LevelIndex(), 11);
    ASSERT_TRUE(Files::Write(Profile() / "junk.bytes", "no level at all"));
    EXPECT_FALSE(m_editor->Load(Profile() / "junk.bytes"));
    EXPECT_EQ(m_editor->FileNameWithoutExt(), "level_12");
    EXPECT_EQ(Board().GetSize(), 2);
    // A level written by hand says why it is refused, as the log does.
    const auto message = [] { return Scenes::Find("Screen/Message/Text")->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(message(), "junk.bytes is not a level.");
    std::string rows;
    for (int row = 0; row < 700; ++row) {
        rows += std::string(row % 2, ' ') + std::string(11 - row % 2, 'x') + "\n";
    }
    ASSERT_TRUE(Files::Write(Profile() / "crowded.level", "x = R+G+B\n" + rows));
    EXPECT_FALSE(m_editor->Load(Profile() / "crowded.level"));
    EXPECT_EQ(message(), "Not a level: crowded.level:636: a level holds at most 19998 bubbles");
    EXPECT_EQ(Board().GetSize(), 2);

    const auto bytes = Files::Read(File());
    // The tap gives the board a change that is not yet in the file. If the failed save wrote
    // anything, the bytes would differ.
    Tap(PointOf(At(4, 0)));
    Files::FailOperation(1);
    EXPECT_FALSE(m_editor->Save());
    EXPECT_EQ(Files::Read(File()), bytes);
}

TEST_F(LevelEditorTest, TheFileNameGivesTheLevelIndex) {
    // The index is the number in the name less one, and a suffix such as _b does not count. Text
    // in place of the number gives -1, but a name without that part gives 0.
    for (const auto& [name, index] : std::to_array<std::pair<std::string_view, int>>(
             {{"level_12", 11}, {"level_12_b", 11}, {"level_1", 0}, {"level_x", -1}, {"level", 0}, {"", 0}})) {
        m_editor->SetFileNameWithoutExt(std::string(name));
        EXPECT_EQ(m_editor->LevelIndex(), index) << name;
    }
}

TEST_F(LevelEditorTest, ARandomizerNamedTwiceIsTakenOnce) {
    const std::filesystem::path twice = Resources::ShareFolder() / "tests/Journeys/Levels/TwoR1.bytes";
    const LevelDataPtr file = LevelEditor::LoadLevelDataFromPath(twice);
    ASSERT_TRUE(file && m_editor->Load(twice));
    EXPECT_EQ(Board().GetSize(), std::ssize(file->bubbles));
    std::set<RandomType> types;
    const LevelDataPtr saved = Saved();
    ASSERT_TRUE(saved);
    for (const auto& randomizer : saved->colorRandomizers) {
        // insert reports false for a type that is already in the set, so a randomizer saved twice
        // fails here under its name.
        EXPECT_TRUE(types.insert(randomizer->GetRandomType()).second) << EnumName(randomizer->GetRandomType());
    }
}

TEST_F(LevelEditorTest, SettingsReachTheFileAndDoNotLeakIntoTheNextLevel) {
    Open("weights: R=3\nstart: R G\nlocation: Village\nmode: BossOnly\ncounter-attack: health=50 R=1\ncounter-attack: "
         "health=20 R=2\n.\n.\n.\nR\n G");
    Enter("Tuning/WinRate", "150");
    Enter("Tuning/Weights/Blue", "2.5");
    Tap(Scenes::Find("Starting/Shot3"), MouseButton::Right);
    Tap(Scenes::Find("Tuning/SuperColor"));
    Tap(Scenes::Find("Tabs/Boss"));
    // Names in the scene count from one and the lists from zero, so Attack3 is read back at index
    // 2, as Shot3 is. The text defines two counter-attacks, which leaves the third to this entry.
    Enter("Attack3/Health", "10");
    ASSERT_TRUE(m_editor->Save());
    // The level was written with three empty rows on top and one is left. R went from row 3 to row
    // 1, an even step, so it stays on a shifted row and the pattern keeps its shape.
    EXPECT_EQ(Board().FirstOccupiedRow(), 1);

    const LevelDataPtr level = Saved();
    EXPECT_EQ(level->rowCount, 2);
    // The entry of 150 is cut to the highest rate, 100.
    EXPECT_EQ(level->TargetWinRate(), 100);
    EXPECT_EQ(std::ranges::find(level->colorWeights, BubbleColorMask::blue, &ColorWeightPair::GetColor)->Weight(),
              2.5f);
    EXPECT_EQ(level->startingBubbles[2], BubbleColorMask::teal);
    EXPECT_EQ(level->blimksData.SuperColor, "teal");
    EXPECT_EQ(level->blimksData.Location, "Village");
    ASSERT_EQ(level->blimksData.BossCounterAttacks.size(), 6);
    EXPECT_EQ(level->blimksData.BossCounterAttacks[1].healthPercent, 20);
    EXPECT_EQ(level->blimksData.BossCounterAttacks[2].healthPercent, 10);

    m_editor->New();
    // The loop holds the level in its own variable, because the weights it walks over belong to
    // that level and must outlive the whole loop.
    for (const LevelDataPtr fresh = Saved(); const ColorWeightPair& pair : fresh->colorWeights) {
        EXPECT_EQ(pair.Weight(), 1);
    }
}

TEST_F(LevelEditorTest, SettingsThatDoNotReadKeepTheirValueAndTheSuperColourGoesRound) {
    Open("super-color: R\nR G");
    // This refers to the editor's own data, so edits show in it at once and no save is needed.
    ILevelData& level = m_editor->GetLevelData();
    EXPECT_EQ(level.gameMode, "PopBubbles");

    // The cases run in order on one level, and each lists the whole state after its edit. A
    // refused entry therefore repeats the numbers of the case before it: "most" leaves 64, and
    // 70000 leaves 7 freeze balls. Super bubbles differ, as text that is no number gives -1.
    const struct {
        std::string_view field;
        std::string text;
        int winRate;
        int freezeBalls;
        int superBubbles;
    } cases[] = {
        {"Tuning/WinRate", "-5", 0, 0, 0},        {"Tuning/WinRate", "64", 64, 0, 0},
        {"Tuning/WinRate", "most", 64, 0, 0},     {"Boss/FreezeBalls", "7", 64, 7, 0},
        {"Boss/FreezeBalls", "seven", 64, 7, 0},  {"Boss/FreezeBalls", "70000", 64, 7, 0},
        {"Tuning/SuperBubbles", "12", 64, 7, 12}, {"Tuning/SuperBubbles", "a dozen", 64, 7, -1},
    };
    for (const auto& edit : cases) {
        const bool isTuning = edit.field.starts_with("Tuning");
        // The field's tab has to be open before Enter can tap the field.
        Tap(Scenes::Find(isTuning ? "Tabs/Tuning" : "Tabs/Boss"));
        Enter(edit.field, edit.text);
        SCOPED_TRACE(edit.text);
        EXPECT_EQ(level.TargetWinRate(), edit.winRate);
        if (isTuning) {
            // The field has to show the value that counts, so a refused "most" turns back into 64.
            EXPECT_EQ(Scenes::Find("Tuning/WinRate")->GetComponent<InputField>()->GetText(),
                      std::to_string(edit.winRate));
        }
        EXPECT_EQ(level.blimksData.FreezeBallsRequired, edit.freezeBalls);
        EXPECT_EQ(level.blimksData.SuperBubblesRequired, edit.superBubbles);
    }

    Tap(Scenes::Find("Tabs/Tuning"));
    std::vector<std::string> colours;
    // The level starts with red, so six presses pass through the other five colours and come back
    // to red.
    for (int press = 0; press < 6; ++press) {
        Tap(Scenes::Find("Tuning/SuperColor"));
        colours.push_back(level.blimksData.SuperColor);
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"teal", "yellow", "blue", "green", "purple", "red"}));
}

TEST_F(LevelEditorTest, ABossLevelShowsItsSegments) {
    const Node* lines = Scenes::Find("Segments");
    Open("mode: BossOnly\nR");
    EXPECT_EQ(lines->ChildCount(), 0);
    // The tool is called directly, so the cell in row 25 need not be on the screen.
    Tool("Red")->OnClick(*m_editor, At(0, 25));
    RunFrames();
    EXPECT_EQ(lines->ChildCount(), 3);
    // Lines stand ten rows apart, starting above row 0. Row 25 lies in the third segment, which
    // begins below the line at row 19.
    EXPECT_EQ(lines->GetComponent<SegmentSeparator>()->LineRows(Board()), (std::vector{-1, 9, 19}));
    EXPECT_EQ(CaptureBoard(Board()).height, 2700);
    Open("R\n G");
    EXPECT_EQ(lines->ChildCount(), 0);
}

TEST_F(LevelEditorTest, SegmentLinesComeFiveFramesAfterTheyStart) {
    Open("mode: BossOnly\nR");
    Tool("Red")->OnClick(*m_editor, At(0, 25));
    RunFrames();
    auto* lines =
        Build("SegmentSeparator: { m_linePrefab: LevelEditor/SegmentLine }")->GetComponent<SegmentSeparator>();
    // A second separator is used so that the frames can be counted from its Init: none of the
    // first four may show a line, and the fifth brings all three.
    lines->Init(Board());
    for (int frame = 1; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_EQ(lines->GetNode()->ChildCount(), 0) << frame;
    }
    RunFrames(1);
    EXPECT_EQ(lines->GetNode()->ChildCount(), 3);
}

TEST_F(LevelEditorTest, ToolsRespectWhatACellHolds) {
    struct Case {
        std::string_view level;
        std::string_view tool;
        std::vector<std::multiset<int>> topRow;
    };
    // Each case taps the first cell. The numbers are bubble types: 1 is a coloured or random
    // bubble, 8 wood, 12 a cover, and 106 and 107 the two ends of a pad. Erasing one end also
    // takes the other off its neighbour, which keeps its bubble, and a pad is not placed when the
    // neighbour is wood. In the last case the captive moves to the tapped column, so columns 2 and
    // 3 come free.
    const std::vector<Case> cases{
        {"c = R + Cover\nc", "Blue", {{1, 12}}},
        {"c = R + Cover\nc", "Random 1", {{1, 12}}},
        {"c = R + Cover\nc", "Wood", {{8}}},
        {"w = Wood\nw", "Fog", {{8}}},
        {"i = Ingredient R\ni", "Cover", {{137}}},
        {"i = Ingredient R + Fog\ni", "Peel", {{1}}},
        {"R", "Spawner left", {{1}}},
        {"R G", "Pad right", {{1, 106}, {1, 107}}},
        {"w = Wood\nR w", "Pad right", {{1}, {8}}},
        {"p = R + Pad LillyPadOrientation=1\ne = G + PadEnd LillyPadOrientation=4\np e", "Erase", {{}, {1}}},
        {"w = Wood\nR\n G\nw", "Remove rows", {{8}}},
        {"R\n G", "Remove rows", {{1}}},
        {"R", "Insert rows", {{}}},
        {"n = Npc\nN = Npc npcCenter=true\n. n N n", "Captive", {{33}, {33}, {}, {}}},
    };
    for (const auto& [level, tool, topRow] : cases) {
        Open(level);
        m_editor->SetActivePaint1(Tool(tool));
        Tap(PointOf(At(0, 0)));
        EXPECT_EQ(TopRow(static_cast<int>(topRow.size())), topRow) << tool << " on " << level;
    }
}

TEST_F(LevelEditorTest, KeysLendAndPickTools) {
    Open("G 3");
    Hold(Key::LeftControl, true);
    Hold(Key::LeftAlt, true);
    // Erase wins while both keys are down. Releasing Control leaves the tool that Alt lends, and
    // releasing Alt brings back the one chosen before.
    EXPECT_EQ(m_editor->ActivePaint1(), Tool("Erase"));
    Hold(Key::LeftControl, false);
    EXPECT_EQ(m_editor->ActivePaint1(), Tool("Peel"));
    Hold(Key::LeftAlt, false);
    EXPECT_EQ(m_editor->ActivePaint1(), Tool("Red"));

    Hold(Key::LeftShift, true);
    // With Shift held a tap picks the tool that matches the bubble instead of painting, the left
    // button for the first tool and the right button for the second.
    Tap(PointOf(At(0, 0)));
    Tap(PointOf(At(1, 0)), MouseButton::Right);
    Hold(Key::LeftShift, false);
    EXPECT_EQ(m_editor->ActivePaint1(), Tool("Green"));
    EXPECT_EQ(m_editor->ActivePaint2(), Tool("Random 3"));

    std::vector<std::string> sounds;
    const Subscription listening =
        SoundRequests::PlayEvent.Add([&sounds](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    Tap(Tool("Two colours"));
    // The listener writes to a local vector, so it must be removed before that vector goes out of
    // scope.
    SoundRequests::PlayEvent.Remove(listening);
    EXPECT_EQ(sounds, std::vector<std::string>{"Button"});
    Tap(PointOf(At(2, 0)));
    // The bubble takes its halves from the two tools picked above, green on the left and Random 3
    // on the right.
    const PropertyBag bag = Board().GetCell(At(2, 0), 0)->GetSaveData();
    EXPECT_EQ(bag.Get<BubbleColorMask>("LeftColor"), BubbleColorMask::green);
    EXPECT_EQ(bag.Get<RandomType>("rightRandomType"), RandomType::r3);

    // With one edit there is no redo.
    PressKey(Key::Z);
    PressKey(Key::RightShift);
    EXPECT_EQ(Board().GetSize(), 2);
    PressKey(Key::W);
    EXPECT_EQ(Board().FirstOccupiedRow(), 2);
}

TEST_F(LevelEditorTest, ShiftRedoesOnlyWhenNoFieldTakesTheKeys) {
    Open("R");
    m_editor->SetActivePaint1(Tool("Blue"));
    Tap(PointOf(At(1, 0)));
    // Two edits are made so that one is left after the undo, since a redo needs more than one.
    Tap(PointOf(At(2, 0)));
    PressKey(Key::Z);
    ASSERT_EQ(Board().GetSize(), 2);
    Scenes::Find("Tuning/WinRate")->GetComponent<InputField>()->Activate();
    PressKey(Key::LeftShift);
    EXPECT_EQ(Board().GetSize(), 2);
    PressKey(Key::Escape);
    // Escape and a tap outside the field give the keys back to the editor. The middle button
    // paints nothing here, so the third bubble comes from the redo alone.
    Tap(PointOf(At(5, 5)), MouseButton::Middle);
    PressKey(Key::LeftShift);
    EXPECT_EQ(Board().GetSize(), 3);
}

TEST_F(LevelEditorTest, ASelectionIsCutFlippedAndPasted) {
    Open("w = Wood\np = R + Pad LillyPadOrientation=1\ne = G + PadEnd LillyPadOrientation=4\np e . 2 . . w w w w");
    PressKey(Key::L);
    // The offsets push both corners of the drag outwards, so the centres of columns 0 to 3 lie
    // well inside it.
    Press(PointOf(At(0, 0), {-0.3f, 0.3f}));
    MoveTo(PointOf(At(3, 0), {0.3f, -0.3f}));
    Release();
    PressKey(Key::X);
    EXPECT_EQ(Board().GetSize(), 4);
    // One turn for each neighbour of a cell makes a full circle, after which the selection must be
    // as it was.
    for (int turn = 0; turn < VectorHex::NeighborCount; ++turn) {
        PressKey(Key::A);
    }
    PressKey(Key::D);
    MoveTo(PointOf(At(6, 0)));
    PressKey(Key::V);
    // Flipped, the four cells read 2, empty, pad end, pad, and they land on columns 6 to 9. The
    // empty one clears the wood in column 7.
    EXPECT_EQ(TopRow(10), (std::vector<std::multiset<int>>{{}, {}, {}, {}, {}, {}, {1}, {}, {1, 107}, {1, 106}}));
    // The pasted pad must be linked to the pasted end beside it, not to the bubbles that were cut.
    EXPECT_EQ(dynamic_cast<IConnectedBubble&>(*Board().GetCell(At(9, 0), 1)).GetConnectedBubbles(),
              std::vector{Board().GetCell(At(8, 0), 1)});
    PressKey(Key::Q);
    EXPECT_TRUE(HasColor(Board().GetCell(At(6, 0), 0)->GetBubbleColorMask())) << "it is still random";

    PressKey(Key::Z);
    // Now the empty cell of the selection leaves the board alone, so column 7 keeps its wood.
    m_editor->ViewModel().SetPasteNegativeSpace(false);
    PressKey(Key::V);
    EXPECT_EQ(TopRow(8).back(), std::multiset{BubbleType::StoneBubble});
}

TEST_F(LevelEditorTest, TheBatchTestPlaysEveryLevelFileOfTheFolder) {
    Open("mode: BossOnly\nfreeze-balls: 1\nf = R + FreezeBall\nR R\n f G");
    ASSERT_TRUE(Files::Copy(File(), Profile() / "level_13.bytes") && Files::Copy(File(), Profile() / "maxLevel.bytes"));
    ASSERT_TRUE(Files::Write(Profile() / "level_14.level", "mode: BossOnly\nR G"));
    ASSERT_TRUE(Files::Write(Profile() / "notes.txt", "mode: BossOnly\nR G"));
    FileChooser::SetFolder(Profile());
    Hold(Key::RightControl, true);
    Hold(Key::RightShift, true);
    PressKey(Key::KeypadMultiply);
    // The component is looked up once, when the lambda is made, so the wait asks the same test run
    // each time.
    ASSERT_TRUE(RunUntil([test = Scenes::FindComponent<LoadAllLevelsTest>()] { return !test->IsRunning(); }));
    // The three games are level_12, level_13 and level_14. The copy named maxLevel and the text
    // file are left out, although both hold the same mode.
    EXPECT_EQ(Logged("BlimksTestGame sees that this game mode is BossOnly"), 3);
    EXPECT_TRUE(Files::Exists(Profile() / "level_14.bytes"));
}

} // namespace

} // namespace Vektal
