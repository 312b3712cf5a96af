/*
 * Finds what a script names on the screen and sends the pointer and key events that act on it. A
 * word is either a point in itself or is matched against the visible items from the top down, with
 * the event system deciding whether a press there would arrive. Input is only queued here and
 * needs the driver's frames to take effect, so each gesture is spread over steps.
 */
#include "tests/Driver/Target.h"

#include "engine/Render/Screen.h"
#include "engine/Render/VisibleSet.h"
#include "engine/Text/Text.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Selectable.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

constexpr double SettleSeconds = 4;
constexpr float RestingPixelsPerFrame = 1.5f;
constexpr int HoldFrames = 3;
// A quarter of a second at the driver's sixty frames a second.
constexpr int DragFrames = 15;

// The count of parts matters: a lone 5 is both front and back and would otherwise pass as 5,5.
std::optional<Vec2> ParsePoint(std::string_view word) {
    const auto parts = Strings::Split(word, ',');
    const auto x = Strings::ParseFloat(parts.front());
    const auto y = Strings::ParseFloat(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Screen::FromReference({*x, *y})) : std::nullopt;
}

// Compares from the end: for Shop/Buy the node must be Buy or Buy(Clone) and its direct parent
// Shop. A leading slash leaves an empty path, which the null parent of a root matches, so /Buy
// finds a root named Buy.
bool PathEndsWith(const Node* node, std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view last = path.substr(slash + 1);
    const std::string_view name = node != nullptr ? std::string_view(node->Name()) : "";
    if (name != last && !(name.starts_with(last) && name.substr(last.size()) == "(Clone)")) {
        return false;
    }
    return slash == std::string_view::npos || (node != nullptr && PathEndsWith(node->Parent(), path.substr(0, slash)));
}

/// The item's own node if it shows the quoted text; else the nearest node at or above it that has the path.
const Node* Match(const VisibleItem& item, std::string_view word) {
    const Node* node = item.renderer->GetNode();
    if (word.starts_with('"')) {
        const auto* text = dynamic_cast<const Text*>(item.renderer);
        return text != nullptr && Strings::TrimView(text->PlainText()) == Strings::TrimView(word, "\"") ? node
                                                                                                        : nullptr;
    }
    while (node != nullptr && !PathEndsWith(node, word)) {
        node = node->Parent();
    }
    return node;
}

bool WouldAnswer(const Node& node, Vec2 point) {
    const Node* hit = EventSystem::HitAt(point);
    const auto* widget = node.GetComponentInParent<Selectable>();
    // With no widget to press, it is enough that nothing unrelated lies on top: the hit may be
    // within the node or around it.
    if (widget == nullptr) {
        return hit == nullptr || hit->IsInside(&node) || node.IsInside(hit);
    }
    return hit != nullptr && hit->IsInside(widget->GetNode()) && widget->AcceptsInput() && EventSystem::IsEnabled();
}

} // namespace

std::optional<Target> Target::Find(std::string_view word) {
    if (const auto point = ParsePoint(word)) {
        return Target{*point};
    }
    std::optional<Target> covered;
    VisibleSet visible;
    const auto& items = visible.Collect();
    const Node* previous = nullptr;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Node* node = Match(*item, word);
        if (node == nullptr || node == previous || !item->IsShowing()) {
            continue;
        }
        // Set only for a showing item, so that a hidden one does not make the loop pass over the
        // next item of the same node.
        previous = node;
        const Vec2 point = item->worldToScreen.Point(node->WorldRect().Center());
        if (WouldAnswer(*node, point)) {
            return Target{point};
        }
        // Keeps the first covered match, which is the topmost, in case none can be reached.
        covered = covered.value_or(Target{point, false});
    }
    return covered;
}

Target Target::Await(Driver& driver, std::string_view word) {
    std::optional<Target> last;
    driver.WaitUntil([&] { return (last = Find(word)).has_value(); }, word);
    if (!ParsePoint(word)) {
        // A second look within the same frame would measure a distance of 0 and take a moving
        // target for one at rest.
        driver.Step();
        driver.TryWaitUntil(
            [&] {
                const auto now = Find(word);
                const bool resting = now && glm::distance(now->point, last->point) < RestingPixelsPerFrame;
                last = now ? now : last;
                return resting && now->reachable;
            },
            SettleSeconds);
    }
    // The result of the wait is ignored: a target that never settles is returned where it was last
    // seen, perhaps with reachable false.
    return *last;
}

void TapAt(Driver& driver, Vec2 point, MouseButton button) {
    PressForTap(driver, point, button);
    // Lets the game take the release that PressForTap has only queued.
    driver.Step();
}

void PressForTap(Driver& driver, Vec2 point, MouseButton button) {
    Input::Queue(InputEvents::PointerMove{point});
    Input::Queue(InputEvents::PointerButton{point, button, true});
    driver.Step(HoldFrames);
    Input::Queue(InputEvents::PointerButton{point, button, false});
}

void DragBetween(Driver& driver, Vec2 from, Vec2 to, MouseButton button, const std::function<void()>& step) {
    const auto next = [&] { step ? step() : driver.Step(); };
    Input::Queue(InputEvents::PointerMove{from});
    Input::Queue(InputEvents::PointerButton{from, button, true});
    // From x 0 to 150, the moves go to 10, 20 and so on up to 150. Each is queued after a frame,
    // so the press is taken before the first move, and the step after the loop takes the last move
    // before the release.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        next();
        Input::Queue(InputEvents::PointerMove{Lerp(from, to, static_cast<float>(frame) / DragFrames)});
    }
    next();
    Input::Queue(InputEvents::PointerButton{to, button, false});
    next();
}

void PressKey(Driver& driver, Key key) {
    Input::Queue(InputEvents::KeyChange{key, true});
    driver.Step();
    Input::Queue(InputEvents::KeyChange{key, false});
    driver.Step();
}

} // namespace Vektal
