/*
 * Turns queued input events into a state that holds still for a frame. `Queue` collects events at
 * any time; `ApplyQueued`, called once a frame, clears what lasted only for the last frame and
 * then applies events in order. The first finger also acts as the mouse, by feeding mouse events
 * back through `Take`. The query functions just read the result, so they agree with each other
 * until the next `ApplyQueued`, except that `ConsumeKey` hides a key at once.
 */
#include "engine/Input/Input.h"

#include "engine/Core/PerRun.h"

#include <bitset>
#include <vector>

namespace Vektal::Input {
namespace {

using namespace InputEvents;

/// A set of keys or buttons, with what changed in this frame.
template <class Id, std::size_t Count>
class Switches {
public:
    void BeginFrame() {
        m_pressed.reset();
        m_released.reset();
    }
    void Set(Id id, bool down) {
        // A consumed key stays hidden through repeated downs. Its release clears the mark without
        // being reported, and the press after that counts again.
        if (m_consumed[Index(id)]) {
            m_consumed[Index(id)] = down;
        } else if (m_held[Index(id)] != down) {
            m_held[Index(id)] = down;
            (down ? m_pressed : m_released).set(Index(id));
        }
    }
    void ReleaseAll() {
        // Added to the releases already noted in this frame, and done before the held set is
        // cleared.
        m_released |= m_held;
        m_held.reset();
        m_consumed.reset();
    }
    void Consume(Id id) {
        // Must come before the held bit is cleared. A key that was tapped and let go within the
        // frame is not marked, so its next press is seen.
        m_consumed[Index(id)] = m_consumed[Index(id)] || m_held[Index(id)];
        m_held.reset(Index(id));
        m_pressed.reset(Index(id));
        m_released.reset(Index(id));
    }

    /// A tap within one frame counts as held for that frame.
    [[nodiscard]] bool IsHeld(Id id) const { return m_held[Index(id)] || WasPressed(id); }
    [[nodiscard]] bool WasPressed(Id id) const { return m_pressed[Index(id)]; }
    [[nodiscard]] bool WasReleased(Id id) const { return m_released[Index(id)]; }
    [[nodiscard]] bool AnyPressed() const { return m_pressed.any(); }

private:
    static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

    std::bitset<Count> m_held;
    std::bitset<Count> m_pressed;
    std::bitset<Count> m_released;
    /// Still down, but hidden until it is let go.
    std::bitset<Count> m_consumed;
};

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

struct State {
    void BeginFrame() {
        events.clear();
        keys.BeginFrame();
        buttons.BeginFrame();
        // Taken before this frame's events, so that `MouseAxes` covers all their movement.
        mouseAtFrameStart = mouse;
        wheelNotches = 0;
        // A touch that has ended stays in the list for the rest of its frame, so that its last
        // phase can be seen, and goes here.
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vec2(0);
        }
    }

    /// A touch has one phase a frame, so the end of one that has only just begun waits for the next frame.
    [[nodiscard]] bool MustWait(const InputEvent& event) const {
        const auto* finger = std::get_if<Finger>(&event);
        if (finger == nullptr || finger->phase == TouchPhase::Moved) {
            return false;
        }
        const auto touch = std::ranges::find(touches, finger->fingerId, &Touch::fingerId);
        // A finger that lands and lifts between two frames shows `Began` in one and its end in the
        // next. One that lands again under the same id waits until the old touch is erased.
        return touch != touches.end() && (touch->phase == TouchPhase::Began || IsOver(touch->phase));
    }

    void Take(const InputEvent& event) {
        events.push_back(event);
        std::visit([this](const auto& specific) { Apply(specific); }, event);
    }

    void Apply(const PointerMove& event) { mouse = event.position; }
    void Apply(const PointerButton& event) {
        mouse = event.position;
        buttons.Set(event.button, event.down);
    }
    void Apply(const Wheel& event) { wheelNotches += event.notches.y; }
    void Apply(const KeyChange& event) { keys.Set(event.key, event.down); }
    // Typed text changes no state; it is read from `Events`.
    void Apply(const TextTyped& /*event*/) {}
    void Apply(const Cancel& /*event*/) {
        keys.ReleaseAll();
        buttons.ReleaseAll();
        // The button is already released, so the finger's later events must not act on the mouse
        // again.
        mouseFinger.reset();
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    void Apply(const Finger& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch != touches.end()) {
            // Adds up over the frame: moves from 10 to 12 and then to 17 give 7.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A move in the frame of the landing changes the position but keeps `Began`, which
            // would otherwise go unseen.
            if (touch->phase != TouchPhase::Began && !IsOver(touch->phase)) {
                touch->phase = event.phase;
            }
        } else if (event.phase == TouchPhase::Began) {
            // Touches that ended in this frame still count, so a finger that lands in the same
            // frame does not become the mouse.
            if (touches.empty()) {
                mouseFinger = event.fingerId;
            }
            touches.push_back({.fingerId = event.fingerId, .position = event.position});
        }
        // While no finger is the mouse, the empty optional equals no id.
        if (mouseFinger == event.fingerId) {
            ActAsMouse(event);
        }
    }

    void ActAsMouse(const Finger& event) {
        if (event.phase == TouchPhase::Canceled) {
            // This also releases all keys and buttons and cancels the other touches.
            Take(Cancel{});
        } else if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Ended) {
            Take(PointerButton{.position = event.position, .down = event.phase == TouchPhase::Began});
        } else {
            Take(PointerMove{event.position});
        }
        // Fingers still down do not take over; the next mouse finger is one that lands when the
        // list is empty.
        if (IsOver(event.phase)) {
            mouseFinger.reset();
        }
    }

    // Waiting input; `events` holds what has been applied in this frame.
    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;
    Switches<Key, KeyCount> keys;
    Switches<MouseButton, MouseButtonCount> buttons;
    std::vector<Touch> touches;
    std::optional<int> mouseFinger;
    Vec2 mouse{0};
    Vec2 mouseAtFrameStart{0};
    float wheelNotches = 0;
};

PerRun<State> state;

} // namespace

void Queue(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void ApplyQueued() {
    state->BeginFrame();
    auto next = state->queue.begin();
    // Stops at the first event that must wait, and holds back all those behind it, even keys, so
    // that the order is kept.
    for (; next != state->queue.end() && !state->MustWait(*next); ++next) {
        state->Take(*next);
    }
    // Only what was applied is removed; the rest comes first in the next frame.
    state->queue.erase(state->queue.begin(), next);
}

std::span<const InputEvent> Events() {
    // A view of the live list, which the next `ApplyQueued` clears and refills.
    return state->events;
}

Vec2 MousePosition() {
    return state->mouse;
}

Vec2 MouseAxes() {
    return (state->mouse - state->mouseAtFrameStart) * AxisPerUnit;
}

float ScrollWheelAxis() {
    return state->wheelNotches * AxisPerUnit;
}

bool GetMouseButton(MouseButton button) {
    return state->buttons.IsHeld(button);
}

bool GetMouseButtonDown(MouseButton button) {
    return state->buttons.WasPressed(button);
}

bool GetMouseButtonUp(MouseButton button) {
    return state->buttons.WasReleased(button);
}

std::span<const Touch> Touches() {
    return state->touches;
}

int TouchCount() {
    // Includes touches that ended in this frame.
    return static_cast<int>(state->touches.size());
}

bool GetKey(Key key) {
    return state->keys.IsHeld(key);
}

bool GetKeyDown(Key key) {
    return state->keys.WasPressed(key);
}

bool GetKeyUp(Key key) {
    return state->keys.WasReleased(key);
}

bool AnyKeyDown() {
    // Mouse buttons count too, and so does the landing of the finger that acts as the mouse.
    return state->keys.AnyPressed() || state->buttons.AnyPressed();
}

void ConsumeKey(Key key) {
    state->keys.Consume(key);
}

std::optional<Vec2> GyroRotationRate() {
    // No rate is ever reported, so callers must handle the empty result.
    return std::nullopt;
}

} // namespace Vektal::Input
