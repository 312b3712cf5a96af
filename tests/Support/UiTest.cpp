/*
 * Acts out a player's gestures as queued input events, running frames after each step so that the
 * game has handled it before the next one is queued. Larger gestures are built from smaller ones:
 * a tap is a press and a release, and a drag puts a series of moves between the two. The YAML
 * helpers indent the caller's text so that it nests under the parent they write.
 */
#include "tests/Support/UiTest.h"

#include "engine/UI/Pointer/EventSystem.h"
#include "engine/Util/Strings.h"
#include "tests/Support/StandIns.h"

namespace Vektal {

UiTest::UiTest() {
    for (const char* table : {"StreakEventsDatabaseV3.json", "UnlimitedHeartsEventDatabase.json"}) {
        StandIns::PublishTable(table, "[]");
    }
}

Node* UiTest::BuildUi(const std::string& childrenYaml) {
    Node* canvas = Build("Canvas: {}\nchildren:\n  " + Strings::Replace(childrenYaml, "\n", "\n  "));
    RunFrames();
    return canvas;
}

std::string UiTest::ScrollViewYaml(const std::string& childrenYaml) {
    return "View:\n  size: [800, 1000]\n  HitArea: {}\n  Mask: {}\n  ScrollView: { content: Content }\n  children:\n"
           "    Content:\n      anchor: stretch-top\n      pivot: [0.5, 1]\n      size: [0, 5000]\n      children:\n   "
           "     " +
           Strings::Replace(childrenYaml, "\n", "\n        ");
}

void UiTest::Press(Vec2 position, MouseButton button) {
    Input::Queue(InputEvents::PointerButton{position, button, true});
    RunFrames();
}

void UiTest::MoveTo(Vec2 position) {
    Input::Queue(InputEvents::PointerMove{position});
    RunFrames();
}

void UiTest::Release(MouseButton button) {
    // Lets go wherever the pointer now is, so a release after `MoveTo` lands at the new place and
    // not where the press was.
    Input::Queue(InputEvents::PointerButton{Input::MousePosition(), button, false});
    RunFrames();
}

void UiTest::Tap(Vec2 position, MouseButton button) {
    Press(position, button);
    Release(button);
}

void UiTest::Drag(const Node* node, Vec2 offset, int frames) {
    const Vec2 start = CenterOf(node);
    Press(start);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 skips the start, where the press already is, and ends on the full
        // offset: 100 pixels over 10 frames go 10, 20 and so on to 100.
        MoveTo(start + offset * static_cast<float>(frame) / static_cast<float>(frames));
    }
    Release();
}

void UiTest::Scroll(const Node* node, float notches) {
    Input::Queue(InputEvents::PointerMove{CenterOf(node)});
    Input::Queue(InputEvents::Wheel{{0, notches}});
    RunFrames();
}

void UiTest::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Queue(InputEvents::KeyChange{key, down});
        RunFrames();
    }
}

void UiTest::Type(std::string text) {
    Input::Queue(InputEvents::TextTyped{std::move(text)});
    RunFrames();
}

Vec2 UiTest::CenterOf(const Node* node) {
    return EventSystem::ScreenCenterOf(*node);
}

} // namespace Vektal
