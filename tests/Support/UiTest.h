#pragma once

#include "engine/Input/Input.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

/// An engine test that acts as a player does, through queued events: what is covered or disabled does not answer.
/// Each call runs the frames that it takes. Positions are screen pixels.
class UiTest : public EngineTest {
protected:
    /// The timed events' tables are served empty, so that no event's popup holds up the village's flow.
    UiTest();

    /// Builds a full-screen canvas with these children, runs a frame, and returns it.
    Node* BuildUi(const std::string& childrenYaml);
    /// A vertical scroll view, `View`, 800 by 1000, over a `Content` 5000 high that holds these children, one a line.
    [[nodiscard]] static std::string ScrollViewYaml(const std::string& childrenYaml);

    void Press(Vec2 position, MouseButton button = MouseButton::Left);
    void MoveTo(Vec2 position);
    void Release(MouseButton button = MouseButton::Left);
    void Tap(Vec2 position, MouseButton button = MouseButton::Left);
    void Tap(const Node* node, MouseButton button = MouseButton::Left) { Tap(CenterOf(node), button); }
    void Tap(const Component* component) { Tap(component->GetNode()); }
    /// Presses on the node, moves by `offset` over `frames`, and lets go while still moving.
    void Drag(const Node* node, Vec2 offset, int frames = 10);
    void Scroll(const Node* node, float notches);
    void PressKey(Key key);
    void Type(std::string text);

    [[nodiscard]] static Vec2 CenterOf(const Node* node);
};

} // namespace Vektal
