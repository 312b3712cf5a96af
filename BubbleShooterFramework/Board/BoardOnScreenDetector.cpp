/*
 * Tells bubbles when they leave or enter the visible height of the screen. Awake subscribes to the
 * board's events, so m_watched gains and loses entries as bubbles come and go. LateUpdate compares
 * each entry's flag with the current position and calls the handler only on a change.
 */
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"

#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace Vektal {

void BoardOnScreenDetector::Describe(Fields<BoardOnScreenDetector>& fields) {
    fields.Add("m_board", &BoardOnScreenDetector::m_board);
}

Rect BoardOnScreenDetector::ScreenRect() {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? ScreenShake::RestWorldRect(*camera)
                             : Rect::FromCenter(Vec2(0), Screen::ReferenceSize / Screen::PixelsPerUnit);
}

// Only height counts. With a radius of 1 and a screen from -8 to 8, a bubble at 8.5 is still in,
// since 7.5 <= 8, and one at -9 is out, since -8 > -8 fails.
bool BoardOnScreenDetector::IsWithin(const IBubble& bubble, const Rect& screen) {
    const float y = bubble.GetNode()->Position().y;
    const auto radius = static_cast<float>(bubble.OnScreenRadius());
    return y - radius <= screen.max.y && y + radius > screen.min.y;
}

void BoardOnScreenDetector::Awake() {
    m_board->BubbleAddedEvent.Add(this, &BoardOnScreenDetector::OnBubbleAdded);
    m_board->BubbleRemovedEvent.Add(this, &BoardOnScreenDetector::OnBubbleRemoved);
}

void BoardOnScreenDetector::OnBubbleAdded(IBubble* bubble) {
    if (bubble->AsHandler<IHandleOnOffScreen>() != nullptr) {
        // Entries start as on screen, so a bubble added out of view gets its exit call in the next
        // LateUpdate.
        m_watched.push_back({bubble});
    }
}

void BoardOnScreenDetector::OnBubbleRemoved(IBubble* bubble) {
    const auto found =
        std::ranges::find_if(m_watched, [bubble](const Watched& watched) { return watched.bubble == bubble; });
    if (found == m_watched.end()) {
        return;
    }
    // A bubble that leaves the board while hidden gets no further calls from here, so it must be
    // shown once more.
    const bool wasHidden = !found->isOnScreen;
    m_watched.erase(found);
    if (wasHidden) {
        bubble->AsHandler<IHandleOnOffScreen>()->HandleOnScreenEnter();
    }
}

void BoardOnScreenDetector::LateUpdate() {
    const Rect screen = ScreenRect();
    for (std::size_t i = 0; i < m_watched.size(); ++i) { // NOLINT(*loop-convert): a handler may change the board
        IBubble* bubble = m_watched[i].bubble;
        if (bubble == nullptr || IsWithin(*bubble, screen) == m_watched[i].isOnScreen) {
            continue;
        }
        // The flag changes before the handler runs, because a handler that adds or removes bubbles
        // may move or erase this entry.
        m_watched[i].isOnScreen = !m_watched[i].isOnScreen;
        if (m_watched[i].isOnScreen) {
            bubble->AsHandler<IHandleOnOffScreen>()->HandleOnScreenEnter();
        } else {
            bubble->AsHandler<IHandleOnOffScreen>()->HandleOnScreenExit();
        }
    }
}

} // namespace Vektal
