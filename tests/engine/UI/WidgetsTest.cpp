/*
 * Builds small interfaces from inline layout text, drives them with simulated taps, typing and
 * drags, and compares the resulting text, colours and event logs. Each test finds its widgets by
 * component type or node path and subscribes to their events before the input whose effects it
 * records. The order of inputs matters within a test, since focus, an open list and toggle state
 * carry over from one step to the next.
 */
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Slider.h"
#include "engine/UI/Widgets/Toggle.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using WidgetsTest = UiTest;

// Follows one field through three edits that end in different ways: Return reports the end and
// then the submission, Escape restores the text from before the edit, and a tap elsewhere keeps
// the change without submitting it.
TEST_F(WidgetsTest, AFieldEditsWholeCharactersAndKeepsItsKeysToItself) {
    Node* ui = BuildUi(R"(
Name:
  size: [600, 100]
  HitArea: {}
  InputField: { label: Value, placeholder: Hint, characterLimit: 4 }
  children: { Value: { anchor: stretch, Text: {} }, Hint: {} })");
    auto* field = ui->GetComponentInChildren<InputField>();
    std::string log;
    field->EndEditEvent.Add([&](const std::string& text) { log += "end:" + text + " "; });
    field->SubmitEvent.Add([&](const std::string& text) { log += "submit:" + text + " "; });
    // Typed before the field has focus, so it must be dropped; otherwise it would use up the
    // four-character limit.
    Type("ignored");
    Tap(field);
    // The line feed is dropped and the limit counts characters, not bytes: Z, o, ë and y fit, s
    // and a do not. The arrow then puts the caret before y, Backspace removes both bytes of ë, and
    // the typed e makes "Zoey".
    Type("Zoë\nysa");
    PressKey(Key::LeftArrow);
    PressKey(Key::Backspace);
    // The focused field has used the key, so code that polls Input must not see it as well.
    EXPECT_FALSE(Input::GetKeyUp(Key::Backspace));
    Type("e");
    PressKey(Key::Return);
    EXPECT_FALSE(ui->Find("Name/Hint")->IsActiveSelf());

    Tap(field);
    // Removes y, but Escape brings it back, which is why the third logged entry is still "Zoey".
    PressKey(Key::Backspace);
    PressKey(Key::Escape);
    Tap(field);
    PressKey(Key::Backspace);
    // A point outside the field: the tap takes the focus away and the shortened "Zoe" stays.
    Tap(Vec2(5));
    EXPECT_EQ(log, "end:Zoey submit:Zoey end:Zoey end:Zoe ");
    EXPECT_EQ(ui->GetComponentInChildren<Text>()->GetText(), "Zoe");
}

TEST_F(WidgetsTest, NumberFieldsFilterWhatIsTyped) {
    // The same keystrokes pass through each filter. Digits keeps 1, 2 and 3; Integer also takes
    // the leading minus but not the later one; Decimal takes the first point as well and drops the
    // second, giving -1.23.
    for (const auto& [type, expected] : {std::pair{"Digits", "123"}, {"Integer", "-123"}, {"Decimal", "-1.23"}}) {
        Node* ui =
            BuildUi(fmt::format("F: {{ size: 300, Text: {{}}, InputField: {{ label: ., contentType: {} }} }}", type));
        auto* field = ui->GetComponentInChildren<InputField>();
        Tap(field);
        Type("-1x.2-.3");
        EXPECT_EQ(field->GetText(), expected);
        // Removed at once, so that the next pass taps a field with no older one at the same place.
        DestroyImmediate(ui);
    }
}

// The list hangs from the lower edge of Mode and so overlaps Below, a later sibling with its own
// hit area. The tap on Boss succeeds only if the open list is hit before that neighbour.
TEST_F(WidgetsTest, ADropdownOpensAboveItsNeighboursAndReportsChanges) {
    Node* ui = BuildUi(R"(
Mode:
  size: [400, 80]
  Image: {}
  Dropdown: { caption: Caption, list: List, item: List/Item, options: [Pop, Rescue, Boss] }
  children:
    Caption: { anchor: stretch, Text: {} }
    List:
      { anchor: stretch-bottom, pivot: [0.5, 1], Image: {}, VerticalLayout: { stretchAcross: true },
        SizeFitter: { height: true }, children: { Item: { size: [0, 80], Button: {}, Text: {} } } }
Below: { at: [0, -300], size: 500, HitArea: {} })");
    auto* dropdown = ui->GetComponentInChildren<Dropdown>();
    std::vector<int> changes;
    dropdown->ValueChangedEvent.Add([&](int index) { changes.push_back(index); });
    Tap(dropdown);
    // The rows are made from the Item template and carry the option's text as node name, which
    // lets the path find Boss.
    Tap(ui->Find("Mode/List/Boss"));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(ui->Find("Mode/Caption")->GetComponent<Text>()->GetText(), "Boss");
    Tap(dropdown);
    // A tap elsewhere closes the list without choosing, so it adds nothing to the recorded
    // changes.
    Tap(Vec2(5));
    EXPECT_FALSE(ui->Find("Mode/List")->IsActiveSelf());
    // Boss is already index 2, so this call reports nothing; the next one moves to 1 and does.
    dropdown->SetValue(2);
    dropdown->SetValue(1);
    EXPECT_EQ(changes, (std::vector{2, 1}));
}

// Pop and Rescue both start as on, and the group must settle on one: the first keeps its state and
// the second is turned off.
TEST_F(WidgetsTest, AGroupKeepsOneToggleOnAndAClickOnItKeepsItSo) {
    Node* ui = BuildUi(R"(
Tabs:
  ToggleGroup: {}
  children:
    Pop: { at: [-300, 0], size: 150, Image: {}, Toggle: { group: .., isOn: true, onNode: Lit }, children: { Lit: {} } }
    Rescue: { size: 150, Image: {}, Toggle: { group: .., isOn: true } }
    Boss: { at: [300, 0], size: 150, Image: {}, Toggle: { group: .. } })");
    const auto toggle = [&](std::string_view name) {
        return ui->Find(fmt::format("Tabs/{}", name))->GetComponent<Toggle>();
    };
    auto* group = ui->GetComponentInChildren<ToggleGroup>();
    EXPECT_EQ(group->Current(), toggle("Pop"));
    EXPECT_FALSE(toggle("Rescue")->IsOn());

    // Subscribed after the build, so the settling of the initial states is not in the log.
    std::vector<std::string> log;
    for (const char* name : {"Pop", "Rescue", "Boss"}) {
        toggle(name)->ValueChangedEvent.Add([&log, name](bool on) { log.push_back(fmt::format("{} {}", name, on)); });
        toggle(name)->ClickEvent.Add([&log, name] { log.push_back(fmt::format("{} clicked", name)); });
    }
    // The first tap logs the old toggle going off, the new one going on, then the click. The
    // second cannot turn off the group's current toggle, so it logs a click alone.
    Tap(toggle("Boss"));
    Tap(toggle("Boss"));
    EXPECT_EQ(log, (std::vector<std::string>{"Pop false", "Boss true", "Boss clicked", "Boss clicked"}));
    EXPECT_FALSE(ui->Find("Tabs/Pop/Lit")->IsActiveSelf());

    log.clear();
    // Silence covers the whole group: Boss goes off as a result, and its handler is not called
    // either.
    toggle("Rescue")->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->Current(), toggle("Rescue"));
    EXPECT_FALSE(toggle("Boss")->IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsTheDragAndItsBarCounts) {
    Node* ui = BuildUi(R"(
Bar:
  size: [1000, 60]
  Image: {}
  ProgressBar: { fill: ., label: Count, format: "{value}/{max}", max: 10 }
  Slider: { wholeNumbers: true }
  children: { Count: { Text: {} } })");
    auto* bar = ui->GetComponentInChildren<ProgressBar>();
    // From the middle of a 1000 wide bar, 220 to the right gives 0.72, or 7.2 of 10, which whole
    // numbers round to 7. The 300 upwards leaves the bar, yet the drag goes on.
    Drag(bar->GetNode(), {220, 300});
    EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->FillAmount(), 0.7f);
    bar->AnimateTo(2);
    // Shortly after the start the fill must lie strictly between 0.7 and the target 0.2, which
    // proves that it moves gradually instead of jumping.
    RunSeconds(0.1);
    EXPECT_TRUE(bar->Progress() > 0.2f && bar->Progress() < 0.7f);
    RunSeconds(1);
    EXPECT_EQ(ui->GetComponentInChildren<Text>()->GetText(), "2/10");
}

TEST_F(WidgetsTest, AHeldSliderLooksPressedOnlyWhileThePointerIsOnIt) {
    Node* ui = BuildUi(R"(
Bar:
  size: [1000, 60]
  Image: {}
  ProgressBar: {}
  Slider: { targetGraphic: ., colors: { pressed: "#808080" } })");
    const auto* image = ui->GetComponentInChildren<Image>();
    const Vec2 start = CenterOf(image->GetNode());
    const Color pressed = *Color::Parse("#808080");
    Press(start);
    EXPECT_EQ(image->GetColor(), pressed);
    // The bar is 60 high, so 300 above its centre is off it. The pressed colour goes although the
    // pointer is still held, and it returns once the pointer is back over the bar.
    MoveTo(start + Vec2(0, 300));
    EXPECT_EQ(image->GetColor(), Color());
    MoveTo(start + Vec2(200, 0));
    EXPECT_EQ(image->GetColor(), pressed);
    Release();
    EXPECT_EQ(image->GetColor(), Color());
}

// The layout alone links the parts: the button calls the sender, and the receiver calls
// SetActive(true) on its sibling Lamp. No handler in code takes part in that path.
TEST_F(WidgetsTest, SignalsRunFromDataToDataWhileTheReceiverIsEnabled) {
    Node* ui = BuildUi(R"(
Go: { size: 200, HitArea: {}, SignalSender: { category: Title, name: Play }, Button: { onClick: SignalSender.Send } }
Ear: { SignalReceiver: { category: Title, name: Play, onReceived: { call: "../Lamp:SetActive", with: true } } }
Lamp: { active: false })");
    std::string names;
    // An empty name matches any name in the category, so Quit and both Plays are collected, while
    // Play in the Audio category is not.
    Signals::Listen(ui, "Title", "", [&](const Signal& signal) { names += signal.name; });
    Signals::Send("Title", "Quit");
    Signals::Send("Audio", "Play");
    // An inactive receiver misses the signal and does not catch up later; the second tap is needed
    // to light the lamp.
    ui->Find("Ear")->SetActive(false);
    Tap(ui->Find("Go"));
    EXPECT_FALSE(ui->Find("Lamp")->IsActiveSelf());
    ui->Find("Ear")->SetActive(true);
    Tap(ui->Find("Go"));
    EXPECT_TRUE(ui->Find("Lamp")->IsActiveSelf());
    EXPECT_EQ(names, "QuitPlayPlay");
}

} // namespace
} // namespace Vektal
